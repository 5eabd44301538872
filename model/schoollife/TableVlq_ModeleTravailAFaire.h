#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeModeleTravailAFaire {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeModeleTravailAFaire, Ident, NumeroProfesseur)

class TXiModeleTravailAFaire : public objectdb::TXiProvisoire<TypeModeleTravailAFaire> {
 public:
  explicit TXiModeleTravailAFaire(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeModeleTravailAFaire::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeModeleTravailAFaire);
