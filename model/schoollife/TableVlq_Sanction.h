#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiNatureSanction;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiObjetDossier;
class TXiPersonnel;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSanction {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSanction, Ident)

class TXiSanction : public objectdb::TXiProvisoire<TypeSanction> {
 public:
  TXiSanction(model::assessment::TXiEleve* /*ATableEleve*/,
              model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
              model::schoollife::TXiNatureSanction* /*ATableNatureSanction*/,
              model::shared::TXiObjetDossier* /*ATableObjetDossier*/,
              model::shared::TXiPersonnel* /*ATablePersonnel*/,
              model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
