#pragma once
// The first modern languages students can take. Declared ahead of its own
// work: only what the establishments' language offers need to point here.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeLV1 {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLV1, Ident)

class TXiLV1 : public objectdb::TXiProvisoire<TypeLV1> {};

}  // namespace model::shared
