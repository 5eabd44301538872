#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read and owns it; its questions come with that work.
#include "objectdb/BaseXi.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiClasse;
class TXiEvaluation;
class TXiGroupe;
class TXiInfosBrevetEleve;
class TXiRelationClassePilierDeCompetence;
class TXiRelationElevePilierDeCompetence;
class TXiRelationEvaluationSousItem;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiCompetence;
class TXiElementPilierDeCompetence;
class TXiMetaMatiere;
class TXiNiveau;
class TXiPalier;
class TXiPilierDeCompetence;
class TXiRelationPalierPilierDeCompetence;
class TXiSousItem;
}  // namespace model::shared

namespace model::queries {

class TRequetesClasse;
class TRequetesEleve;
class TRequetesGroupe;
class TRequetesServiceNotation;
class TRequetesVlqAutorisation;

class TRequetesCompetence : public objectdb::TRequetesXi, public objectdb::TMarqueProvisoire {
 public:
  TRequetesCompetence(model::shared::TXiPalier* /*ATablePalier*/,
                      model::shared::TXiPilierDeCompetence* /*ATablePilierDeCompetence*/,
                      model::shared::TXiRelationPalierPilierDeCompetence* /*ATableRelationPalierPilierDeCompetence*/,
                      model::shared::TXiElementPilierDeCompetence* /*ATableElementPilierDeCompetence*/,
                      model::shared::TXiCompetence* /*ATableCompetence*/,
                      model::shared::TXiSousItem* /*ATableSousItem*/,
                      model::assessment::TXiClasse* /*ATableClasse*/,
                      model::assessment::TXiGroupe* /*ATableGroupe*/,
                      model::shared::TXiNiveau* /*ATableNiveau*/,
                      model::queries::TRequetesEleve* /*ARequetesEleve*/,
                      model::queries::TRequetesClasse* /*ARequetesClasse*/,
                      model::queries::TRequetesGroupe* /*ARequetesGroupe*/,
                      model::assessment::TXiRelationClassePilierDeCompetence* /*ATableRelationClassePilierDeCompetence*/,
                      model::assessment::TXiRelationElevePilierDeCompetence* /*ATableRelationElevePilierDeCompetence*/,
                      model::assessment::TXiEvaluation* /*ATableEvaluation*/,
                      model::assessment::TXiRelationEvaluationSousItem* /*ATableRelationEvaluationSousItem*/,
                      model::assessment::TXiService* /*ATableService*/,
                      model::queries::TRequetesServiceNotation* /*ARequetesServiceNotation*/,
                      model::shared::TXiMetaMatiere* /*ATableMetaMatiere*/,
                      model::queries::TRequetesVlqAutorisation* /*ARequetesAutorisation*/,
                      model::assessment::TXiInfosBrevetEleve* /*ATableInfosBrevetEleve*/) {}
};

}  // namespace model::queries
