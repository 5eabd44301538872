#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiEtablissementBase;
}  // namespace model::shared

namespace model::shared {

struct TypeMatiereGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeMatiereGEP, Ident)

class TXiMatiereGEP : public objectdb::TXiProvisoire<TypeMatiereGEP> {
 public:
  explicit TXiMatiereGEP(model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/) {}
};

}  // namespace model::shared
