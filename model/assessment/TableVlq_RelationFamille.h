#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiFamille;
class TXiGroupe;
class TXiSousFamille;
}  // namespace model::assessment
namespace model::shared {
class TXiMatiere;
class TXiProfesseur;
}  // namespace model::shared

namespace model::assessment {

struct TypeRelationFamille {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationFamille, Ident)

class TXiRelationFamille : public objectdb::TXiProvisoire<TypeRelationFamille> {
 public:
  TXiRelationFamille(model::assessment::TXiClasse* /*ATableClasse*/,
                     model::assessment::TXiEleve* /*ATableEleve*/,
                     model::assessment::TXiFamille* /*ATableFamille*/,
                     model::assessment::TXiGroupe* /*ATableGroupe*/,
                     model::shared::TXiMatiere* /*ATableMatiere*/,
                     model::shared::TXiProfesseur* /*ATableProfesseur*/,
                     model::assessment::TXiSousFamille* /*ATableSousFamille*/) {}
};

}  // namespace model::assessment
