#pragma once
// Which dishes make up which meal of the published menus, one row per pair;
// both references are required.
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetRepas.h"

namespace model::shared {

struct TypeInternetRelationRepasAliment {
  Cardinal Ident = 0;
  Cardinal NumeroInternetRepas = 0;
  Cardinal NumeroInternetAliment = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationRepasAliment, Ident, NumeroInternetRepas, NumeroInternetAliment)

class TXiInternetRelationRepasAliment_Base : public TXiConvention<TypeInternetRelationRepasAliment> {
 public:
  using T = TypeInternetRelationRepasAliment;
  TXiInternetRelationRepasAliment_Base(TXiInternetAliment* ATableInternetAliment, TXiInternetRepas* ATableInternetRepas)
      : FTableInternetAliment(ATableInternetAliment), FTableInternetRepas(ATableInternetRepas) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroInternetAliment", FTableInternetAliment, false},
                        {u"NumeroInternetRepas", FTableInternetRepas, false}});
  }

  Cardinal NumeroArticleDInternetRepasEtInternetAliment(Cardinal ANumeroInternetRepas, Cardinal ANumeroInternetAliment) {
    return NumeroArticleDe(FIndexParInternetRepasEtInternetAliment, &T::NumeroInternetRepas, ANumeroInternetRepas,
                           &T::NumeroInternetAliment, ANumeroInternetAliment);
  }
  // A meal's composition rows, by dish number (index 2).
  TCardinalDynArray NumerosArticlesDInternetRepasNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParInternetRepasEtInternetAliment, &T::NumeroInternetRepas, ANumero);
  }
  // A dish's composition rows, by meal number (index 3).
  TCardinalDynArray NumerosArticlesDInternetAlimentNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParInternetAlimentEtInternetRepas, &T::NumeroInternetAliment, ANumero);
  }
  // The other side of the rows, in the same orders: ascending.
  TCardinalDynArray NumerosInternetAlimentsDInternetRepasNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroInternetAliment, NumerosArticlesDInternetRepasNumero(ANumero));
  }
  TCardinalDynArray NumerosInternetRepasDInternetAlimentNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroInternetRepas, NumerosArticlesDInternetAlimentNumero(ANumero));
  }
  TIndex IndexParInternetRepasEtInternetAliment() const { return FIndexParInternetRepasEtInternetAliment; }
  TIndex IndexParInternetAlimentEtInternetRepas() const { return FIndexParInternetAlimentEtInternetRepas; }

 protected:
  TXiInternetAliment* FTableInternetAliment;  // not owned
  TXiInternetRepas* FTableInternetRepas;      // not owned
  TIndex FIndexParInternetRepasEtInternetAliment =
      CreerIndexSuivant(Unique, {u"NumeroInternetRepas", u"NumeroInternetAliment"});  // 2
  TIndex FIndexParInternetAlimentEtInternetRepas =
      CreerIndexSuivant(NonUnique, {u"NumeroInternetAliment", u"NumeroInternetRepas"});  // 3
};

class TXiInternetRelationRepasAliment : public TXiInternetRelationRepasAliment_Base {
 public:
  using TXiInternetRelationRepasAliment_Base::TXiInternetRelationRepasAliment_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeInternetRelationRepasAliment);
