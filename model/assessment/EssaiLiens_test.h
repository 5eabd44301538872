#pragma once
// The services base with the tables the period, student, group, subject and
// exam links point to, and the sixteen link tables, wired as a base wires
// them, and the class–programme links. Tables the links do not need stay
// out (their references unchecked).
#include "model/assessment/EssaiServices_test.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"

namespace model::assessment::essai {

class TBaseLiens : public TBaseServices {
 public:
  TBaseLiens();
  void InstancierTables() override;

  TXiBulletin* Bulletins;
  TXiMention* Mentions;
  model::shared::TXiMetaMatiere* MetaMatieres;
  model::shared::TXiDiscipline* Disciplines;
  model::shared::TXiInspecteurPedagogique* Inspecteurs;
  model::shared::TXiEtablissement* Etablissements;
  model::shared::TXiLV1* LV1;
  model::shared::TXiLienParente* LiensParente;
  model::shared::TXiResponsable* Responsables;

  TXiRelationPeriodeNotationService* PeriodesServices;
  TXiRelationPeriodeNotationClasse* PeriodesClasses;
  TXiRelationPeriodeNotationEleve* PeriodesEleves;
  TXiRelationNiveauPeriodeNotation* NiveauxPeriodes;
  TXiRelationEleveResponsable* ElevesResponsables;
  TXiRelationEleveService* ElevesServices;
  TXiTelephoneEleve* Telephones;
  TXiRelationGroupeClasse* GroupesClasses;
  TXiRelationInspecteurDiscipline* InspecteursDisciplines;
  TXiRelationEtablissementLV1* EtablissementsLV1;
  TXiRelationGroupeEleve* GroupesEleves;
  TXiRelationMatiereEleve* MatieresEleves;
  TXiRelationMetaMatiereEleve* MetaMatieresEleves;
  TXiRelationNiveauMetaMatiere* NiveauxMetaMatieres;
  TXiRelationProfMetaMatiere* ProfsMetaMatieres;
  TXiRelationExamenScolaireMetaMatiere* ExamensMetaMatieres;
  TXiRelationClasseMEF* ClassesMEF;
};

// A base with a few rows in each referenced table, two or three of each.
class TFixtureLiens : public ::testing::Test, protected TLignesDeBase {
 protected:
  void SetUp() override;
  // The standard report-card model, as the initial-row step declares it.
  Cardinal DeclarerBulletinStandard();

  TBaseLiens base;
  std::vector<Cardinal> eleve, periode, niveau, metaMatiere, examen, responsable;
  Cardinal mention = 0;
  Cardinal lienParente = 0;
};

}  // namespace model::assessment::essai
