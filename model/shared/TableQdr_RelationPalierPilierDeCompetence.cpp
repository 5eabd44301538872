// The table's generic code, compiled once for every unit that uses it.
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"

#include <algorithm>

namespace model::shared {

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPaliersDePilierDeCompetenceNumeroParOrdrePalier(
    Cardinal ANumero) {
  TListTypeSortPalier liste;
  for (Cardinal n : NumerosArticlesDePilierDeCompetenceNumero(ANumero)) {
    const Cardinal palier = Get(n).NumeroPalier;
    liste.push_back({palier, FTablePalier->Get(palier)});
  }
  // Ordre is unique: no ties. Compared, not subtracted, so that extreme orders cannot overflow.
  std::sort(liste.begin(), liste.end(),
            [](const TypeSortPalier& a, const TypeSortPalier& b) { return a.Palier.Ordre < b.Palier.Ordre; });
  TCardinalDynArray r;
  r.reserve(liste.size());
  for (const TypeSortPalier& e : liste) r.push_back(e.NumeroPalier);
  return r;
}

TTypeB2I TXiRelationPalierPilierDeCompetence::TypeB2ISel(Cardinal ACodePalier, Cardinal ACodePilier) {
  // The pillar table counts 0 as the B2I pillar of a base without one: no pillar is B2I there.
  if (ACodePilier == 0 || !FTablePilierDeCompetence->LePilierDeCompetenceEstB2I(ACodePilier)) return TTypeB2I::tb2iAucun;
  if (FTablePalier->EstDeNiveauLycee(ACodePalier)) return TTypeB2I::tb2iLycee;
  if (FTablePalier->EstDeNiveauCollege(ACodePalier)) return TTypeB2I::tb2iCollege;
  return TTypeB2I::tb2iAucun;
}

Cardinal TXiRelationPalierPilierDeCompetence::NombreArticlesEnLectureSeuleDePalier(Cardinal ANumeroPalier) {
  Cardinal r = 0;
  for (Cardinal n : NumerosArticlesDePalierNumero(ANumeroPalier))
    if (Lire(n)->LectureSeule) ++r;
  return r;
}

Cardinal TXiRelationPalierPilierDeCompetence::NombrePiliersAAcquerirDansPalier(Cardinal ANumeroPalier) {
  if (FTablePalier->EstDeNiveauFinCE1(ANumeroPalier)) return 3;
  if (FTablePalier->EstDeNiveauEcole(ANumeroPalier) || FTablePalier->EstDeNiveauCollege(ANumeroPalier)) return 7;
  return static_cast<Cardinal>(NumerosArticlesDePalierNumero(ANumeroPalier).size());
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauCollege() {
  const Cardinal palier = FTablePalier->GetNumeroPalierCollege();
  if (palier == 0) return {};
  core::EnsembleCardinal r;
  for (Cardinal pilier : FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauCollege())
    if (const Cardinal n = NumeroArticleDePalierEtPilierDeCompetence(palier, pilier)) r.Ajouter(n);
  return r.VersTableau();
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesParDefautDeNiveauLycee() {
  const Cardinal lycee = FTablePalier->GetNumeroPalierLycee();
  const Cardinal langue = FTablePilierDeCompetence->GetNumeroLVEA2();
  core::EnsembleCardinal r;
  const auto ajouter = [&](Cardinal APalier, Cardinal APilier) {
    if (const Cardinal n = NumeroArticleDePalierEtPilierDeCompetence(APalier, APilier)) r.Ajouter(n);
  };
  for (Cardinal pilier : FTablePilierDeCompetence->NumerosArticlesParDefautDeNiveauLycee()) ajouter(lycee, pilier);
  ajouter(lycee, langue);
  ajouter(FTablePalier->GetNumeroPalier5(), langue);
  return r.VersTableau();
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosArticlesSocleComm() {
  TCardinalDynArray r;
  for (Cardinal n : *this) {
    const TypeRelation* l = Lire(n);
    if (l->LectureSeule && l->DepuisXML) r.push_back(n);
  }
  return r;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPaliersUtilises() {
  TCardinalDynArray r;
  for (Cardinal palier : FTablePalier->NumerosArticlesTriesParOrdre())
    if (NumeroArticleDe(FIndexParPalierEtPilierDeCompetence, &TypeRelation::NumeroPalier, palier) != 0)
      r.push_back(palier);
  return r;
}

TCardinalDynArray TXiRelationPalierPilierDeCompetence::NumerosPiliersParOrdreDePalier(Cardinal ANumeroPalier) {
  TCardinalDynArray r;
  for (Cardinal pilier : FTablePilierDeCompetence->NumerosArticlesTriesParOrdre())
    if (NumeroArticleDePalierEtPilierDeCompetence(ANumeroPalier, pilier) != 0) r.push_back(pilier);
  return r;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeRelationPalierPilierDeCompetence);
