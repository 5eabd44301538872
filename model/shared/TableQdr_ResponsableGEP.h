#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCivilite;
class TXiPays;
class TXiProfession;
class TXiSituation;
}  // namespace model::shared

namespace model::shared {

struct TypeResponsableGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeResponsableGEP, Ident)

class TXiResponsableGEP : public objectdb::TXiProvisoire<TypeResponsableGEP> {
 public:
  TXiResponsableGEP(model::shared::TXiCivilite* /*ATableCivilite*/,
                    model::shared::TXiPays* /*ATablePays*/,
                    model::shared::TXiProfession* /*ATableProfession*/,
                    model::shared::TXiSituation* /*ATableSituation*/) {}
};

}  // namespace model::shared
