#pragma once
// A student's bonus in a teaching service for one marking period (a row of
// the service-period links), at most once per pair.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"

namespace model::assessment {

struct TypeRelationEleveService {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;                           // TXiEleve, required
  Cardinal NumeroRelationPeriodeNotationService = 0;  // TXiRelationPeriodeNotationService, required
  Word Bonus = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveService, Ident, NumeroEleve, NumeroRelationPeriodeNotationService, Bonus)

class TXiRelationEleveService_Base
    : public TXiRelationPaire<TypeRelationEleveService, &TypeRelationEleveService::NumeroEleve,
                              &TypeRelationEleveService::NumeroRelationPeriodeNotationService> {
 public:
  TXiRelationEleveService_Base(TXiEleve* ATableEleve,
                               TXiRelationPeriodeNotationService* ATableRelationPeriodeNotationService)
      : TXiRelationPaire({ATableEleve, false}, {ATableRelationPeriodeNotationService, false}) {}

  Cardinal NumeroArticleDEleveEtRelationPeriodeNotationService(Cardinal ANumeroEleve,
                                                               Cardinal ANumeroRelationPeriodeNotationService) {
    return NumeroArticleDePaire(ANumeroEleve, ANumeroRelationPeriodeNotationService);
  }
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By student.
  TCardinalDynArray NumerosArticlesDeRelationPeriodeNotationServiceNumero(Cardinal ANumero) {
    return NumerosArticlesDeB(ANumero);
  }
  TCardinalDynArray NumerosRelationsPeriodeNotationServiceDEleveNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosElevesDeRelationPeriodeNotationServiceNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParEleveEtRelationPeriodeNotationService() const { return FIndexParAEtB; }
  TIndex IndexParRelationPeriodeNotationServiceEtEleve() const { return FIndexParBEtA; }
};

class TXiRelationEleveService : public TXiRelationEleveService_Base {
 public:
  using TXiRelationEleveService_Base::TXiRelationEleveService_Base;

  // No bonus.
  void InitialiserArticle(TypeRelationEleveService& ARelation) override {
    ViderArticle(ARelation);
    ARelation.Bonus = 0;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveService);
