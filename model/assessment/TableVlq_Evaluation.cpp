#include "model/assessment/TableVlq_Evaluation.h"

namespace model::assessment {

TCardinalDynArray TXiEvaluation::NumerosArticlesDeClasse(Cardinal ANumeroClasse) {
  TCardinalDynArray r;
  for (const Cardinal s : FTableService->NumerosArticlesDeClasseNumero(ANumeroClasse, true)) {
    const TCardinalDynArray evaluations = NumerosArticlesDeServiceNumero(s);
    r.insert(r.end(), evaluations.begin(), evaluations.end());
  }
  return r;
}

TCardinalDynArray TXiEvaluation::NumerosArticlesEntreLesDates(TDateTime ADateDebut, TDateTime ADateFin) const {
  TCardinalDynArray r;
  for (const Cardinal n : *this) {
    const TDateTime d = Lire(n)->DateValidation;
    if (d >= ADateDebut && d <= ADateFin) r.push_back(n);
  }
  return r;
}

// ModifierArticle with no verification option: a local change the
// persistence never sees, as the extraction is no part of the stored row's
// meaning for the database server.
bool TXiEvaluation::ModifierExtraction(Cardinal ANumero, bool AExtraire) {
  const TypeEvaluation* e = Lire(ANumero);
  if (!e || e->EstExtrait == AExtraire) return false;
  TypeEvaluation m = *e;
  m.EstExtrait = AExtraire;
  return ModifierArticle(ANumero, m, {});
}

bool TXiEvaluation::ModifierExtractionTous(bool AExtraire) {
  TypeEvaluation cle{};
  cle.EstExtrait = !AExtraire;
  bool r = false;
  for (const Cardinal n : FIndexParEstExtraitServiceEtLibelle->TrouverNumeros(cle, 1)) {
    const TypeEvaluation* e = Lire(n);
    if (!e || e->EstExtrait == AExtraire) continue;
    TypeEvaluation m = *e;
    m.EstExtrait = AExtraire;
    if (ModifierArticle(n, m, {})) r = true;
  }
  return r;
}

bool TXiEvaluation::ModifierExtractionSelection(const TCardinalDynArray& ASelection, bool AExtraire) {
  bool r = AExtraire ? ModifierExtractionTous(false) : false;
  for (const Cardinal n : ASelection)
    if (ModifierExtraction(n, AExtraire)) r = true;
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeEvaluation);
