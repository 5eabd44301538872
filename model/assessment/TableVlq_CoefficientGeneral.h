#pragma once
// The weight of a subject in a general average, per simulation, coefficient
// set, class and marking period; a 0 class, set or simulation ties the row
// to none. The weight has the fixed-point form of a grade: 256 is 1.00, the
// weight of a subject without a row.
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/shared/TableQdr_Matiere.h"

namespace model::assessment {

inline constexpr uint16_t kCoefficientGeneralParDefaut = 256;

struct TypeCoefficientGeneral {
  Cardinal Ident = 0;
  Cardinal NumeroMatiere = 0;
  Cardinal NumeroSimulation = 0;
  Cardinal NumeroJeuCoefficient = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;
  uint16_t Coefficient = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCoefficientGeneral, Ident, NumeroMatiere, NumeroSimulation, NumeroJeuCoefficient,
                       NumeroClasse, NumeroPeriodeNotation, Coefficient)

class TXiCoefficientGeneral_Base : public TXiConvention<TypeCoefficientGeneral> {
  using R = TypeCoefficientGeneral;

 public:
  TXiCoefficientGeneral_Base(TXiClasse* ATableClasse, TXiJeuCoefficient* ATableJeuCoefficient,
                             model::shared::TXiMatiere* ATableMatiere, TXiPeriodeNotation* ATablePeriodeNotation,
                             TXiSimulation* ATableSimulation)
      : FTableClasse(ATableClasse),
        FTableJeuCoefficient(ATableJeuCoefficient),
        FTableMatiere(ATableMatiere),
        FTablePeriodeNotation(ATablePeriodeNotation),
        FTableSimulation(ATableSimulation) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, true);
    DeclarerReference(u"NumeroJeuCoefficient", FTableJeuCoefficient, true);
    DeclarerReference(u"NumeroMatiere", FTableMatiere, false);
    DeclarerReference(u"NumeroPeriodeNotation", FTablePeriodeNotation, false);
    DeclarerReference(u"NumeroSimulation", FTableSimulation, true);
  }

  // Exactly these five values: a 0 argument matches only a 0 field.
  Cardinal NumeroArticleDeMatiereSimulationJeuCoefficientClasseEtPeriodeNotation(Cardinal ANumeroMatiere,
                                                                                Cardinal ANumeroSimulation,
                                                                                Cardinal ANumeroJeuCoefficient,
                                                                                Cardinal ANumeroClasse,
                                                                                Cardinal ANumeroPeriodeNotation) {
    return NumeroArticleDe(FIndexParMatiereSimulationJeuCoefficientClasseEtPeriodeNotation, &R::NumeroMatiere,
                           ANumeroMatiere, &R::NumeroSimulation, ANumeroSimulation, &R::NumeroJeuCoefficient,
                           ANumeroJeuCoefficient, &R::NumeroClasse, ANumeroClasse, &R::NumeroPeriodeNotation,
                           ANumeroPeriodeNotation);
  }
  // Index 6 order.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClasseMatiereJeuCoefficientEtSimulation, &R::NumeroClasse, ANumero);
  }
  // By subject (index 7).
  TCardinalDynArray NumerosArticlesDeJeuCoefficientNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParJeuCoefficientEtMatiere, &R::NumeroJeuCoefficient, ANumero);
  }
  // Index 5 order.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMatiereClasseJeuCoefficientSimulationEtPeriodeNotation, &R::NumeroMatiere,
                             ANumero);
  }
  // By class (index 8).
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParPeriodeNotationEtClasse, &R::NumeroPeriodeNotation, ANumero);
  }
  // By subject (index 4).
  TCardinalDynArray NumerosArticlesDeSimulationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSimulationEtMatiere, &R::NumeroSimulation, ANumero);
  }

  TIndex IndexParMatiereSimulationJeuCoefficientClasseEtPeriodeNotation() const {
    return FIndexParMatiereSimulationJeuCoefficientClasseEtPeriodeNotation;
  }
  TIndex IndexParMatiereEtSimulation() const { return FIndexParMatiereEtSimulation; }
  TIndex IndexParSimulationEtMatiere() const { return FIndexParSimulationEtMatiere; }
  TIndex IndexParMatiereClasseJeuCoefficientSimulationEtPeriodeNotation() const {
    return FIndexParMatiereClasseJeuCoefficientSimulationEtPeriodeNotation;
  }
  TIndex IndexParClasseMatiereJeuCoefficientEtSimulation() const {
    return FIndexParClasseMatiereJeuCoefficientEtSimulation;
  }
  TIndex IndexParJeuCoefficientEtMatiere() const { return FIndexParJeuCoefficientEtMatiere; }
  TIndex IndexParPeriodeNotationEtClasse() const { return FIndexParPeriodeNotationEtClasse; }

 protected:
  // Owned by the base.
  TXiClasse* FTableClasse;
  TXiJeuCoefficient* FTableJeuCoefficient;
  model::shared::TXiMatiere* FTableMatiere;
  TXiPeriodeNotation* FTablePeriodeNotation;
  TXiSimulation* FTableSimulation;

  TIndex FIndexParMatiereSimulationJeuCoefficientClasseEtPeriodeNotation = CreerIndexSuivant(
      Unique, {u"NumeroMatiere", u"NumeroSimulation", u"NumeroJeuCoefficient", u"NumeroClasse",
               u"NumeroPeriodeNotation"});  // 2
  TIndex FIndexParMatiereEtSimulation =
      CreerIndexSuivant(NonUnique, {u"NumeroMatiere", u"NumeroSimulation"});  // 3
  TIndex FIndexParSimulationEtMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroSimulation", u"NumeroMatiere"});  // 4
  TIndex FIndexParMatiereClasseJeuCoefficientSimulationEtPeriodeNotation = CreerIndexSuivant(
      NonUnique, {u"NumeroMatiere", u"NumeroClasse", u"NumeroJeuCoefficient", u"NumeroSimulation",
                  u"NumeroPeriodeNotation"});  // 5
  TIndex FIndexParClasseMatiereJeuCoefficientEtSimulation = CreerIndexSuivant(
      NonUnique, {u"NumeroClasse", u"NumeroMatiere", u"NumeroJeuCoefficient", u"NumeroSimulation"});  // 6
  TIndex FIndexParJeuCoefficientEtMatiere =
      CreerIndexSuivant(NonUnique, {u"NumeroJeuCoefficient", u"NumeroMatiere"});  // 7
  TIndex FIndexParPeriodeNotationEtClasse =
      CreerIndexSuivant(NonUnique, {u"NumeroPeriodeNotation", u"NumeroClasse"});  // 8
};

class TXiCoefficientGeneral : public TXiCoefficientGeneral_Base {
 public:
  using TXiCoefficientGeneral_Base::TXiCoefficientGeneral_Base;

  // A weight of 1.00, of no coefficient set.
  void InitialiserArticle(TypeCoefficientGeneral& ACoefficient) override {
    ViderArticle(ACoefficient);
    ACoefficient.Coefficient = kCoefficientGeneralParDefaut;
    ACoefficient.NumeroJeuCoefficient = 0;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCoefficientGeneral);
