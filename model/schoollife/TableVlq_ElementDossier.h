#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiAbsenceEleve;
class TXiCommunication;
class TXiDispense;
class TXiDossier;
class TXiPunition;
class TXiRetard;
class TXiSanction;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeElementDossier {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeElementDossier, Ident)

class TXiElementDossier : public objectdb::TXiProvisoire<TypeElementDossier> {
 public:
  TXiElementDossier(model::schoollife::TXiAbsenceEleve* /*ATableAbsenceEleve*/,
                    model::schoollife::TXiCommunication* /*ATableCommunication*/,
                    model::schoollife::TXiDispense* /*ATableDispense*/,
                    model::schoollife::TXiDossier* /*ATableDossier*/,
                    model::schoollife::TXiPunition* /*ATablePunition*/,
                    model::schoollife::TXiRetard* /*ATableRetard*/,
                    model::schoollife::TXiSanction* /*ATableSanction*/) {}
};

}  // namespace model::schoollife
