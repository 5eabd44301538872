#pragma once
// Teacher absences. Declared ahead of their own work: the lesson
// cancellations keep the table, and a positive cause of theirs is the
// article number of one of its rows (no declared reference). The fields,
// indexes and lookups come with the table's own work.
#include "model/assessment/TableVlq_Commun.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

using core::Cardinal;

struct TypeAbsenceRessource {
  Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAbsenceRessource, Ident)

class TXiMotifAbsenceRessource;

class TXiAbsenceRessource : public objectdb::TXiProvisoire<TypeAbsenceRessource> {
 public:
  TXiAbsenceRessource() = default;
  TXiAbsenceRessource(TXiMotifAbsenceRessource* /*ATableMotifAbsenceRessource*/,
                      model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::schoollife
