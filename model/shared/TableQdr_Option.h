#pragma once
// Option sets: up to three option labels in a fixed order, the three
// together unique (case ignored, accents significant, position counts).
// No reference, no built-in row.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeOption {
  Cardinal Ident = 0;
  TypeChaineCourte12 Option1;
  TypeChaineCourte12 Option2;
  TypeChaineCourte12 Option3;
};
QUORVEL_DECRIRE_RECORD(TypeOption, Ident, Option1, Option2, Option3)

class TXiOption_Base : public TXiConvention<TypeOption> {
 public:
  Cardinal NumeroArticleDOption1Option2EtOption3(const TypeChaineCourte12& AOption1, const TypeChaineCourte12& AOption2,
                                                 const TypeChaineCourte12& AOption3) {
    return NumeroArticleDe(FIndexParOption1Option2EtOption3, &TypeOption::Option1, AOption1, &TypeOption::Option2,
                           AOption2, &TypeOption::Option3, AOption3);
  }
  TIndex IndexParOption1Option2EtOption3() const { return FIndexParOption1Option2EtOption3; }

 protected:
  TIndex FIndexParOption1Option2EtOption3 = CreerIndexSuivant(Unique, {u"Option1", u"Option2", u"Option3"});  // 2
};

class TXiOption : public TXiOption_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeOption);
