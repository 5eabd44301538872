#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeDocumentJoint {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeDocumentJoint, Ident, NumeroProfesseur)

class TXiDocumentJoint : public objectdb::TXiProvisoire<TypeDocumentJoint> {
 public:
  TXiDocumentJoint(model::shared::TXiFichierExterne* /*ATableFichierExterne*/,
                   model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeDocumentJoint::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeDocumentJoint);
