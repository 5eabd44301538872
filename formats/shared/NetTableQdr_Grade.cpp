#include "formats/shared/NetTableQdr_Grade.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationGrade;

model::shared::TypeOrigineCreationGrade OrigineCreationGradeDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(
      ALibelle, {{u"PEGC", O::OCG_Pre_PEGC}, {u"AGREGE", O::OCG_Pre_AGREGE}, {u"AE", O::OCG_Pre_AE}});
}

void TGestionnaireArticlesInitiauxGrade::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<O, const char16_t*> lignes[] = {
      {O::OCG_Pre_PEGC, u"WinGrade/PEGC"}, {O::OCG_Pre_AGREGE, u"WinGrade/AGREGE"}, {O::OCG_Pre_AE, u"WinGrade/AE"}};
  auto* table = Table<TXiGrade>();
  if (!table) return;
  const auto service = Service<model::contracts::IServiceGrade>();
  for (const auto& [origine, cle] : lignes) {
    const String libelle = Texte(cle);
    AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true,
                          [&] { return CreerParService(service, [&](auto& s, Cardinal& c) { s.Creer(libelle, c); }); });
  }
}

QUORVEL_INSTANCIER_AVEC(Grade, u"GRADE", TGestionnaireArticlesInitiauxGrade,
                        ReglesFormatListePersonnelLues<TNetGradeZKTAvant1500, TNetGradeZKTAvant1600>())

}  // namespace formats::shared
