#pragma once
// The product's rights: internship rights by class, through the class's
// teaching team and main teachers, and competence rights by pillar. Fails
// closed like the teacher queries it builds on.
#include "model/assessment/TableVlq_Classe.h"
#include "model/queries/Requetes_Autorisation.h"
#include "model/queries/Requetes_Classe.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"

namespace model::queries {

class TRequetesVlqAutorisation : public TRequetesAutorisation {
 public:
  TRequetesVlqAutorisation(model::shared::TXiAutorisationPersonnel* AXiAutorisationPersonnel,
                           model::shared::TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                           model::shared::TXiPersonnel* AXiPersonnel, model::shared::TXiProfesseur* AXiProfesseur,
                           model::assessment::TXiClasse* AXiClasse, TRequetesClasse* ARequetesClasse,
                           model::shared::TXiPilierDeCompetence* AXiPilierDeCompetence)
      : TRequetesAutorisation(AXiAutorisationPersonnel, AXiAutorisationProfesseur, AXiPersonnel, AXiProfesseur),
        FXiClasse(AXiClasse),
        FRequetesClasse(ARequetesClasse),
        FXiPilierDeCompetence(AXiPilierDeCompetence) {}

  // Desktop rights: unrestricted entry, or entry for the classes whose team
  // holds the teacher, or for the classes he is a main teacher of.
  bool ProfesseurAutoriseAModifierStageDelaClasseNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroClasse);
  // Unrestricted consultation, or consultation of the classes whose team
  // holds the teacher.
  bool ProfesseurAutoriseAConsulterStageDelaClasseNumero(Cardinal ANumeroProfesseur, Cardinal ANumeroClasse);
  // The query of the pillar's kind, kinds tried in a fixed order (French,
  // modern language, mathematics, computer skills, humanities, civics,
  // autonomy, custom); false for 0 or a pillar of no kind.
  bool LeProfesseurAAccesALaCompetencePilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier);
  bool LeProfesseurPeutSaisirLaCompetencePilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier);

 private:
  using TRequeteProfesseur = bool (TRequetesAutorisation::*)(Cardinal);
  bool SelonLePilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier, bool APourSaisir);

  model::assessment::TXiClasse* FXiClasse;                        // not owned
  TRequetesClasse* FRequetesClasse;                               // not owned
  model::shared::TXiPilierDeCompetence* FXiPilierDeCompetence;    // not owned
};

}  // namespace model::queries
