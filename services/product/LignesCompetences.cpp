#include "services/product/LignesCompetences.h"

#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/queries/Requetes_Groupe.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace services::product {

core::TCardinalDynArray ServicesDeLangueParDefautDEleve(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroPilier,
                                                        Cardinal ANumeroEleve) {
  if (ANumeroPilier != 0 && ABase.XiPilierDeCompetence()->LePilierDeCompetenceEstLVEA2(ANumeroPilier))
    return ABase.RequetesServiceNotation()->NumerosServicesLVEDEleve(ANumeroEleve);
  return {0};
}

core::TCardinalDynArray RelationsClassePilierDeGroupeEtPilier(model::queries::TBaseXiVlq& ABase, Cardinal ANumeroGroupe,
                                                              Cardinal ANumeroPilier) {
  core::TCardinalDynArray r;
  for (const Cardinal classe : ABase.RequetesGroupe()->NumerosClassesDuGroupeNumero(ANumeroGroupe))
    for (const Cardinal n : ABase.XiRelationClassePilierDeCompetence()->NumerosArticlesDeClasseEtPilier(classe, ANumeroPilier))
      r.push_back(n);
  return r;
}

core::TCardinalDynArray EvaluationsSansRelation(model::queries::TBaseXiVlq& ABase, const core::TCardinalDynArray& AEvaluations) {
  core::TCardinalDynArray r;
  for (const Cardinal e : AEvaluations)
    if (ABase.XiRelationEvaluationSousItem()->NumerosArticlesDEvaluationNumero(e).empty()) r.push_back(e);
  return r;
}

}  // namespace services::product
