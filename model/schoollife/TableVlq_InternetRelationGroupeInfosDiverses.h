#pragma once
// The groups a news item is published to, one row per pair, with no
// reference declared (TableVlq_InternetRelations.h). The item's field keeps
// its stored name, with a lower-case "i".
#include "model/assessment/TableVlq_Groupe.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelations.h"

namespace model::schoollife {

struct TypeInternetRelationGroupeInfosDiverses {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;
  Cardinal NumerointernetInfosDiverses = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationGroupeInfosDiverses, Ident, NumeroGroupe, NumerointernetInfosDiverses)

struct TDescriptionRelationGroupeInfosDiverses {
  using T = TypeInternetRelationGroupeInfosDiverses;
  static constexpr Cardinal T::*Premier = &T::NumeroGroupe;
  static constexpr Cardinal T::*Second = &T::NumerointernetInfosDiverses;
};

class TXiInternetRelationGroupeInfosDiverses_Base
    : public TXiInternetRelationInfosDiverses_Base<TDescriptionRelationGroupeInfosDiverses> {
 public:
  TXiInternetRelationGroupeInfosDiverses_Base(model::assessment::TXiGroupe* ATableGroupe,
                                              TXiInternetInfosDiverses* ATableInternetInfosDiverses)
      : FTableGroupe(ATableGroupe), FTableInternetInfosDiverses(ATableInternetInfosDiverses) {}
  // A group's links, through index 2.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) { return NumerosArticlesParPremier(ANumero); }
  // An item's group links, through index 3.
  TCardinalDynArray NumerosArticlesDInternetInfosDiversesNumero(Cardinal ANumero) {
    return NumerosArticlesParSecond(ANumero);
  }
  TIndex IndexParGroupeEtInternetInfosDiverses() const { return FIndexParPremierEtSecond; }
  TIndex IndexParInternetInfosDiversesEtGroupe() const { return FIndexParSecondEtPremier; }

 protected:
  model::assessment::TXiGroupe* FTableGroupe;             // not owned
  TXiInternetInfosDiverses* FTableInternetInfosDiverses;  // not owned
};

class TXiInternetRelationGroupeInfosDiverses : public TXiInternetRelationGroupeInfosDiverses_Base {
 public:
  using TXiInternetRelationGroupeInfosDiverses_Base::TXiInternetRelationGroupeInfosDiverses_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetRelationGroupeInfosDiverses);
