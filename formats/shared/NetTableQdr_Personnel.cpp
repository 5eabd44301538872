#include "formats/shared/NetTableQdr_Personnel.h"

namespace formats::shared {

namespace ms = model::shared;
using O = ms::TypeOrigineCreationPersonnel;

const std::vector<TExemplePersonnel>& ExemplesPersonnel() {
  static const std::vector<TExemplePersonnel> exemples = {
      {O::OCPe_Expl_ChefDEtab, u"VlqAgentChefDEtab", u"VlqFonctionProviseur"},
      {O::OCPe_Expl_CPE, u"VlqAgentCPE", u"VlqFonctionCPE"},
      {O::OCPe_Expl_AssSociale, u"VlqAgentAssSociale", u"VlqFonctionAssSociale"},
      {O::OCPe_Expl_Surveillant, u"VlqAgentSurveillant", u"VlqFonctionSurveillant"},
      {O::OCPe_Expl_ConseilDiscipline, u"VlqAgentConseilDiscipline", nullptr},
  };
  return exemples;
}

void TGestionnaireArticlesInitiauxPersonnel::GererArticlesExemples(Integer ANombreArticlesInitiaux) {
  if (ANombreArticlesInitiaux != 0) return;
  auto* personnels = Table<TXiPersonnel>();
  if (!personnels) return;
  auto* fonctions = Table<ms::TXiFonctionPersonnel>();
  const auto service = Service<model::contracts::IServicePersonnel>();
  for (const auto& e : ExemplesPersonnel()) {
    if (personnels->NumeroArticleDOrigineCreationSaufUtilisateur(e.Origine)) continue;
    const String nom = Texte(e.CleNom);
    Cardinal n = personnels->NumeroArticleDeNomEtPrenom(nom, String());
    if (n == 0) {
      n = CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(nom, String(), c); });
      const Cardinal fonction =
          e.CleFonction && fonctions && n != 0 ? fonctions->NumeroArticleDeNom(Texte(e.CleFonction)) : 0;
      if (fonction != 0)
        AppelProtege([&]() -> Cardinal {
          core::LeverSiErreur(service->ModifierFonction(n, fonction));
          return n;
        });
    }
    ForcerOrigine(personnels, n, e.Origine);
  }
}

QUORVEL_INSTANCIER_AVEC(Personnel, u"PERSONNEL", TGestionnaireArticlesInitiauxPersonnel)

}  // namespace formats::shared
