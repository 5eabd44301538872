#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiMaitreDeStage;
class TXiStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSuiviStage {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSuiviStage, Ident)

class TXiSuiviStage : public objectdb::TXiProvisoire<TypeSuiviStage> {
 public:
  TXiSuiviStage(model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
                model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                model::shared::TXiObjetDossier* /*ATableObjetDossier*/,
                model::shared::TXiSMSTypeQDR* /*ATableSMSType*/,
                model::schoollife::TXiStage* /*ATableStage*/) {}
};

}  // namespace model::schoollife
