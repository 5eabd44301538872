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
class TXiInternetInfosDiverses;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeInternetReponseQuest {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetReponseQuest, Ident)

class TXiInternetReponseQuest : public objectdb::TXiProvisoire<TypeInternetReponseQuest> {
 public:
  TXiInternetReponseQuest(model::assessment::TXiEleve* /*ATableEleve*/,
                          model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeInternetReponseQuest);
