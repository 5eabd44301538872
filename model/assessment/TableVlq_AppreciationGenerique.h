#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents, the teacher field its deletion
// reads and the family field of its family's deletion (no reference
// declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiFamilleGenerique;
}  // namespace model::assessment
namespace model::shared {
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeAppreciationGenerique {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroProfesseur = 0;
  core::Cardinal NumeroFamilleGenerique = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationGenerique, Ident, NumeroProfesseur, NumeroFamilleGenerique)

class TXiAppreciationGenerique : public objectdb::TXiProvisoire<TypeAppreciationGenerique> {
 public:
  TXiAppreciationGenerique(model::assessment::TXiFamilleGenerique* /*ATableFamilleGenerique*/,
                           model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a teacher, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeProfesseurNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationGenerique::NumeroProfesseur, ANumero);
  }
  // The rows of a comment family, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDeFamilleGeneriqueNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationGenerique::NumeroFamilleGenerique, ANumero);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAppreciationGenerique);
