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

objectdb::TNetXi* InstancierAutorisationPersonnel(TNetBaseQdr& ANetBase) {
  objectdb::TNetXi* r =
      InstancierSelonRegles<TXiAutorisationPersonnel, TNetAutorisationPersonnel>(ANetBase, u"AUTORISATIONPERSONNEL");
  AttacherGestionnaire(r, core::CreerRef<TGestionnaireArticlesInitiauxAutorisationPersonnel>(ANetBase.GetBaseXi()));
  return r;
}

}  // namespace formats::shared
