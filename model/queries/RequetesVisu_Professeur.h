#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiDiscipline;
class TXiGrade;
class TXiModaliteAffectation;
class TXiModaliteService;
class TXiProfesseur;
}  // namespace model::shared

namespace model::queries {

class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuInspecteurPedagogique;

class TRequetesVisuProfesseur : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesVisuProfesseur(model::shared::TXiProfesseur* /*ATableProfesseur*/,
                          model::shared::TXiDiscipline* /*ATableDiscipline*/,
                          model::shared::TXiGrade* /*ATableGrade*/,
                          model::shared::TXiModaliteService* /*ATableModaliteService*/,
                          model::shared::TXiModaliteAffectation* /*ATableModaliteAffectation*/,
                          model::queries::TRequetesVisuCoordonnees* /*ARequetesVisuCoordonnees*/,
                          model::queries::TRequetesVisuCivilite* /*ARequetesVisuCivilite*/,
                          model::queries::TRequetesVisuInspecteurPedagogique* /*ARequetesVisuInspecteurPedagogique*/) {}
};

}  // namespace model::queries
