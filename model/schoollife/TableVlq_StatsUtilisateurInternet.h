#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiMaitreDeStage;
}  // namespace model::schoollife
namespace model::shared {
class TXiInspecteurPedagogique;
class TXiPersonnel;
class TXiProfesseur;
class TXiResponsable;
}  // namespace model::shared

namespace model::schoollife {

struct TypeStatsUtilisateurInternet {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeStatsUtilisateurInternet, Ident)

class TXiStatsUtilisateurInternet : public objectdb::TXiProvisoire<TypeStatsUtilisateurInternet> {
 public:
  TXiStatsUtilisateurInternet(model::assessment::TXiEleve* /*ATableEleve*/,
                              model::shared::TXiInspecteurPedagogique* /*ATableInspecteurPedagogique*/,
                              model::schoollife::TXiMaitreDeStage* /*ATableMaitreDeStage*/,
                              model::shared::TXiPersonnel* /*ATablePersonnel*/,
                              model::shared::TXiProfesseur* /*ATableProfesseur*/,
                              model::shared::TXiResponsable* /*ATableResponsable*/) {}
};

}  // namespace model::schoollife
