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
class TXiInspecteurPedagogique;
class TXiInternetEvenement;
class TXiPersonnel;
class TXiProfesseur;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetRelationEvenementPublic {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetRelationEvenementPublic, Ident)

class TXiInternetRelationEvenementPublic : public objectdb::TXiProvisoire<TypeInternetRelationEvenementPublic> {
 public:
  TXiInternetRelationEvenementPublic(model::assessment::TXiClasse* /*ATableClasse*/,
                                     model::assessment::TXiGroupe* /*ATableGroupe*/,
                                     model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                                     model::shared::TXiInternetEvenement* /*ATableInternetEvenement*/,
                                     model::shared::TXiPersonnel* /*ATablePersonnel*/,
                                     model::shared::TXiProfesseur* /*ATableProfesseur*/) {}
};

}  // namespace model::schoollife
