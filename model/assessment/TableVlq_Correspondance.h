#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds their idents and the teacher fields its
// deletion reads (no reference declared yet). The other fields, indexes,
// references and lookups come with that work.
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiGroupe;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeCorrespondance {
  core::Cardinal Ident = 0;
  TypeCorrespondanceRessourceZkT GenreRessource{};
  core::Cardinal IdentVLQ = 0;
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondance, Ident, GenreRessource, IdentVLQ)

class TXiCorrespondance : public objectdb::TXiProvisoire<TypeCorrespondance> {
 public:
  TXiCorrespondance(model::assessment::TXiClasse* /*ATableClasse*/,
                    model::assessment::TXiGroupe* /*ATableGroupe*/,
                    model::shared::TXiMatiere* /*ATableMatiere*/,
                    model::shared::TXiProfesseur* /*ATableProfesseur*/) {}

  // The rows of a resource of that kind, by its Ident, in article order.
  objectdb::TCardinalDynArray NumerosArticlesDuGenreEtDIdentVLQ(TypeCorrespondanceRessourceZkT AGenre, core::Cardinal AIdent) {
    objectdb::TCardinalDynArray r;
    for (const core::Cardinal n : NumerosArticlesDe(&TypeCorrespondance::IdentVLQ, AIdent))
      if (Lire(n)->GenreRessource == AGenre) r.push_back(n);
    return r;
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeCorrespondance);
