#pragma once
// Competence evaluations (a dated assessment of items within a teaching
// service) and the students' results in them, as pages show them. Every
// text starts empty: 0 or a missing row gives the empty text. Holds the
// tables and queries it reads, owns none.
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::String;
using core::StringView;

class TRequetesServiceNotation;
class TRequetesVisuCompetence;
class TRequetesVisuProfesseur;

class TRequetesVisuEvaluation : public objectdb::TRequetesXi {
 public:
  TRequetesVisuEvaluation(model::assessment::TXiEvaluation* AXiEvaluation,
                          model::assessment::TXiRelationEvaluationEleve* AXiRelationEvaluationEleve,
                          model::assessment::TXiService* AXiService, model::shared::TXiProfesseur* AXiProfesseur,
                          model::shared::TXiMatiere* AXiMatiere, TRequetesVisuProfesseur* ARequetesVisuProfesseur,
                          TRequetesServiceNotation* ARequetesServiceNotation,
                          TRequetesVisuCompetence* ARequetesVisuCompetence)
      : FXiEvaluation(AXiEvaluation),
        FXiRelationEvaluationEleve(AXiRelationEvaluationEleve),
        FXiService(AXiService),
        FXiProfesseur(AXiProfesseur),
        FXiMatiere(AXiMatiere),
        FRequetesVisuProfesseur(ARequetesVisuProfesseur),
        FRequetesServiceNotation(ARequetesServiceNotation),
        FRequetesVisuCompetence(ARequetesVisuCompetence) {}

  // With ASupprimerRC every CR LF pair becomes one blank.
  String StrLibelleDEvaluation(Cardinal ANumero, bool ASupprimerRC) const;
  String StrDescriptifDEvaluation(Cardinal ANumero, bool ASupprimerRC) const;
  // "subject - Name F., Name F.", both parts possibly empty.
  String StrLibelleServiceDEvaluation(Cardinal ANumeroEvaluation);
  // "dd/mm/yy - <service label> - <label>", the date even when 0.
  String StrLibelleCompletDEvaluation(Cardinal ANumeroEvaluation, bool ASupprimerRC);
  // Empty when the date is 0 or less; "dd/mm/yy" for an empty AFormatDate.
  String StrDateDEvaluation(Cardinal ANumero, StringView AFormatDate) const;

  // One student's result (a result row).
  String StrEvaluationDeRelationEvaluationEleve(Cardinal ANumero, bool AAvecValeurPourNonRempli) const;
  String StrDateDeRelationEvaluationEleve(Cardinal ANumero, StringView AFormatDate) const;
  String StrObservationDeRelationEvaluationEleve(Cardinal ANumero, bool ASupprimerRC) const;
  // Empty without any result; else the number acquired, "0" included.
  String StrNbAcquisRelationsEvaluationEleveDEvaluation(Cardinal ANumeroEvaluation) const;

 private:
  model::assessment::TXiEvaluation* FXiEvaluation;                            // not owned
  model::assessment::TXiRelationEvaluationEleve* FXiRelationEvaluationEleve;  // not owned
  model::assessment::TXiService* FXiService;                                  // not owned
  model::shared::TXiProfesseur* FXiProfesseur;                                // not owned
  model::shared::TXiMatiere* FXiMatiere;                                      // not owned
  TRequetesVisuProfesseur* FRequetesVisuProfesseur;                           // not owned
  TRequetesServiceNotation* FRequetesServiceNotation;                         // not owned
  TRequetesVisuCompetence* FRequetesVisuCompetence;                           // not owned
};

}  // namespace model::queries
