#pragma once
// The teaching-services base with the competence framework the pillar
// validations point to (paliers, pillars), the students' validations, the
// classes' pillars and the brevet rows, wired as a base wires them.
#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace model::assessment::essai {

class TBaseValidations : public TBaseServices {
 public:
  TBaseValidations();
  void InstancierTables() override;

  model::shared::TXiPalier* Paliers;
  model::shared::TXiPilierDeCompetence* Piliers;
  TXiRelationClassePilierDeCompetence* ClassesPiliers;
  TXiRelationElevePilierDeCompetence* Validations;
  TXiInfosBrevetEleve* Brevets;
};

// Two classes (TLignesDeBase), three students, two language services.
class TFixtureValidations : public ::testing::Test, protected TLignesDeBase {
 protected:
  void SetUp() override;
  // A palier of code ACode, or of a code of its own.
  Cardinal Palier(const char16_t* ACode = nullptr);
  Cardinal Pilier(const char16_t* ACode, Integer AOrdre,
                  model::shared::TypeOrigineCreationPilier AOrigine = model::shared::TypeOrigineCreationPilier::OCPIL_Utilisateur);
  Cardinal Valider(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0,
                   TypeEvaluationCompetence AEvaluation = TypeEvaluationCompetence::TEC_NonRempli,
                   const char16_t* AObservation = u"");

  TBaseValidations base;
  std::vector<Cardinal> eleve, langue;

 private:
  Integer FPaliers = 0;
};

}  // namespace model::assessment::essai
