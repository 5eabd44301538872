#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
}  // namespace model::assessment
namespace model::shared {
class TXiClasseHistorique;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiMatiere;
class TXiMetaMatiere;
class TXiNiveau;
class TXiProfesseur;
class TXiProfesseurHistorique;
}  // namespace model::shared

namespace model::assessment {

struct TypeHistorique {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeHistorique, Ident)

class TXiHistorique : public objectdb::TXiProvisoire<TypeHistorique> {
 public:
  TXiHistorique(model::assessment::TXiClasse* /*ATableClasse*/,
                model::shared::TXiClasseHistorique* /*ATableClasseHistorique*/,
                model::assessment::TXiEleve* /*ATableEleve*/,
                model::shared::TXiEleveHistorique* /*ATableEleveHistorique*/,
                model::shared::TXiEtablissement* /*ATableEtablissement*/,
                model::shared::TXiMatiere* /*ATableMatiere*/,
                model::shared::TXiMetaMatiere* /*ATableMetaMatiere*/,
                model::shared::TXiNiveau* /*ATableNiveau*/,
                model::shared::TXiProfesseur* /*ATableProfesseur*/,
                model::shared::TXiProfesseurHistorique* /*ATableProfesseurHistorique*/) {}
};

}  // namespace model::assessment
