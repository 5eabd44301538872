#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiProgrammationPunition;
class TXiPunition;
}  // namespace model::schoollife
namespace model::shared {
class TXiFonctionPersonnel;
class TXiLieuDossier;
}  // namespace model::shared

namespace model::queries {

class TRequetesPunition;
class TRequetesVisuPersonnel;
class TRequetesVisuPlaces;
class TRequetesVisuProfesseur;

class TRequetesVisuPunition : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuPunition(model::schoollife::TXiPunition* /*ATablePunition*/,
                        model::schoollife::TXiProgrammationPunition* /*ATableProgrammationPunition*/,
                        model::shared::TXiFonctionPersonnel* /*ATableFonctionPersonnel*/,
                        model::shared::TXiLieuDossier* /*ATableLieuDossier*/,
                        model::queries::TRequetesPunition* /*ARequetesPunition*/,
                        model::queries::TRequetesVisuProfesseur* /*ARequetesVisuProfesseur*/,
                        model::queries::TRequetesVisuPersonnel* /*ARequetesVisuPersonnel*/,
                        model::queries::TRequetesVisuPlaces* /*ARequetesVisuPlaces*/) {}
};

}  // namespace model::queries
