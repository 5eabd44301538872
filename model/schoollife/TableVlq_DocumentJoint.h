#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDocumentJoint {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDocumentJoint, Ident)

class TXiDocumentJoint : public objectdb::TXiProvisoire<TypeDocumentJoint> {
 public:
  TXiDocumentJoint(model::shared::TXiFichierExterne* /*ATableFichierExterne*/,
                   model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::schoollife
