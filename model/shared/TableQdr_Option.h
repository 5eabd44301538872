#pragma once
// Option sets: up to three options taken together.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeOption {
  Cardinal Ident = 0;
  TypeChaineCourte12 Option1;
  TypeChaineCourte12 Option2;
  TypeChaineCourte12 Option3;
};
QUORVEL_DECRIRE_RECORD(TypeOption, Ident, Option1, Option2, Option3)

class TXiOption : public TXiConvention<TypeOption> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeOption);
