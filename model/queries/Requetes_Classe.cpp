#include "model/queries/Requetes_Classe.h"

#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"

namespace model::queries {

using model::assessment::TypeClasse;

namespace {
bool EstNommee(const TypeClasse& AClasse) { return !AClasse.Nom.TexteSansControle().empty(); }
}  // namespace

void TRequetesClasse::AjouterClassesNommees(const TCardinalDynArray& ANumeros, TListeDistincte& AListe) const {
  for (Cardinal n : ANumeros)
    if (const TypeClasse* c = FXiClasse->Lire(n); c && EstNommee(*c)) AListe.Ajouter(n);
}

TCardinalDynArray TRequetesClasse::ListeClassesExtraites() {
  TCardinalDynArray r;
  if (!FXiClasse) return r;
  auto it = FXiClasse->IndexParVisibleEstExtraitEtNom()->FromStart();
  while (it.Next()) {
    const TypeClasse& c = it.FArticle->FContenu;
    if (c.Visible && c.EstExtrait && EstNommee(c)) r.push_back(it.FSearch.FNumero);
  }
  return r;
}

TCardinalDynArray TRequetesClasse::ListeClassesNonHistoriques() {
  TCardinalDynArray r;
  if (!FXiClasse) return r;
  auto it = FXiClasse->IndexParNom()->FromStart();
  while (it.Next())
    if (EstNommee(it.FArticle->FContenu)) r.push_back(it.FSearch.FNumero);
  return r;
}

TCardinalDynArray TRequetesClasse::ListeClassesDuProfesseurPrincipal(Cardinal ANumeroProfesseurPrincipal) {
  TListeDistincte r;
  if (!FXiClasse || ANumeroProfesseurPrincipal == 0) return {};
  AjouterClassesNommees(FXiClasse->NumerosArticlesDeProfPrincipalNumero(ANumeroProfesseurPrincipal), r);
  AjouterClassesNommees(FXiClasse->NumerosArticlesDeProfPrincipal2Numero(ANumeroProfesseurPrincipal), r);
  return r.Extraire();
}

TCardinalDynArray TRequetesClasse::ListeClassesConcerneesParLeBrevet() {
  if (!FXiClasse || !FXiNiveau) return {};
  const Cardinal niveau = FXiNiveau->GetNumeroNiveauTroisieme();
  if (niveau == 0) return {};
  TListeDistincte r;
  AjouterClassesNommees(FXiClasse->NumerosArticlesDeNiveauNumero(niveau), r);
  return r.Extraire();
}

TCardinalDynArray TRequetesClasse::EquipePedagogiqueDeLaClasse(Cardinal ANumero) {
  TListeDistincte r;
  if (FXiService)
    for (Cardinal s : FXiService->NumerosArticlesDeClasseNumero(ANumero, true))
      r.Ajouter(FXiService->GetNumeroProfesseur(s));
  if (FXiCours && FXiRelationCoursRessource)
    for (Cardinal c : FXiCours->NumerosArticlesDeClasseNumero(ANumero))
      r.AjouterValeurs(FXiRelationCoursRessource->NumerosProfesseursDeCoursNumero(c));
  return r.Extraire();
}

bool TRequetesClasse::EstDansLEquipePedagogiqueDeLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroProfesseur) {
  const TCardinalDynArray equipe = EquipePedagogiqueDeLaClasse(ANumeroClasse);
  return std::find(equipe.begin(), equipe.end(), ANumeroProfesseur) != equipe.end();
}

Cardinal TRequetesClasse::RelationNiveauPeriodeNotationDePeriodeNotationEtClasseNumero(Cardinal ANumeroPeriodeNotation,
                                                                                       Cardinal ANumeroClasse) {
  if (!FXiClasse || !FXiPeriodeNotation || !FXiRelationNiveauPeriodeNotation) return 0;
  if (!FXiPeriodeNotation->Existe(ANumeroPeriodeNotation) || !FXiClasse->Existe(ANumeroClasse)) return 0;
  return FXiRelationNiveauPeriodeNotation->NumeroArticleDePeriodeNotationEtNiveau(
      ANumeroPeriodeNotation, FXiClasse->NumeroNiveauDeClasse(ANumeroClasse));
}

bool TRequetesClasse::AuMoinUneClasseDeNiveauTerminale() {
  if (!FXiClasse || !FXiNiveau) return false;
  for (Cardinal n : FXiClasse->NumerosArticles()) {
    const Cardinal niveau = FXiClasse->NumeroNiveauDeClasse(n);
    const model::shared::TypeNiveau* l = niveau ? FXiNiveau->Lire(niveau) : nullptr;
    if (l && l->Libelle == u"TERMINALE") return true;
  }
  return false;
}

bool TRequetesClasse::LaClasseEstDeNiveauCollege(Cardinal ANumero) {
  if (!FXiClasse || !FXiNiveau || !FXiClasse->Existe(ANumero)) return false;
  return FXiNiveau->EstUnNiveauCollege(FXiClasse->NumeroNiveauDeClasse(ANumero));
}

}  // namespace model::queries
