#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiActeurDossier;
class TXiLieuDossier;
class TXiObjetDossier;
class TXiPersonnel;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDossier {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDossier, Ident)

class TXiDossier : public objectdb::TXiProvisoire<TypeDossier> {
 public:
  TXiDossier(model::shared::TXiActeurDossier* /*ATableActeurDossier*/,
             model::assessment::TXiEleve* /*ATableEleve*/,
             model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
             model::shared::TXiObjetDossier* /*ATableObjetDossier*/,
             model::shared::TXiPersonnel* /*ATablePersonnel*/) {}
};

}  // namespace model::schoollife
