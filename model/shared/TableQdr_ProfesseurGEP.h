#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDisciplineGEP;
class TXiEtablissementBase;
}  // namespace model::shared

namespace model::shared {

struct TypeProfesseurGEP {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeProfesseurGEP, Ident)

class TXiProfesseurGEP : public objectdb::TXiProvisoire<TypeProfesseurGEP> {
 public:
  TXiProfesseurGEP(model::shared::TXiDisciplineGEP* /*ATableDisciplineGEP*/,
                   model::shared::TXiEtablissementBase* /*ATableEtablissementBase*/) {}
};

}  // namespace model::shared
