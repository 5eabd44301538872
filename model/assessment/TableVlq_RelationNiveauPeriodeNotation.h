#pragma once
// A level in a marking period, at most once per pair.
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_Niveau.h"

namespace model::assessment {

struct TypeRelationNiveauPeriodeNotation {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;           // TXiNiveau, required
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationNiveauPeriodeNotation, Ident, NumeroNiveau, NumeroPeriodeNotation)

class TXiRelationNiveauPeriodeNotation_Base
    : public TXiRelationPaire<TypeRelationNiveauPeriodeNotation, &TypeRelationNiveauPeriodeNotation::NumeroPeriodeNotation,
                              &TypeRelationNiveauPeriodeNotation::NumeroNiveau> {
 public:
  TXiRelationNiveauPeriodeNotation_Base(model::shared::TXiNiveau* ATableNiveau, TXiPeriodeNotation* ATablePeriodeNotation)
      : TXiRelationPaire({ATablePeriodeNotation, false}, {ATableNiveau, false}) {}

  Cardinal NumeroArticleDePeriodeNotationEtNiveau(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroNiveau) {
    return NumeroArticleDePaire(ANumeroPeriodeNotation, ANumeroNiveau);
  }
  // By level.
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By period.
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosNiveauxDePeriodeNotationNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosPeriodesNotationDeNiveauNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParPeriodeNotationEtNiveau() const { return FIndexParAEtB; }
  TIndex IndexParNiveauEtPeriodeNotation() const { return FIndexParBEtA; }
};

class TXiRelationNiveauPeriodeNotation : public TXiRelationNiveauPeriodeNotation_Base {
 public:
  using TXiRelationNiveauPeriodeNotation_Base::TXiRelationNiveauPeriodeNotation_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationNiveauPeriodeNotation);
