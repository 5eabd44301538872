#include "formats/shared/NetMessagesAnciens.h"

#include "formats/shared/NetXiQdr.h"

namespace formats::shared {

namespace ms = model::shared;
using CM = ms::TypeCategorieMessage;
using GIM = ms::TypeGenreIndividuMessage;

CM CategorieDepuisGenreModeleZKT(core::Byte v) {
  static constexpr CM kCategories[] = {CM::CM_DemandePourRemplacement, CM::CM_Remplacement, CM::CM_Conseil,
                                       CM::CM_Divers, CM::CM_SessionConseil, CM::CM_Rencontre,
                                       CM::CM_ResponsableSansEleve, CM::CM_Absence};
  return v < std::size(kCategories) ? kCategories[v] : CM::CM_Divers;
}

core::Byte GenreModeleZKTDepuisAvant1500(core::Byte v) { return v <= 5 ? static_cast<core::Byte>(v + 1) : 1; }

Cardinal OptionsAnciennes(Integer AValeur) {
  return ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(ms::OptionsDepuisValeurAncienne(AValeur));
}

Cardinal OptionsZKTAvant1700(const TNetXiQdr&, Integer AValeur, TRef<core::IErreur>&) {
  return OptionsAnciennes(AValeur);
}

Cardinal OptionsDuDestinataire(GIM ADestinataire) {
  return OptionsAnciennes(ADestinataire == GIM::GIM_Responsable || ADestinataire == GIM::GIM_Eleve ? 45 : 36);
}

GIM GenreIndividuDepuisDestinataireZKT(core::Byte v) {
  static constexpr GIM kGenres[] = {GIM::GIM_Professeur, GIM::GIM_Responsable, GIM::GIM_Eleve};
  return v < std::size(kGenres) ? kGenres[v] : GIM::GIM_Professeur;
}

TCorrespondanceModeleVLQ CorrespondanceModeleVLQ(core::Byte v) {
  if (v <= 10) return {static_cast<CM>(v), GIM::GIM_Responsable};
  static constexpr TCorrespondanceModeleVLQ kSuite[] = {
      {CM::CM_Divers, GIM::GIM_Professeur},                   // 11, teachers
      {CM::CM_ResponsableSansEleve, GIM::GIM_Responsable},    // 12
      {CM::CM_MaitreDeStageSansEleve, GIM::GIM_MaitreDeStage},  // 13
      {CM::CM_AbsenceEtRetard, GIM::GIM_MaitreDeStage},       // 14
      {CM::CM_Absence, GIM::GIM_MaitreDeStage},               // 15
      {CM::CM_Retard, GIM::GIM_MaitreDeStage},                // 16
      {CM::CM_Divers, GIM::GIM_Personnel},                    // 17
      {CM::CM_Divers, GIM::GIM_IPR},                          // 18
      {CM::CM_AbsenceRepas, GIM::GIM_Responsable},            // 19
      {CM::CM_AbsenceInternat, GIM::GIM_Responsable},         // 20
      {CM::CM_Stage, GIM::GIM_MaitreDeStage},                 // 21
      {CM::CM_Infirmerie, GIM::GIM_Responsable},              // 22
  };
  const size_t i = static_cast<size_t>(v) - 11;
  return i < std::size(kSuite) ? kSuite[i] : TCorrespondanceModeleVLQ{CM::CM_Divers, GIM::GIM_Professeur};
}

Cardinal CreerEnregistrementFichierExterneLecture(const objectdb::TBaseXi* ABaseXi, const String& ANom,
                                                  Cardinal AGenre) {
  return AppelProtege([&] {
    return CreerParService(GetServiceFichierExterne(ABaseXi),
                           [&](auto& s, Cardinal& n) { s.CreerEnregistrement(ANom, AGenre, 0, String(), n); });
  });
}

}  // namespace formats::shared
