#pragma once
// The schools that offer a guidance path, at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Orientation.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationOrientationEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroOrientation = 0;    // TXiOrientation, required
  Cardinal NumeroEtablissement = 0;  // TXiEtablissement, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationEtablissement, Ident, NumeroOrientation, NumeroEtablissement)

class TXiRelationOrientationEtablissement_Base
    : public model::assessment::TXiRelationPaire<TypeRelationOrientationEtablissement,
                                                 &TypeRelationOrientationEtablissement::NumeroOrientation,
                                                 &TypeRelationOrientationEtablissement::NumeroEtablissement> {
 public:
  TXiRelationOrientationEtablissement_Base(model::shared::TXiEtablissement* ATableEtablissement,
                                           model::shared::TXiOrientation* ATableOrientation)
      : TXiRelationPaire({ATableOrientation, false}, {ATableEtablissement, false}) {}

  Cardinal NumeroArticleDOrientationEtEtablissement(Cardinal ANumeroOrientation, Cardinal ANumeroEtablissement) {
    return NumeroArticleDePaire(ANumeroOrientation, ANumeroEtablissement);
  }
  // By school.
  TCardinalDynArray NumerosArticlesDOrientationNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By path, then article number.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosEtablissementsDOrientationNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosOrientationsDEtablissementNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParOrientationEtEtablissement() const { return FIndexParAEtB; }
  TIndex IndexParEtablissementEtOrientation() const { return FIndexParBEtA; }
};

class TXiRelationOrientationEtablissement : public TXiRelationOrientationEtablissement_Base {
 public:
  using TXiRelationOrientationEtablissement_Base::TXiRelationOrientationEtablissement_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOrientationEtablissement);
