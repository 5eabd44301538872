#pragma once
// An establishment offers a first modern language, at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_LV1.h"

namespace model::assessment {

struct TypeRelationEtablissementLV1 {
  Cardinal Ident = 0;
  Cardinal NumeroEtablissement = 0;  // TXiEtablissement, required
  Cardinal NumeroLV1 = 0;            // TXiLV1, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationEtablissementLV1, Ident, NumeroEtablissement, NumeroLV1)

class TXiRelationEtablissementLV1_Base
    : public TXiRelationPaire<TypeRelationEtablissementLV1, &TypeRelationEtablissementLV1::NumeroEtablissement,
                              &TypeRelationEtablissementLV1::NumeroLV1> {
 public:
  TXiRelationEtablissementLV1_Base(model::shared::TXiEtablissement* ATableEtablissement,
                                   model::shared::TXiLV1* ATableLV1)
      : TXiRelationPaire({ATableEtablissement, false}, {ATableLV1, false}) {}

  Cardinal NumeroArticleDEtablissementEtLV1(Cardinal ANumeroEtablissement, Cardinal ANumeroLV1) {
    return NumeroArticleDePaire(ANumeroEtablissement, ANumeroLV1);
  }
  // By language.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By establishment.
  TCardinalDynArray NumerosArticlesDeLV1Numero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosLV1DEtablissementNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosEtablissementsDeLV1Numero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParEtablissementEtLV1() const { return FIndexParAEtB; }
  TIndex IndexParLV1EtEtablissement() const { return FIndexParBEtA; }
};

class TXiRelationEtablissementLV1 : public TXiRelationEtablissementLV1_Base {
 public:
  using TXiRelationEtablissementLV1_Base::TXiRelationEtablissementLV1_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEtablissementLV1);
