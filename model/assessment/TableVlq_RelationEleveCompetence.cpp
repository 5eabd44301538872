#include "model/assessment/TableVlq_RelationEleveCompetence.h"

#include <algorithm>
#include <utility>

namespace model::assessment {

void TXiRelationEleveCompetence_Base::InitialiserReferencement() {
  TXiConvention::InitialiserReferencement();
  DeclarerReferences({{u"NumeroCompetence", FTableCompetence, false},
                      {u"NumeroEleve", FTableEleve, false},
                      {u"NumeroRelationElevePilier", FTableRelationElevePilierDeCompetence, false}});
}

namespace {

using R = TypeRelationEleveCompetence;

// The rows under pillar row ARelation of student AEleve, in index 4 order
// (by competence), each with its row.
template <class F>
void PourLesLignesDeRelationEtEleve(const TXiRelationEleveCompetence& ATable,
                                    objectdb::TIndexComparaison<R>* AIndex, Cardinal ARelation, Cardinal AEleve,
                                    F AFaire) {
  R cle{};
  cle.NumeroRelationElevePilier = ARelation;
  cle.NumeroEleve = AEleve;
  for (Cardinal rang = AIndex->RangArticle(&cle, 0, 2);; ++rang) {
    const Cardinal n = AIndex->NumeroDuRang(rang);
    const R* ligne = n ? ATable.Lire(n) : nullptr;
    if (!ligne || ligne->NumeroRelationElevePilier != ARelation || ligne->NumeroEleve != AEleve) break;
    AFaire(n, *ligne);
  }
}

}  // namespace

TCardinalDynArray TXiRelationEleveCompetence::NumerosArticlesDElevePilierEtPalier(Cardinal ANumeroEleve,
                                                                                  Cardinal ANumeroPilier,
                                                                                  Cardinal ANumeroPalier) {
  const Cardinal relation = FTableRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(
      ANumeroEleve, ANumeroPilier, ANumeroPalier, 0);
  TCardinalDynArray r;
  PourLesLignesDeRelationEtEleve(*this, FIndexParRelationElevePilierEleveEtCompetence, relation, ANumeroEleve,
                                 [&](Cardinal n, const R&) { r.push_back(n); });
  return r;
}

// Index 2 is unique on (student, competence, pillar row), so the rows under
// (pillar row, student) of index 4 hold at most one per competence: one
// search gives them all, and each competence of the display order is then
// found among those few instead of by its own search of index 2.
TCardinalDynArray TXiRelationEleveCompetence::NumerosArticlesDElevePilierPalierServiceEtEvaluations(
    Cardinal ANumeroEleve, Cardinal ANumeroPilier, Cardinal ANumeroPalier, Cardinal ANumeroService,
    TypeEvaluationCompetence AEvaluation) {
  TCardinalDynArray r;
  const Cardinal relation = FTableRelationElevePilierDeCompetence->NumeroArticleDElevePilierPalierEtService(
      ANumeroEleve, ANumeroPilier, ANumeroPalier, ANumeroService);
  if (relation == 0) return r;
  std::vector<std::pair<Cardinal, Cardinal>> valeurs;  // (competence, row) of the rows holding AEvaluation
  PourLesLignesDeRelationEtEleve(*this, FIndexParRelationElevePilierEleveEtCompetence, relation, ANumeroEleve,
                                 [&](Cardinal n, const R& ligne) {
                                   if (ligne.Evaluation == AEvaluation) valeurs.emplace_back(ligne.NumeroCompetence, n);
                                 });
  if (valeurs.empty()) return r;
  std::sort(valeurs.begin(), valeurs.end());
  for (const Cardinal c : FTableCompetence->NumeroArticlesSelonOrdreDePilierEtPalier(ANumeroPilier, ANumeroPalier)) {
    const auto it = std::lower_bound(valeurs.begin(), valeurs.end(), std::pair<Cardinal, Cardinal>{c, 0});
    if (it != valeurs.end() && it->first == c) r.push_back(it->second);
  }
  return r;
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationEleveCompetence);
