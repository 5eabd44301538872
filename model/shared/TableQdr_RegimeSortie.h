#pragma once
// Exit regimes: a short code, one per regime (case ignored), and a
// description. The built-in empty regime (empty code) is found and, when
// missing, created after each load; its number is kept here, forgotten by
// Vider and given back by a rollback. It is neither modifiable nor deletable,
// which only the data services ask.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeRegimeSortie {
  Cardinal Ident = 0;
  TypeChaineCourte3 Code;
  TypeChaineCourte255 Description;
};
QUORVEL_DECRIRE_RECORD(TypeRegimeSortie, Ident, Code, Description)

class TXiRegimeSortie_Base : public TXiConvention<TypeRegimeSortie> {
 public:
  Cardinal NumeroArticleDeCode(const TypeChaineCourte3& ACode) {
    return NumeroArticleDe(FIndexParCode, &TypeRegimeSortie::Code, ACode);
  }
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiRegimeSortie : public TAvecArticlesPreExistants<TXiRegimeSortie_Base> {
 public:
  bool EstModifiable(Cardinal ANumero) override { return !EstLeRegimeVide(ANumero); }
  bool EstSupprimable(Cardinal ANumero) override { return !EstLeRegimeVide(ANumero); }

 private:
  bool EstLeRegimeVide(Cardinal ANumero) const { return ANumero != 0 && ANumero == FNumeroArticleVide; }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRegimeSortie);
