#pragma once
// The coefficient set of a student for a marking period: at most one per
// student and period.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"

namespace model::assessment {

struct TypeRelationEleveJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;
  Cardinal NumeroJeuCoefficient = 0;
  Cardinal NumeroPeriodeNotation = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationEleveJeuCoefficient, Ident, NumeroEleve, NumeroJeuCoefficient,
                       NumeroPeriodeNotation)

class TXiRelationEleveJeuCoefficient_Base : public TXiConvention<TypeRelationEleveJeuCoefficient> {
  using R = TypeRelationEleveJeuCoefficient;

 public:
  TXiRelationEleveJeuCoefficient_Base(TXiEleve* ATableEleve, TXiJeuCoefficient* ATableJeuCoefficient,
                                      TXiPeriodeNotation* ATablePeriodeNotation)
      : FTableEleve(ATableEleve),
        FTableJeuCoefficient(ATableJeuCoefficient),
        FTablePeriodeNotation(ATablePeriodeNotation) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroEleve", FTableEleve, false);
    // 0 is a student given no set: the assignment keeps such rows.
    DeclarerReference(u"NumeroJeuCoefficient", FTableJeuCoefficient, true);
    DeclarerReference(u"NumeroPeriodeNotation", FTablePeriodeNotation, false);
  }

  Cardinal NumeroArticleDEleveEtPeriodeNotation(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation) {
    return NumeroArticleDe(FIndexParEleveEtPeriodeNotation, &R::NumeroEleve, ANumeroEleve, &R::NumeroPeriodeNotation,
                           ANumeroPeriodeNotation);
  }
  // By period (index 2).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtPeriodeNotation, &R::NumeroEleve, ANumero);
  }
  // By student (index 4).
  TCardinalDynArray NumerosArticlesDeJeuCoefficientNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParJeuCoefficientEtEleve, &R::NumeroJeuCoefficient, ANumero);
  }
  // By student (index 3).
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPeriodeNotationEtEleve, &R::NumeroPeriodeNotation, ANumero);
  }
  // Ascending: the index orders them so.
  std::vector<Cardinal> NumerosPeriodesNotationDEleveNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroPeriodeNotation, NumerosArticlesDEleveNumero(ANumero));
  }
  std::vector<Cardinal> NumerosElevesDePeriodeNotationNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroEleve, NumerosArticlesDePeriodeNotationNumero(ANumero));
  }

  TIndex IndexParEleveEtPeriodeNotation() const { return FIndexParEleveEtPeriodeNotation; }
  TIndex IndexParPeriodeNotationEtEleve() const { return FIndexParPeriodeNotationEtEleve; }
  TIndex IndexParJeuCoefficientEtEleve() const { return FIndexParJeuCoefficientEtEleve; }

 protected:
  // Owned by the base.
  TXiEleve* FTableEleve;
  TXiJeuCoefficient* FTableJeuCoefficient;
  TXiPeriodeNotation* FTablePeriodeNotation;

  TIndex FIndexParEleveEtPeriodeNotation =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroPeriodeNotation"});  // 2
  TIndex FIndexParPeriodeNotationEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroPeriodeNotation", u"NumeroEleve"});  // 3
  TIndex FIndexParJeuCoefficientEtEleve =
      CreerIndexSuivant(NonUnique, {u"NumeroJeuCoefficient", u"NumeroEleve"});  // 4
};

class TXiRelationEleveJeuCoefficient : public TXiRelationEleveJeuCoefficient_Base {
 public:
  using TXiRelationEleveJeuCoefficient_Base::TXiRelationEleveJeuCoefficient_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationEleveJeuCoefficient);
