#pragma once
// The first modern languages students can take, by label.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeLV1 {
  Cardinal Ident = 0;
  TypeChaineCourte12 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLV1, Ident, Libelle)

class TXiLV1 : public TXiConvention<TypeLV1> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeLV1);
