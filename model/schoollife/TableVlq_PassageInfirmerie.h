#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiSymptomeMedical;
}  // namespace model::schoollife
namespace model::shared {
class TXiActeMedical;
}  // namespace model::shared

namespace model::schoollife {

struct TypePassageInfirmerie {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypePassageInfirmerie, Ident)

class TXiPassageInfirmerie : public objectdb::TXiProvisoire<TypePassageInfirmerie> {
 public:
  TXiPassageInfirmerie(model::shared::TXiActeMedical* /*ATableActeMedical*/,
                       model::assessment::TXiEleve* /*ATableEleve*/,
                       model::schoollife::TXiSymptomeMedical* /*ATableSymptomeMedical*/) {}
};

}  // namespace model::schoollife
