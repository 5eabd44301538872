#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiContrat;
class TXiEtablissementBase;
}  // namespace model::shared

namespace model::shared {

struct TypeGroupeGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeGroupeGEP, Ident)

class TXiGroupeGEP : public objectdb::TXiProvisoire<TypeGroupeGEP> {
 public:
  TXiGroupeGEP(model::shared::TXiContrat* /*ATableContrat*/,
               model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/) {}
};

}  // namespace model::shared
