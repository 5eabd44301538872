#include "services/product/ImplServiceVlq_ParametresBrevet.h"

#include "model/params/ParametresVLQ_Brevet.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;

namespace {
mp::TParametresBrevet& Brevet(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresBrevet(); }
}  // namespace

void TServiceParametresBrevet::ModifierArrondiGeneral(mc::TypeArrondi AArrondiGeneral) {
  const auto o = static_cast<Cardinal>(AArrondiGeneral);
  if (o > mp::kDernierArrondi) throw core::EResultat(u"Arrondi inconnu");
  Brevet(FBaseXiVlq).SetArrondiGeneral(static_cast<mp::TypeArrondi>(o));
}

void TServiceParametresBrevet::ModifierSeuilAffectationMaitrise(mc::TypeGenreAffectationAuto AGenre, Cardinal ASeuil) {
  const auto g = static_cast<Cardinal>(AGenre);
  if (g >= static_cast<Cardinal>(mp::kNombreGenresAffectationAuto))
    throw core::EResultat(u"Genre d'affectation automatique inconnu");
  Brevet(FBaseXiVlq).SetSeuilAffectationMaitrise(static_cast<mp::TypeGenreAffectationAuto>(g), ASeuil);
}

void TServiceParametresBrevet::ModifierMasquerMatiereHistoireDesArts(bool AMasquerMatiereHistoireDesArts) {
  Brevet(FBaseXiVlq).SetMasquerMatiereHistoireDesArts(AMasquerMatiereHistoireDesArts);
}

}  // namespace services::product
