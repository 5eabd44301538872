#pragma once
// The schools that offer a specialty, at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/shared/TableQdr_Etablissement.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationSpecialiteEtablissement {
  Cardinal Ident = 0;
  Cardinal NumeroSpecialite = 0;     // TXiSpecialite, required
  Cardinal NumeroEtablissement = 0;  // TXiEtablissement, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteEtablissement, Ident, NumeroSpecialite, NumeroEtablissement)

class TXiRelationSpecialiteEtablissement_Base
    : public model::assessment::TXiRelationPaire<TypeRelationSpecialiteEtablissement,
                                                 &TypeRelationSpecialiteEtablissement::NumeroSpecialite,
                                                 &TypeRelationSpecialiteEtablissement::NumeroEtablissement> {
 public:
  TXiRelationSpecialiteEtablissement_Base(model::shared::TXiEtablissement* ATableEtablissement,
                                          TXiSpecialite* ATableSpecialite)
      : TXiRelationPaire({ATableSpecialite, false}, {ATableEtablissement, false}) {}

  Cardinal NumeroArticleDeSpecialiteEtEtablissement(Cardinal ANumeroSpecialite, Cardinal ANumeroEtablissement) {
    return NumeroArticleDePaire(ANumeroSpecialite, ANumeroEtablissement);
  }
  // By school.
  TCardinalDynArray NumerosArticlesDeSpecialiteNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By specialty, then article number.
  TCardinalDynArray NumerosArticlesDEtablissementNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosEtablissementsDeSpecialiteNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosSpecialitesDEtablissementNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParSpecialiteEtEtablissement() const { return FIndexParAEtB; }
  TIndex IndexParEtablissementEtSpecialite() const { return FIndexParBEtA; }
};

class TXiRelationSpecialiteEtablissement : public TXiRelationSpecialiteEtablissement_Base {
 public:
  using TXiRelationSpecialiteEtablissement_Base::TXiRelationSpecialiteEtablissement_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSpecialiteEtablissement);
