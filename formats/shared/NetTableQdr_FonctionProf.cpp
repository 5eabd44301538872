#include "formats/shared/NetTableQdr_FonctionProf.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationFonctionProf;

model::shared::TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(ALibelle, {{u"ENSEIGNT", O::OCFP_Pre_Enseignement},
                                              {u"DIRECTION", O::OCFP_Pre_Direction},
                                              {u"SURVEILL.", O::OCFP_Pre_Surveillant},
                                              {u"EDUCATION", O::OCFP_Pre_Education},
                                              {u"DOCUMENT", O::OCFP_Pre_Documentation},
                                              {u"ASSIST ETR", O::OCFP_Pre_AssistEtr}});
}

// Built in by origin only: a user's row of the same label stays the user's.
void TGestionnaireArticlesInitiauxFonctionProf::GererArticlesPreExistants(bool AChercherSeulement) {
  static const std::pair<O, const char16_t*> lignes[] = {
      {O::OCFP_Pre_Enseignement, u"ENSEIGNT"},  {O::OCFP_Pre_Direction, u"DIRECTION"},
      {O::OCFP_Pre_Surveillant, u"SURVEILL."},  {O::OCFP_Pre_Education, u"EDUCATION"},
      {O::OCFP_Pre_Documentation, u"DOCUMENT"}, {O::OCFP_Pre_AssistEtr, u"ASSIST ETR"},
  };
  auto* table = Table<TXiFonctionProf>();
  if (!table) return;
  const auto service = Service<model::contracts::IServiceFonctionProf>();
  for (const auto& ligne : lignes) {
    const O origine = ligne.first;
    const String libelle = ligne.second;
    const Cardinal n = AssurerArticleInitial(table, origine, nullptr, AChercherSeulement, false, [&] {
      return CreerParService(service, [&](auto& s, Cardinal& c) {
        s.Creer(static_cast<model::contracts::TypeOrigineCreationFonctionProf>(origine), libelle, c);
      });
    });
    MarquerPreExistant(*table, n);
  }
}

QUORVEL_INSTANCIER_AVEC(FonctionProf, u"FONCTIONPROF", TGestionnaireArticlesInitiauxFonctionProf,
                        ReglesFormatListePersonnelLues<TNetFonctionProfZKTAvant1500, TNetFonctionProfZKTAvant1600>())

}  // namespace formats::shared
