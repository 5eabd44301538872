#include "model/queries/Requetes_VlqAutorisation.h"

namespace model::queries {

using model::shared::TypeAutorisationProfesseur;
using R = TRequetesAutorisation;

bool TRequetesVlqAutorisation::ProfesseurAutoriseAModifierStageDelaClasseNumero(Cardinal ANumeroProfesseur,
                                                                                 Cardinal ANumeroClasse) {
  TypeAutorisationProfesseur p;
  if (!ProfilDuProfesseur(ANumeroProfesseur, p)) return false;
  const auto& stage = p.AutModeEnseignant.AutStage;
  if (stage.SaisieStage && !stage.LimiterSaisieEleves && !stage.LimiterSaisieClasse) return true;
  if (stage.LimiterSaisieEleves && FRequetesClasse &&
      FRequetesClasse->EstDansLEquipePedagogiqueDeLaClasse(ANumeroClasse, ANumeroProfesseur))
    return true;
  return stage.LimiterSaisieClasse && FXiClasse && FXiClasse->EstProfPrincipalDeLaClasse(ANumeroClasse, ANumeroProfesseur);
}

bool TRequetesVlqAutorisation::ProfesseurAutoriseAConsulterStageDelaClasseNumero(Cardinal ANumeroProfesseur,
                                                                                  Cardinal ANumeroClasse) {
  TypeAutorisationProfesseur p;
  if (!ProfilDuProfesseur(ANumeroProfesseur, p)) return false;
  const auto& stage = p.AutModeEnseignant.AutStage;
  if (stage.ConsulterStage && !stage.LimiterConsultEleves) return true;
  return stage.LimiterConsultEleves && FRequetesClasse &&
         FRequetesClasse->EstDansLEquipePedagogiqueDeLaClasse(ANumeroClasse, ANumeroProfesseur);
}

bool TRequetesVlqAutorisation::SelonLePilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier, bool APourSaisir) {
  if (ANumeroProfesseur == 0 || ANumeroPilier == 0 || !FXiPilierDeCompetence) return false;
  using P = model::shared::TXiPilierDeCompetence;
  struct TGenrePilier {
    bool (P::*Test)(Cardinal);
    TRequeteProfesseur Acces;
    TRequeteProfesseur Saisie;
  };
  // The kinds in the order they are tried: a custom pillar coded like a
  // built-in one answers by the built-in rule.
  static const TGenrePilier kGenres[] = {
      {&P::LePilierDeCompetenceEstLangueFrancaise, &R::LeProfesseurAAccesALaCompetenceLangueFrancaise,
       &R::LeProfesseurPeutSaisirLaCompetenceLangueFrancaise},
      {&P::LePilierDeCompetenceEstLVEA2, &R::LeProfesseurAAccesALaCompetenceLVEA2,
       &R::LeProfesseurPeutSaisirLaCompetenceLVEA2},
      {&P::LePilierDeCompetenceEstMathEtCultureSc, &R::LeProfesseurAAccesALaCompetenceMathEtCultureSc,
       &R::LeProfesseurPeutSaisirLaCompetenceMathEtCultureSc},
      {&P::LePilierDeCompetenceEstB2I, &R::LeProfesseurAAccesALaCompetenceB2I,
       &R::LeProfesseurPeutSaisirLaCompetenceB2I},
      {&P::LePilierDeCompetenceEstCultureHumaniste, &R::LeProfesseurAAccesALaCompetenceCultureHumaniste,
       &R::LeProfesseurPeutSaisirLaCompetenceCultureHumaniste},
      {&P::LePilierDeCompetenceEstSocialesEtCiviques, &R::LeProfesseurAAccesALaCompetenceSocialesEtCiviques,
       &R::LeProfesseurPeutSaisirLaCompetenceSocialesEtCiviques},
      {&P::LePilierDeCompetenceEstAutonomieEtInitiative, &R::LeProfesseurAAccesALaCompetenceAutonomieEtInitiative,
       &R::LeProfesseurPeutSaisirLaCompetenceAutonomieEtInitiative},
  };
  for (const TGenrePilier& g : kGenres)
    if ((FXiPilierDeCompetence->*g.Test)(ANumeroPilier)) return (this->*(APourSaisir ? g.Saisie : g.Acces))(ANumeroProfesseur);
  if (FXiPilierDeCompetence->LePilierDeCompetenceEstUnPilierPerso(ANumeroPilier))
    return APourSaisir ? LeProfesseurPeutSaisirLesCompetencesPiliersPersos(ANumeroProfesseur)
                       : LeProfesseurAAccesAuxCompetencesPiliersPersos(ANumeroProfesseur);
  return false;
}

bool TRequetesVlqAutorisation::LeProfesseurAAccesALaCompetencePilier(Cardinal ANumeroProfesseur, Cardinal ANumeroPilier) {
  return SelonLePilier(ANumeroProfesseur, ANumeroPilier, false);
}

bool TRequetesVlqAutorisation::LeProfesseurPeutSaisirLaCompetencePilier(Cardinal ANumeroProfesseur,
                                                                        Cardinal ANumeroPilier) {
  return SelonLePilier(ANumeroProfesseur, ANumeroPilier, true);
}

}  // namespace model::queries
