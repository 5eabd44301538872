#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiPeriodeNotation;
class TXiService;
}  // namespace model::assessment

namespace model::assessment {

struct TypeAppreciation {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciation, Ident)

class TXiAppreciation : public objectdb::TXiProvisoire<TypeAppreciation> {
 public:
  TXiAppreciation(model::assessment::TXiClasse* /*ATableClasse*/,
                  model::assessment::TXiEleve* /*ATableEleve*/,
                  model::assessment::TXiPeriodeNotation* /*ATablePeriodeNotation*/,
                  model::assessment::TXiService* /*ATableService*/) {}
};

}  // namespace model::assessment
