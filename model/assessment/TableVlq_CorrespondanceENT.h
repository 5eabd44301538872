#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {

struct TypeCorrespondanceENT {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondanceENT, Ident)

class TXiCorrespondanceENT : public objectdb::TXiProvisoire<TypeCorrespondanceENT> {
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondanceENT);
