#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeBasesProfesseurs {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeBasesProfesseurs, Ident, NumeroProfesseur)

class TXiBasesProfesseurs : public objectdb::TXiProvisoire<TypeBasesProfesseurs> {
 public:
  explicit TXiBasesProfesseurs(model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeBasesProfesseurs::NumeroProfesseur, ANumero);
  }
};

}  // namespace model::assessment
