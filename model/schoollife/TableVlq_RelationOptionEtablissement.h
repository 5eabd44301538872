#pragma once
// The schools that offer a specialty-option pair (a row of the specialty-option
// relation, not an option alone), at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/shared/TableQdr_Etablissement.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationOptionEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroRelationSpecialiteOption = 0;  // TXiRelationSpecialiteOption, required
  Cardinal NumeroEtablissement = 0;             // TXiEtablissement, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationOptionEtablissement, Ident, NumeroRelationSpecialiteOption, NumeroEtablissement)

class TXiRelationOptionEtablissement_Base
    : public model::assessment::TXiRelationPaire<TypeRelationOptionEtablissement,
                                                 &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption,
                                                 &TypeRelationOptionEtablissement::NumeroEtablissement> {
 public:
  TXiRelationOptionEtablissement_Base(model::shared::TXiEtablissement* ATableEtablissement,
                                      TXiRelationSpecialiteOption* ATableRelationSpecialiteOption)
      : TXiRelationPaire({ATableRelationSpecialiteOption, false}, {ATableEtablissement, false}) {}

  Cardinal NumeroArticleDeRelationSpecialiteOptionEtEtablissement(Cardinal ANumeroRelationSpecialiteOption,
                                                                  Cardinal ANumeroEtablissement) {
    return NumeroArticleDePaire(ANumeroRelationSpecialiteOption, ANumeroEtablissement);
  }
  // By school.
  TCardinalDynArray NumerosArticlesDeRelationSpecialiteOptionNumero(Cardinal ANumero) {
    return NumerosArticlesDeA(ANumero);
  }
  // By specialty-option pair, then article number.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosEtablissementsDeRelationSpecialiteOptionNumero(Cardinal ANumero) {
    return NumerosBDeA(ANumero);
  }
  TCardinalDynArray NumerosRelationsSpecialiteOptionDEtablissementNumero(Cardinal ANumero) {
    return NumerosADeB(ANumero);
  }

  TIndex IndexParRelationSpecialiteOptionEtEtablissement() const { return FIndexParAEtB; }
  TIndex IndexParEtablissementEtRelationSpecialiteOption() const { return FIndexParBEtA; }
};

class TXiRelationOptionEtablissement : public TXiRelationOptionEtablissement_Base {
 public:
  using TXiRelationOptionEtablissement_Base::TXiRelationOptionEtablissement_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOptionEtablissement);
