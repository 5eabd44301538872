#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMotifAbsenceEleve;
class TXiMotifRetard;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeAbsenceFormatGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceFormatGEP, Ident)

class TXiAbsenceFormatGEP : public objectdb::TXiProvisoire<TypeAbsenceFormatGEP> {
 public:
  TXiAbsenceFormatGEP(model::assessment::TXiEleve* /*ATableEleve*/,
                      model::schoollife::TXiMotifAbsenceEleve* /*ATableMotifAbsenceEleve*/,
                      model::schoollife::TXiMotifRetard* /*ATableMotifRetard*/) {}
};

}  // namespace model::schoollife
