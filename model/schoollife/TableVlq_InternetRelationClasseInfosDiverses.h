#pragma once
// The classes a news item is published to, one row per pair, with no
// reference declared (TableVlq_InternetRelations.h).
#include "model/assessment/TableVlq_Classe.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelations.h"

namespace model::schoollife {

struct TypeInternetRelationClasseInfosDiverses {
  Cardinal Ident = 0;
  Cardinal NumeroInternetInfosDiverses = 0;
  Cardinal NumeroClasse = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationClasseInfosDiverses, Ident, NumeroInternetInfosDiverses, NumeroClasse)

struct TDescriptionRelationClasseInfosDiverses {
  using T = TypeInternetRelationClasseInfosDiverses;
  static constexpr Cardinal T::*Premier = &T::NumeroInternetInfosDiverses;
  static constexpr Cardinal T::*Second = &T::NumeroClasse;
};

class TXiInternetRelationClasseInfosDiverses_Base
    : public TXiInternetRelationInfosDiverses_Base<TDescriptionRelationClasseInfosDiverses> {
 public:
  TXiInternetRelationClasseInfosDiverses_Base(model::assessment::TXiClasse* ATableClasse,
                                              TXiInternetInfosDiverses* ATableInternetInfosDiverses)
      : FTableClasse(ATableClasse), FTableInternetInfosDiverses(ATableInternetInfosDiverses) {}
  // A class's links, through index 3.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) { return NumerosArticlesParSecond(ANumero); }
  // An item's class links, through index 2.
  TCardinalDynArray NumerosArticlesDInternetInfosDiversesNumero(Cardinal ANumero) {
    return NumerosArticlesParPremier(ANumero);
  }
  TIndex IndexParInternetInfosDiversesEtClasse() const { return FIndexParPremierEtSecond; }
  TIndex IndexParClasseEtInternetInfosDiverses() const { return FIndexParSecondEtPremier; }

 protected:
  model::assessment::TXiClasse* FTableClasse;             // not owned
  TXiInternetInfosDiverses* FTableInternetInfosDiverses;  // not owned
};

class TXiInternetRelationClasseInfosDiverses : public TXiInternetRelationClasseInfosDiverses_Base {
 public:
  using TXiInternetRelationClasseInfosDiverses_Base::TXiInternetRelationClasseInfosDiverses_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationClasseInfosDiverses);
