#pragma once
// The services base with the competence framework (paliers, pillars,
// elements, competences, sub-items), the students' pillar validations, the
// competence evaluations and every table of results over them, wired as the
// school base wires them; and small makers of their rows.
#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"

namespace model::assessment::essai {

class TBaseCompetences : public TBaseServices {
 public:
  TBaseCompetences();
  void InstancierTables() override;

  model::shared::TXiPalier* Paliers;
  model::shared::TXiPilierDeCompetence* Piliers;
  model::shared::TXiElementPilierDeCompetence* Elements;
  model::shared::TXiCompetence* Competences;
  model::shared::TXiSousItem* SousItems;
  TXiRelationElevePilierDeCompetence* ValidationsPilier;
  TXiRelationEleveElementPilier* ElevesElements;
  TXiRelationEleveCompetence* ElevesCompetences;
  TXiEvaluation* Evaluations;
  TXiRelationEvaluationSousItem* EvaluationsSousItems;
  TXiRelationEvaluationEleve* EvaluationsEleves;
  TXiRelationEleveSousItem* ElevesSousItems;
};

// Rows of the framework and of the students, each made as the data services
// make them (defaults, a fresh ident); 0 when an index refuses one.
struct TLignesCompetences {
  explicit TLignesCompetences(TBaseCompetences& ABase) : B(ABase) {}

  Cardinal Palier(const String& ACode);
  Cardinal Pilier(const String& ACode);
  Cardinal Element(Cardinal APilier, Cardinal APalier, Integer AOrdre);
  Cardinal Competence(Cardinal AElement, Integer AOrdre);
  // ACompetence may be 0.
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre);
  Cardinal Eleve(const String& ANom);
  // AService 0: the pillar row without a service.
  Cardinal Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0);
  Cardinal ResultatCompetence(Cardinal AEleve, Cardinal ACompetence, Cardinal AValidation,
                              TypeEvaluationCompetence AEvaluation);
  Cardinal ResultatSousItem(Cardinal AEleve, Cardinal ASousItem, Cardinal AValidation,
                            TypeEvaluationCompetence AEvaluation);

  TBaseCompetences& B;
  int FCompteur = 0;  // makes the unique texts
};

}  // namespace model::assessment::essai
