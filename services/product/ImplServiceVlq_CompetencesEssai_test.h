#pragma once
// A product base with the competence evaluation and validation services,
// the brevet service, the school year from 1 September 2025, a manual clock,
// and the framework's rows put in by hand: an A2 pillar and an ordinary
// one, a stage, elements, competences and sub-items; classes, groups,
// students and teaching services (tests and benchmarks).
#include <gtest/gtest.h>

#include <memory>

#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_Service.h"
#include "platform/Horloge.h"
#include "services/product/ServicesVlqEssai_test.h"

namespace services::product::essai {

namespace as = model::assessment;
using TE = as::TypeEvaluationCompetence;

// A result value as the contracts name it.
inline model::contracts::TypeEvaluationCompetence Contrat(TE AValeur) {
  return static_cast<model::contracts::TypeEvaluationCompetence>(AValeur);
}

// The competence tables the competence services' proxies name (beside the
// students' and the groups'), stored in the toy base.
void PersisterTablesCompetences(TCoteVlq& C);
// Those, the students' and the groups'.
void PersisterTablesCoteCompetences(TCoteVlq& C);

class TEssaiCompetences {
 public:
  static constexpr core::TDateTime kRentree = 45901;  // 1 September 2025
  static constexpr core::TDateTime kAujourdhui = 45950.75;

  TEssaiCompetences();
  ~TEssaiCompetences();
  TEssaiCompetences(const TEssaiCompetences&) = delete;
  TEssaiCompetences& operator=(const TEssaiCompetences&) = delete;

  Cardinal Eleve(const String& ANom);
  Cardinal Classe(const String& ANom);
  Cardinal Groupe(const String& ANom);
  Cardinal Membre(Cardinal AClasse, Cardinal AEleve, core::TDateTime ADebut = kRentree, core::TDateTime AFin = kRentree + 364);
  Cardinal MembreGroupe(Cardinal AGroupe, Cardinal AEleve, core::TDateTime ADebut = kRentree,
                        core::TDateTime AFin = kRentree + 364);
  Cardinal Matiere(const String& ALibelle, bool ALVE = false);
  Cardinal Service(Cardinal AClasse, Cardinal AGroupe, Cardinal AMatiere);
  Cardinal Pilier(const String& ACode);
  Cardinal Palier(const String& ACode);
  Cardinal Element(Cardinal APilier, Cardinal APalier);
  Cardinal Competence(Cardinal AElement);
  Cardinal SousItem(Cardinal ACompetence);
  Cardinal Evaluation(Cardinal AService, core::TDateTime ADate, bool AAcquise);
  Cardinal Validation(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService = 0);
  Cardinal Brevet(Cardinal AEleve, Cardinal AValidation);

  model::queries::TBaseXiVlq& B() { return *C.Base; }
  // Every row of the competence tables, in a comparable text.
  std::string Instantane();

  TCoteVlq C;
  platform::HorlogeManuelle* Horloge = nullptr;
  Cardinal PilierA2 = 0, PilierMaths = 0, PalierCollege = 0, PalierAutre = 0;

 private:
  Cardinal FRangs = 0;
};

}  // namespace services::product::essai
