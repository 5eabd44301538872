#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiMetaMatiere;
class TXiNiveau;
}  // namespace model::shared

namespace model::assessment {

struct TypeAppreciationAnnuelle {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationAnnuelle, Ident)

class TXiAppreciationAnnuelle : public objectdb::TXiProvisoire<TypeAppreciationAnnuelle> {
 public:
  TXiAppreciationAnnuelle(model::assessment::TXiEleve* /*ATableEleve*/,
                          model::shared::TXiMetaMatiere* /*ATableMetaMatiere*/,
                          model::shared::TXiNiveau* /*ATableNiveau*/,
                          model::assessment::TXiService* /*ATableService*/) {}
};

}  // namespace model::assessment
