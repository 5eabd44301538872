#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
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
};
QUORVEL_DECRIRE_RECORD(TypeCorrespondance, Ident)

class TXiCorrespondance : public objectdb::TXiProvisoire<TypeCorrespondance> {
 public:
  TXiCorrespondance(model::assessment::TXiClasse* /*ATableClasse*/,
                    model::assessment::TXiGroupe* /*ATableGroupe*/,
                    model::shared::TXiMatiere* /*ATableMatiere*/,
                    model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::assessment
