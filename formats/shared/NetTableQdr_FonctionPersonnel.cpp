#include "formats/shared/NetTableQdr_FonctionPersonnel.h"

namespace formats::shared {

namespace ms = model::shared;
using O = ms::TypeOrigineCreationFonctionPersonnel;

void TGestionnaireArticlesInitiauxFonctionPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiFonctionPersonnel>();
  if (!table) return;
  const auto service = Service<model::contracts::IServiceFonctionPersonnel>();
  for (O origine :
       {O::OCFP_Professeur, O::OCFP_AssistanteSociale, O::OCFP_Proviseur, O::OCFP_Surveillant, O::OCFP_CPE}) {
    Cardinal n = table->NumeroArticleDOrigineCreationSaufUtilisateur(origine);
    if (n == 0) {
      TypeFonctionPersonnel f;
      table->InitialiserArticle(f);
      f.OrigineCreation = origine;
      f.Nom = ms::LibelleOrigineCreationFonctionPersonnel(origine);
      f.GenreFonction = ms::GenreFonctionDOrigineCreation(origine);
      n = table->NumeroArticleDeNom(f.Nom.VersChaine());
      if (n == 0 && !AChercherSeulement)
        n = CreerParService(service, [&](auto& s, Cardinal& c) {
          return s.CreerSurModele(CommeArticleContrat<model::contracts::TypeFonctionPersonnel>(f), c);
        });
    }
    MarquerPreExistant(*table, n);
  }
}

QUORVEL_INSTANCIER_AVEC(FonctionPersonnel, u"FONCTIONPERSONNEL", TGestionnaireArticlesInitiauxFonctionPersonnel)

}  // namespace formats::shared
