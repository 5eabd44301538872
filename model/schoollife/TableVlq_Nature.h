#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents, names and orders only. Its fields,
// indexes, references and lookups come with that work.
#include "core/ChaineCourte.h"
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {

// A kind of move: its name and its display order, which is kept in memory
// only.
struct TypeNature {
  core::Cardinal Ident = 0;
  core::TypeChaineCourte20 Libelle;
  core::Cardinal Ordre = 0;
};
QUORVEL_DECRIRE_RECORD(TypeNature, Ident, Libelle, Ordre)

class TXiNature : public objectdb::TXiProvisoire<TypeNature> {
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeNature);
