#pragma once
// The walks' base: the services base with class and group memberships, the
// subjects' meta-subjects, the report-card models and the period links, and
// one school of two classes (6A on level N1, 6B on N2), three groups and
// twelve students, installed as the current base for each test.
#include <gtest/gtest.h>

#include "business/assessment/BaseVlqCourante.h"
#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/shared/TableQdr_EtiquetteCours.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/ContexteProcessus.h"

namespace business::assessment::essai {

using namespace model::assessment;
using model::assessment::essai::CreerAvecDefauts;
using model::shared::essai::Creer;

class TBaseParcours : public model::assessment::essai::TBaseServices {
 public:
  TBaseParcours();
  void InstancierTables() override;
  TBaseVlq Vue();

  model::shared::TXiMetaMatiere* MetaMatieres;
  TXiBulletin* Bulletins;
  TXiRelationClasseEleve* RelationsClasseEleve;
  TXiRelationGroupeEleve* RelationsGroupeEleve;
  TXiRelationPeriodeNotationService* PeriodesServices;
  TXiRelationPeriodeNotationClasse* PeriodesClasses;
  TXiRelationNiveauPeriodeNotation* NiveauxPeriodes;
  TXiCours* Cours;
  TXiRelationCoursRessource* CoursProfesseurs;
  TXiAnnulationCours* Annulations;
  TXiRelationCoursSubstitut* Substituts;
  TXiRelationMetaMatiereEleve* MetaMatieresEleves;
  model::schoollife::TXiMotifAbsenceRessource* MotifsAbsence;
  model::schoollife::TXiAbsenceRessource* AbsencesRessource;
  model::shared::TXiEtiquetteCours* EtiquettesCours;
  TXiRelationCoursEtiquette* CoursEtiquettes;
};

// Days of the year: the window of the whole year is [kDebut, kFin].
inline constexpr TDateTime kDebut = 46266;  // a first of September
inline constexpr TDateTime kFin = kDebut + 300;
inline TDateTime Jour(int ADecalage) { return kDebut + ADecalage; }

class FixtureParcours : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Classe(Cardinal AClasse, int AEleve, int ADe, int AA);
  void Groupe(int AGroupe, int AEleve, int ADe, int AA);
  Cardinal Matiere(const char16_t* ANom, Cardinal AMeta);

  TBaseParcours base;
  Cardinal niveau[2]{}, classeA = 0, classeB = 0, groupe[3]{}, eleve[12]{};
  Cardinal metaHDA = 0, maths = 0, histoireDesArts = 0, sousMatiere = 0, prof = 0;
  Cardinal sMathsA = 0, sHdaA = 0, sCalculA = 0, sMathsB = 0, sMathsG1 = 0, sMathsG1A = 0, sMathsG1B = 0,
           sCalculG1 = 0, sCalculG1A = 0, sCalculG1B = 0;
};

}  // namespace business::assessment::essai
