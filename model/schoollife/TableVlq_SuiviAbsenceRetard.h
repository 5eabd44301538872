#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiAbsenceEleve;
class TXiAbsenceInternat;
class TXiAbsenceRepas;
class TXiMedia;
class TXiRetard;
}  // namespace model::schoollife
namespace model::shared {
class TXiLettreTypeQDR;
class TXiPersonnel;
class TXiSMSTypeQDR;
}  // namespace model::shared

namespace model::schoollife {

struct TypeSuiviAbsenceRetard {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSuiviAbsenceRetard, Ident)

class TXiSuiviAbsenceRetard : public objectdb::TXiProvisoire<TypeSuiviAbsenceRetard> {
 public:
  TXiSuiviAbsenceRetard(model::schoollife::TXiAbsenceEleve* /*ATableAbsenceEleve*/,
                        model::schoollife::TXiAbsenceInternat* /*ATableAbsenceInternat*/,
                        model::schoollife::TXiAbsenceRepas* /*ATableAbsenceRepas*/,
                        model::shared::TXiLettreTypeQDR* /*ATableLettreType*/,
                        model::schoollife::TXiMedia* /*ATableMedia*/,
                        model::shared::TXiPersonnel* /*ATablePersonnel*/,
                        model::schoollife::TXiRetard* /*ATableRetard*/,
                        model::shared::TXiSMSTypeQDR* /*ATableSMSType*/) {}
};

}  // namespace model::schoollife
