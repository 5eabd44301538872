#pragma once
// The reasons of teacher absences. Declared ahead of its own work: the base
// creates it with the objects it will read, and it holds, for now, a
// reason's status only, by which a lesson cancelled by the absence is
// labelled. Its other fields, indexes, references and lookups come with
// that work.
#include "model/shared/Type_StatutMotif.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {

struct TypeMotifAbsenceRessource {
  core::Cardinal Ident = 0;
  model::shared::TypeStatutMotif StatutMotif = model::shared::TypeStatutMotif::SMAucun;
};
QUORVEL_DECRIRE_RECORD(TypeMotifAbsenceRessource, Ident, StatutMotif)

class TXiMotifAbsenceRessource : public objectdb::TXiProvisoire<TypeMotifAbsenceRessource> {
 public:
  // SMAucun for 0 or a number naming no row.
  model::shared::TypeStatutMotif StatutMotifDeMotif(core::Cardinal ANumeroMotif) const {
    return ValeurDe(ANumeroMotif, &TypeMotifAbsenceRessource::StatutMotif);
  }
};

}  // namespace model::schoollife
