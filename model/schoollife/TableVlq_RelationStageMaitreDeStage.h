#pragma once
// The tutors of an internship, with each tutor's appraisal of it; a tutor
// is linked at most once to an internship.
#include "model/schoollife/RelationDeStage.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"

namespace model::schoollife {

struct TypeRelationStageMaitreDeStage {
  Cardinal Ident = 0;
  Cardinal NumeroStage = 0;
  Cardinal NumeroMaitreDeStage = 0;
  String Appreciation;
};
QUORVEL_DECRIRE_RECORD(TypeRelationStageMaitreDeStage, Ident, NumeroStage, NumeroMaitreDeStage, Appreciation)

class TXiRelationStageMaitreDeStage_Base
    : public TXiRelationDeStage<TypeRelationStageMaitreDeStage, &TypeRelationStageMaitreDeStage::NumeroMaitreDeStage> {
 public:
  TXiRelationStageMaitreDeStage_Base(TXiMaitreDeStage* ATableMaitreDeStage, TXiStage* ATableStage)
      : TXiRelationDeStage(u"NumeroMaitreDeStage", ATableMaitreDeStage, ATableStage) {}

  Cardinal NumeroArticleDeStageEtMaitreDeStage(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage) {
    return NumeroArticleDeStageEtPersonne(ANumeroStage, ANumeroMaitreDeStage);
  }
  TCardinalDynArray NumerosArticlesDeStageNumero(Cardinal ANumero) { return NumerosArticlesDeStage(ANumero); }
  TCardinalDynArray NumerosArticlesDeMaitreDeStageNumero(Cardinal ANumero) { return NumerosArticlesDePersonne(ANumero); }
  TCardinalDynArray NumerosMaitresDeStageDeStageNumero(Cardinal ANumero) { return NumerosPersonnesDeStage(ANumero); }
  TCardinalDynArray NumerosStagesDeMaitreDeStageNumero(Cardinal ANumero) { return NumerosStagesDePersonne(ANumero); }
  TIndex IndexParStageEtMaitreDeStage() const { return FIndexParStageEtPersonne; }
  TIndex IndexParMaitreDeStageEtStage() const { return FIndexParPersonneEtStage; }
};

class TXiRelationStageMaitreDeStage : public TXiRelationStageMaitreDeStage_Base {
 public:
  using TXiRelationStageMaitreDeStage_Base::TXiRelationStageMaitreDeStage_Base;
  // Only empties the record.
  void InitialiserArticle(TypeRelationStageMaitreDeStage& ARelation) override { ViderArticle(ARelation); }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationStageMaitreDeStage);
