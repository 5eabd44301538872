#pragma once
// The options that go with a specialty, at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Option.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationSpecialiteOption {
  Cardinal Ident = 0;
  Cardinal NumeroSpecialite = 0;  // TXiSpecialite, required
  Cardinal NumeroOption = 0;      // TXiOption, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteOption, Ident, NumeroSpecialite, NumeroOption)

class TXiRelationSpecialiteOption_Base
    : public model::assessment::TXiRelationPaire<TypeRelationSpecialiteOption,
                                                 &TypeRelationSpecialiteOption::NumeroSpecialite,
                                                 &TypeRelationSpecialiteOption::NumeroOption> {
 public:
  TXiRelationSpecialiteOption_Base(model::shared::TXiOption* ATableOption, TXiSpecialite* ATableSpecialite)
      : TXiRelationPaire({ATableSpecialite, false}, {ATableOption, false}) {}

  Cardinal NumeroArticleDeSpecialiteEtOption(Cardinal ANumeroSpecialite, Cardinal ANumeroOption) {
    return NumeroArticleDePaire(ANumeroSpecialite, ANumeroOption);
  }
  // By option.
  TCardinalDynArray NumerosArticlesDeSpecialiteNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By specialty, then article number.
  TCardinalDynArray NumerosArticlesDOptionNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosOptionsDeSpecialiteNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosSpecialitesDOptionNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParSpecialiteEtOption() const { return FIndexParAEtB; }
  TIndex IndexParOptionEtSpecialite() const { return FIndexParBEtA; }
};

class TXiRelationSpecialiteOption : public TXiRelationSpecialiteOption_Base {
 public:
  using TXiRelationSpecialiteOption_Base::TXiRelationSpecialiteOption_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSpecialiteOption);
