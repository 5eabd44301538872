#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment

namespace model::schoollife {

struct TypeCommentaireOrientation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCommentaireOrientation, Ident)

class TXiCommentaireOrientation : public objectdb::TXiProvisoire<TypeCommentaireOrientation> {
 public:
  explicit TXiCommentaireOrientation(model::assessment::TXiEleve* /*ATableEleve*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeCommentaireOrientation);
