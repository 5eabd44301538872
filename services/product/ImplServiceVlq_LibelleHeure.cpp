#include "services/product/ImplServiceVlq_LibelleHeure.h"

#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {

mp::TParametresLibelleHeure& Libelles(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresLibelleHeure(); }

mp::TypePositionPlage Position(mc::TypePositionPlage APosition) {
  const auto p = static_cast<int>(APosition);
  if (p >= mp::kNombrePositionsPlage) throw core::EResultat(u"Position de plage inconnue");
  return static_cast<mp::TypePositionPlage>(p);
}

}  // namespace

void TServiceLibelleHeure::ModifierStrHeure(mc::TypePositionPlage APosition, Cardinal APlace,
                                            const core::String& AStrHeure) {
  Libelles(FBaseXiVlq).SetStrHeure(Position(APosition), APlace, AStrHeure);
}
void TServiceLibelleHeure::ModifierHeure(mc::TypePositionPlage APosition, Cardinal APlace, core::TDateTime AHeure) {
  Libelles(FBaseXiVlq).SetHeure(Position(APosition), APlace, AHeure);
}
void TServiceLibelleHeure::ModifierVisibleEcran(mc::TypePositionPlage APosition, Cardinal APlace, bool AVisible) {
  Libelles(FBaseXiVlq).SetVisibleEcran(Position(APosition), APlace, AVisible);
}
void TServiceLibelleHeure::ModifierVisibleImpression(mc::TypePositionPlage APosition, Cardinal APlace, bool AVisible) {
  Libelles(FBaseXiVlq).SetVisibleImpression(Position(APosition), APlace, AVisible);
}

void TServiceLibelleHeure::ModifierTableauHoraire(const core::TCardinalDynArray& ATableauPlaces,
                                                  const std::vector<core::String>& ATableauHorairesDebut,
                                                  const std::vector<core::String>& ATableauHorairesFin) {
  if (ATableauHorairesDebut.size() < ATableauPlaces.size() || ATableauHorairesFin.size() < ATableauPlaces.size())
    throw core::EResultat(u"Tableau horaire : un libellé de début et de fin par place");
  mp::TParametresLibelleHeure& l = Libelles(FBaseXiVlq);
  for (size_t i = 0; i < ATableauPlaces.size(); ++i) {
    l.SetStrHeure(mp::TypePositionPlage::H_Debut, ATableauPlaces[i], ATableauHorairesDebut[i]);
    l.SetStrHeure(mp::TypePositionPlage::H_Fin, ATableauPlaces[i], ATableauHorairesFin[i]);
  }
}

}  // namespace services::product
