#include "model/queries/Requetes_RelationElevePilierDeCompetence.h"

namespace model::queries {
namespace {

// Some row of the index leads with the value: the first found decides.
template <class T, class F>
bool ExisteDans(objectdb::TIndexComparaison<T>* AIndex, F T::*AChamp, Cardinal AValeur) {
  T cle{};
  cle.*AChamp = AValeur;
  return AIndex->TrouverNumero(cle, 1) != 0;
}

}  // namespace

bool TRequetesRelationElevePilierDeCompetence::ArborescenceRenseignee(Cardinal ANumeroRelationPalierPilier) {
  using namespace model::assessment;
  const model::shared::TypeRelationPalierPilierDeCompetence* pp =
      ANumeroRelationPalierPilier ? FXiRelationPalierPilier->Lire(ANumeroRelationPalierPilier) : nullptr;
  if (!pp) return false;
  for (const Cardinal n :
       FXiRelationElevePilierDeCompetence->NumerosArticlesDePilierEtPalier(pp->NumeroPilierDeCompetence,
                                                                           pp->NumeroPalier))
    if (FXiRelationElevePilierDeCompetence->EstRenseignee(n)) return true;
  for (const Cardinal element : FXiElementPilierDeCompetence->NumeroArticlesDePilierPalierTriesParOrdre(
           pp->NumeroPilierDeCompetence, pp->NumeroPalier)) {
    // The element rows have no index led by the element.
    for (const Cardinal n : *FXiRelationEleveElementPilier)
      if (FXiRelationEleveElementPilier->Lire(n)->NumeroElementPilier == element) return true;
    for (const Cardinal competence : FXiCompetence->NumeroArticlesSelonOrdreDElementPilier(element)) {
      if (ExisteDans(FXiRelationEvaluationSousItem->IndexParCompetenceEtEvaluation(),
                     &TypeRelationEvaluationSousItem::NumeroCompetence, competence) ||
          ExisteDans(FXiRelationEleveCompetence->IndexParCompetenceEtEleve(),
                     &TypeRelationEleveCompetence::NumeroCompetence, competence))
        return true;
      for (const Cardinal s : FXiSousItem->NumeroArticlesTriesParOrdre(competence))
        if (ExisteDans(FXiRelationEvaluationSousItem->IndexParSousItemEtEvaluation(),
                       &TypeRelationEvaluationSousItem::NumeroSousItem, s) ||
            FXiRelationEleveSousItem->AuMoinsUnArticleAvecSousItem(s))
          return true;
    }
  }
  return false;
}

}  // namespace model::queries
