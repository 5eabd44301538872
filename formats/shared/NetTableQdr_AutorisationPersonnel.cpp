#include "formats/shared/NetTableQdr_AutorisationPersonnel.h"

namespace formats::shared {

void TGestionnaireArticlesInitiauxAutorisationPersonnel::GererArticlesPreExistants(bool AChercherSeulement) {
  auto* table = Table<TXiAutorisationPersonnel>();
  if (!table) return;
  Cardinal n = table->NumeroArticleDeLibelle(kLibelleProfil1);
  if (n == 0 && !AChercherSeulement)
    n = CreerParService(Service<model::contracts::IServiceAutorisationPersonnel>(),
                        [](auto& s, Cardinal& c) { return s.Creer(kLibelleProfil1, c); });
  table->AjouterPreExistants(n);
  table->SetNumeroProfil1(n);
}

QUORVEL_INSTANCIER_AVEC(AutorisationPersonnel, u"AUTORISATIONPERSONNEL",
                        TGestionnaireArticlesInitiauxAutorisationPersonnel)

}  // namespace formats::shared
