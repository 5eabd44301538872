#include "formats/shared/NetTableQdr_FonctionProf.h"

namespace formats::shared {

using O = model::shared::TypeOrigineCreationFonctionProf;

namespace {
// The built-in functions by origin and label; an old row's label names its
// origin alike.
constexpr std::pair<O, const char16_t*> kFonctionsPreExistantes[] = {
    {O::OCFP_Pre_Enseignement, u"ENSEIGNT"},  {O::OCFP_Pre_Direction, u"DIRECTION"},
    {O::OCFP_Pre_Surveillant, u"SURVEILL."},  {O::OCFP_Pre_Education, u"EDUCATION"},
    {O::OCFP_Pre_Documentation, u"DOCUMENT"}, {O::OCFP_Pre_AssistEtr, u"ASSIST ETR"},
};
}  // namespace

model::shared::TypeOrigineCreationFonctionProf OrigineCreationFonctionProfDuLibelle(const String& ALibelle) {
  for (const auto& [origine, libelle] : kFonctionsPreExistantes)
    if (LibelleAncienEst(ALibelle, libelle)) return origine;
  return O{};
}

// Built in by origin only: a user's row of the same label stays the user's.
void TGestionnaireArticlesInitiauxFonctionProf::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiFonctionProf>();
  if (!table) return;
  const auto service = Service<model::contracts::IServiceFonctionProf>();
  for (const auto& ligne : kFonctionsPreExistantes) {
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

QUORVEL_INSTANCIER_LISTE_PERSONNEL(FonctionProf, u"FONCTIONPROF")

}  // namespace formats::shared
