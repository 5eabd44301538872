#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiCahierDeTexte;
class TXiDocumentJoint;
class TXiTravailAFaire;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeRelationDocumentJointTAF {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationDocumentJointTAF, Ident)

class TXiRelationDocumentJointTAF : public objectdb::TXiProvisoire<TypeRelationDocumentJointTAF> {
 public:
  TXiRelationDocumentJointTAF(model::schoollife::TXiCahierDeTexte* /*ATableCahierDeTexte*/,
                              model::schoollife::TXiDocumentJoint* /*ATableDocumentJoint*/,
                              model::schoollife::TXiTravailAFaire* /*ATableTravailAFaire*/) {}
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationDocumentJointTAF);
