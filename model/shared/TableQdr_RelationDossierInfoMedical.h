#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDossierMedical;
class TXiInfoMedicale;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationDossierInfoMedical {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationDossierInfoMedical, Ident)

class TXiRelationDossierInfoMedical : public objectdb::TXiProvisoire<TypeRelationDossierInfoMedical> {
 public:
  TXiRelationDossierInfoMedical(model::shared::TXiDossierMedical* /*ATableDossierMedical*/,
                                model::shared::TXiInfoMedicale* /*ATableInfoMedicale*/) {}
};

}  // namespace model::shared
