#include "business/people/SelectionProfesseurConnecte.h"

#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Service.h"

namespace business::people {

TSelectionProfesseurConnecte& SelectionProfesseurConnecte() {
  static TSelectionProfesseurConnecte selection;
  return selection;
}

bool ProfesseurEstPrincipalDUneClasse(const TBaseXiVlq& ABase, Cardinal ANumeroProfesseur) {
  auto* classes = ABase.XiClasse();
  if (!classes || ANumeroProfesseur == 0) return false;
  for (Cardinal c : classes->NumerosArticles())
    if (const auto* r = classes->Lire(c);
        r && (r->NumeroProfPrincipal == ANumeroProfesseur || r->NumeroProfPrincipal2 == ANumeroProfesseur))
      return true;
  return false;
}

namespace {

void AjouterService(TSelectionProfesseurConnecte& S, model::assessment::TXiService& AServices, Cardinal ANumero) {
  const auto* s = AServices.Lire(ANumero);
  if (!s) return;
  S.Services.insert(ANumero);
  if (s->NumeroClasse) S.Classes.insert(s->NumeroClasse);
  if (s->NumeroGroupe) S.Groupes.insert(s->NumeroGroupe);
  if (const Cardinal pere = AServices.GetNumeroPere(ANumero)) S.Services.insert(pere);
}

void AjouterClasse(TSelectionProfesseurConnecte& S, model::assessment::TXiService* AServices, Cardinal AClasse) {
  S.Classes.insert(AClasse);
  if (!AServices) return;
  for (Cardinal n : AServices->NumerosArticlesDeClasseNumero(AClasse)) AjouterService(S, *AServices, n);
}

}  // namespace

void ConstruireSelectionProfesseurConnecte(Cardinal ANumeroProfesseur, bool AAvecClassesPrincipal,
                                           bool AAvecToutesClasses) {
  TSelectionProfesseurConnecte& S = SelectionProfesseurConnecte();
  S = {};
  TBaseXiVlq& b = BaseXiVlqCourante("ConstruireSelectionProfesseurConnecte");
  auto* services = b.XiService();
  auto* classes = b.XiClasse();
  if (services)
    for (Cardinal n : services->NumerosArticlesDeProfesseurNumero(ANumeroProfesseur)) AjouterService(S, *services, n);
  if (!classes) return;
  for (Cardinal c : classes->NumerosArticles()) {
    const auto* r = classes->Lire(c);
    if (!r) continue;
    const bool principal = r->NumeroProfPrincipal == ANumeroProfesseur || r->NumeroProfPrincipal2 == ANumeroProfesseur;
    if ((AAvecClassesPrincipal && principal) || (AAvecToutesClasses && c != classes->NumeroArticleVide()))
      AjouterClasse(S, services, c);
  }
}

}  // namespace business::people
