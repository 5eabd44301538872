#pragma once
// The punishments' test base with the internship tables as the product
// base wires them, over the shared lists they name; helpers make a company,
// a tutor, a kind, a session and an internship with the fields a test names.
#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"

namespace model::schoollife::essai {

class TBaseStages : public TBasePunitions {
 public:
  TBaseStages();
  void InstancierTables() override;

  Cardinal Entreprise(const String& ARaisonSociale);
  Cardinal MaitreDeStage(Cardinal AEntreprise, const String& ANom, const String& APrenoms = u"");
  Cardinal TypeDeStage(const String& ALibelle);
  Cardinal Session(Cardinal AType, const String& ALibelle);
  Cardinal Sujet(const String& ALibelle);
  // An internship of the student in the company, with the caller's fields.
  template <class F>
  Cardinal Stage(Cardinal AEleve, Cardinal AEntreprise, F ARemplir) {
    PreparerStages();
    return CreerAvecDefauts(*Stages, [&](TypeStage& s) {
      s.NumeroEleve = AEleve;
      s.NumeroEntreprise = AEntreprise;
      s.NumeroSessionDeStage = SessionParDefaut;
      s.NumeroSujetDeStage = SujetParDefaut;
      ARemplir(s);
    });
  }

  model::shared::TXiCivilite* Civilites;
  model::shared::TXiPays* Pays;
  model::shared::TXiDomaineProfessionnel* Domaines;
  model::shared::TXiFonctionEntreprise* Fonctions;
  model::shared::TXiSujetDeStage* Sujets;
  TXiEntreprise* Entreprises;
  TXiMaitreDeStage* MaitresDeStage;
  TXiSecteurDActivite* Secteurs;
  TXiTypeDeStage* TypesDeStage;
  TXiSessionDeStage* Sessions;
  TXiRelationSessionDeStageClasse* SessionsClasses;
  TXiOffreDeStage* Offres;
  TXiStage* Stages;
  TXiRelationStageMaitreDeStage* StagesMaitres;
  TXiRelationStageProfesseur* StagesProfesseurs;
  TXiSuiviStage* Suivis;
  // Made on first use of Stage: a kind, a session of it and a subject.
  Cardinal SessionParDefaut = 0, SujetParDefaut = 0;
  void PreparerStages();
};

}  // namespace model::schoollife::essai
