#pragma once
// Teaching modalities of a national import, unique by code (case ignored).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeModaliteGEP {
  Cardinal Ident = 0;
  TypeChaineCourte2 Code;
  bool CoEns = false;
  bool Traite = false;
};
QUORVEL_DECRIRE_RECORD(TypeModaliteGEP, Ident, Code, CoEns, Traite)

class TXiModaliteGEP_Base : public TXiConvention<TypeModaliteGEP> {
 public:
  Cardinal NumeroArticleDeCode(const TypeChaineCourte2& ACode) {
    return NumeroArticleDe(FIndexParCode, &TypeModaliteGEP::Code, ACode);
  }
  TIndex IndexParCode() const { return FIndexParCode; }

 protected:
  TIndex FIndexParCode = CreerIndexSuivant(Unique, {u"Code"});  // 2
};

class TXiModaliteGEP : public TXiModaliteGEP_Base {
 public:
  Cardinal NumeroArticleParCode(const TypeChaineCourte2& ACode) { return NumeroArticleDeCode(ACode); }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeModaliteGEP);
