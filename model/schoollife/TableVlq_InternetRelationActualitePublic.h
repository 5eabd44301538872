#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEleve;
class TXiGroupe;
}  // namespace model::assessment
namespace model::schoollife {
class TXiInternetInfosDiverses;
class TXiMaitreDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetRelationActualitePublic {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationActualitePublic, Ident)

class TXiInternetRelationActualitePublic : public objectdb::TXiProvisoire<TypeInternetRelationActualitePublic> {
 public:
  TXiInternetRelationActualitePublic(model::assessment::TXiClasse* /*ATableClasse*/,
                                     model::assessment::TXiEleve* /*ATableEleve*/,
                                     model::assessment::TXiGroupe* /*ATableGroupe*/,
                                     model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                                     model::schoollife::TXiInternetInfosDiverses* /*ATableInternetInfosDiverses*/,
                                     model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                                     model::shared::TXiPersonnel* /*ATablePersonnel*/,
                                     model::shared::TXiProfesseur* /*ATableProfesseur*/,
                                     model::shared::TXiResponsable* /*ATableResponsable*/) {}
};

}  // namespace model::schoollife
