#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiLieuDossier;
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeReportPunition {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeReportPunition, Ident)

class TXiReportPunition : public objectdb::TXiProvisoire<TypeReportPunition> {
 public:
  TXiReportPunition(model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
                    model::shared::TXiPersonnel* /*ATablePersonnel*/,
                    model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::schoollife
