#pragma once
// What a teacher may see and enter, from the rights profiles. Two families
// that must not be mixed up, so their numbers have distinct types:
// - teacher queries take a teacher's article number (Cardinal) and read the
//   profile the teacher row names;
// - web-client queries take a profile's number (TNumeroProfil) directly.
// Every answer fails closed: an unknown teacher, profile or pillar, and
// teacher 0, are refused. Teacher 0 is not "no restriction" here; web
// callers pass the session's teacher, and the session itself refuses a
// teacher of 0. Tabs that no right governs answer true: the callers still
// check the space and the session.
//
// Holds the tables it reads, owns none; main thread only.
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using model::shared::TypeAutorisationModeEnseignant;
using model::shared::TypeGenreOngletInternet;

// A rights profile's article number; never built from a teacher's.
struct TNumeroProfil {
  explicit constexpr TNumeroProfil(Cardinal ANumero) : Numero(ANumero) {}
  Cardinal Numero;
};

class TRequetesAutorisation : public objectdb::TRequetesXi {
 public:
  TRequetesAutorisation(model::shared::TXiAutorisationPersonnel* AXiAutorisationPersonnel,
                        model::shared::TXiAutorisationProfesseur* AXiAutorisationProfesseur,
                        model::shared::TXiPersonnel* AXiPersonnel, model::shared::TXiProfesseur* AXiProfesseur)
      : FXiAutorisationPersonnel(AXiAutorisationPersonnel),
        FXiAutorisationProfesseur(AXiAutorisationProfesseur),
        FXiPersonnel(AXiPersonnel),
        FXiProfesseur(AXiProfesseur) {}

  // --- teacher queries
  // Any of consultation, sessions, companies or tutors in the desktop rights.
  bool ProfesseurAutoriseAAccederOngletStage(Cardinal ANumero);
  bool ProfesseursAutoriseASaisir(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesAuxCompetences(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceLangueFrancaise(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceLVEA2(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceMathEtCultureSc(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceB2I(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceCultureHumaniste(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceSocialesEtCiviques(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesALaCompetenceAutonomieEtInitiative(Cardinal ANumeroProfesseur);
  bool LeProfesseurAAccesAuxCompetencesPiliersPersos(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLesEvaluations(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutValiderLesItems(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutValiderLesCompetences(Cardinal ANumeroProfesseur);
  // Evaluations, or validation of competences or items.
  bool LeProfesseurPeutSaisirLesCompetences(Cardinal ANumeroProfesseur);
  // Each: the access to the pillar and the entry of competences.
  bool LeProfesseurPeutSaisirLaCompetenceLangueFrancaise(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceLVEA2(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceMathEtCultureSc(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceB2I(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceCultureHumaniste(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceSocialesEtCiviques(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLaCompetenceAutonomieEtInitiative(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirLesCompetencesPiliersPersos(Cardinal ANumeroProfesseur);
  bool LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClasses(Cardinal ANumeroProfesseur);
  bool LeProfesseurPeutSaisirInfosPersonnelles(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseAModifierCoefGeneral(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseAModifierParametersService(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseAUtiliserAssistantDeSaisie(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseASaisirAbsencesOuvertes(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseASaisirAbsencesHorsDeSesCours(Cardinal ANumeroProfesseur);
  // Entry on the grid, that is without simplified entry; a teacher without
  // a profile may not enter at all, so he is refused this too.
  bool LeProfesseurAutoriseASaisirSurGrille(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseASaisirExclusion(Cardinal ANumeroProfesseur);
  bool LeProfesseurAutoriseASaisirAutrePunition(Cardinal ANumeroProfesseur);

  // --- web-client queries, on the profile's web rights; false for profile
  // 0 or a missing profile
  bool LeProfesseurAAccesAuStageSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuDossiersVieScolaireSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuSaisieCahierDeTextesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClassesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurEstAutoriseASaisirAbsenceDuJourSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAToutBulletinSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuNotesEtDevoirsSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuSaisieNotesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuxEvaluationsSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesAuxCompetencesSurLeClientLeger(TNumeroProfil ANumeroProfil);
  bool LeProfesseurAAccesALaCompetenceB2ISurLeClientLeger(TNumeroProfil ANumeroProfil);
  // The right of the tab's row in the tab table; true for a tab no right governs.
  bool LeProfesseurAAccesALOnglet(TNumeroProfil ANumeroProfil, TypeGenreOngletInternet AGenreOnglet);
  // Whether a right governs the tab.
  static bool EstUnOngletSoumisAAutorisation(TypeGenreOngletInternet AGenreOnglet);

 protected:
  // The profile the teacher row names; false for teacher 0, a missing
  // teacher or a missing profile.
  bool ProfilDuProfesseur(Cardinal ANumeroProfesseur, model::shared::TypeAutorisationProfesseur& AProfil) const;
  // A test of the web block (I.) or of the desktop block (E.) of the
  // teacher's profile; false without a profile.
  template <class P>
  bool Internet(Cardinal ANumeroProfesseur, P APredicat) const {
    model::shared::TypeAutorisationProfesseur p;
    return ProfilDuProfesseur(ANumeroProfesseur, p) && APredicat(p.AutInternet);
  }
  template <class P>
  bool ModeEnseignant(Cardinal ANumeroProfesseur, P APredicat) const {
    model::shared::TypeAutorisationProfesseur p;
    return ProfilDuProfesseur(ANumeroProfesseur, p) && APredicat(p.AutModeEnseignant);
  }
  // The same on the web block of a profile given by number.
  template <class P>
  bool Profil(TNumeroProfil ANumeroProfil, P APredicat) const {
    model::shared::TypeAutorisationProfesseur p;
    return ANumeroProfil.Numero != 0 && FXiAutorisationProfesseur &&
           FXiAutorisationProfesseur->TryGet(ANumeroProfil.Numero, p) && APredicat(p.AutInternet);
  }

  model::shared::TXiAutorisationPersonnel* FXiAutorisationPersonnel;    // not owned
  model::shared::TXiAutorisationProfesseur* FXiAutorisationProfesseur;  // not owned
  model::shared::TXiPersonnel* FXiPersonnel;                            // not owned
  model::shared::TXiProfesseur* FXiProfesseur;                          // not owned
};

}  // namespace model::queries
