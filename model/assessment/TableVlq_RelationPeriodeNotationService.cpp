#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"

namespace model::assessment {

void TXiRelationPeriodeNotationService::InitialiserArticle(TypeRelationPeriodeNotationService& ARelation) {
  ViderArticle(ARelation);
  ARelation.PeriodeActive = true;
  ARelation.AvecBonus = false;
  ARelation.CoefficientService = 256;
  ARelation.CoefficientNoteHaute = 256;
  ARelation.CoefficientNoteBasse = 256;
  ARelation.Arrondi = TypeArrondi::PasDArrondi;
  ARelation.ArrondiMoyClasseGroupe = TypeArrondi::PasDArrondi;
}

Cardinal TXiRelationPeriodeNotationService::NumeroRelationPourPeriodeNotationEtService(Cardinal ANumeroPeriodeNotation,
                                                                                        Cardinal ANumeroService) {
  Cardinal service = ANumeroService;
  if (FTableService && FTableService->EstServicePartie(service)) {
    service = FTableService->NumeroServiceGroupeDeServicePartie(service);
    if (service == 0) return 0;
  }
  return NumeroArticleDePeriodeNotationEtService(ANumeroPeriodeNotation, service);
}

}  // namespace model::assessment

QUORVEL_TABLE_INSTANCIEE(model::assessment::TypeRelationPeriodeNotationService);
