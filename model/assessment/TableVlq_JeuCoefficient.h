#pragma once
// Coefficient sets: named alternatives to a class's own general coefficients
// for one marking period. Labels are unique within a class and period, case
// ignored (text keys compare so).
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {

struct TypeJeuCoefficient {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;
  Cardinal NumeroPeriodeNotation = 0;
  core::TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeJeuCoefficient, Ident, NumeroClasse, NumeroPeriodeNotation, Libelle)

class TXiJeuCoefficient_Base : public TXiConvention<TypeJeuCoefficient> {
 public:
  TXiJeuCoefficient_Base(TXiClasse* ATableClasse, TXiPeriodeNotation* ATablePeriodeNotation)
      : FTableClasse(ATableClasse), FTablePeriodeNotation(ATablePeriodeNotation) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroClasse", FTableClasse, false);
    DeclarerReference(u"NumeroPeriodeNotation", FTablePeriodeNotation, false);
  }

  Cardinal NumeroArticleDeClassePeriodeNotationEtLibelle(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation,
                                                         const core::TypeChaineCourte12& ALibelle) {
    return NumeroArticleDe(FIndexParClassePeriodeNotationEtLibelle, &TypeJeuCoefficient::NumeroClasse, ANumeroClasse,
                           &TypeJeuCoefficient::NumeroPeriodeNotation, ANumeroPeriodeNotation,
                           &TypeJeuCoefficient::Libelle, ALibelle);
  }
  // By period then label (index 2).
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClassePeriodeNotationEtLibelle, &TypeJeuCoefficient::NumeroClasse, ANumero);
  }
  // Ascending article number.
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    TCardinalDynArray r;
    for (Cardinal n : *this)
      if (Lire(n)->NumeroPeriodeNotation == ANumero) r.push_back(n);
    return r;
  }

  TIndex IndexParClassePeriodeNotationEtLibelle() const { return FIndexParClassePeriodeNotationEtLibelle; }

 protected:
  // Owned by the base.
  TXiClasse* FTableClasse;
  TXiPeriodeNotation* FTablePeriodeNotation;

  TIndex FIndexParClassePeriodeNotationEtLibelle =
      CreerIndexSuivant(Unique, {u"NumeroClasse", u"NumeroPeriodeNotation", u"Libelle"});  // 2
};

class TXiJeuCoefficient : public TXiJeuCoefficient_Base {
 public:
  using TXiJeuCoefficient_Base::TXiJeuCoefficient_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeJeuCoefficient);
