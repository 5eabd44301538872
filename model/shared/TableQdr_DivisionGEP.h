#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiContrat;
class TXiEtablissementBase;
class TXiProfesseurGEP;
}  // namespace model::shared

namespace model::shared {

struct TypeDivisionGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDivisionGEP, Ident)

class TXiDivisionGEP : public objectdb::TXiProvisoire<TypeDivisionGEP> {
 public:
  TXiDivisionGEP(model::shared::TXiContrat* /*ATableContrat*/,
                 model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/,
                 model::shared::TXiProfesseurGEP* /*ATableProfesseurGEP*/) {}
};

}  // namespace model::shared
