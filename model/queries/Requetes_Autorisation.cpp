#include "model/queries/Requetes_Autorisation.h"

#include <algorithm>
#include <array>

namespace model::queries {

using model::shared::TypeAutorisationProfesseur;
using O = TypeGenreOngletInternet;
using T = TypeAutorisationModeEnseignant;

bool TRequetesAutorisation::ProfilDuProfesseur(Cardinal ANumeroProfesseur, TypeAutorisationProfesseur& AProfil) const {
  if (ANumeroProfesseur == 0 || !FXiProfesseur || !FXiAutorisationProfesseur) return false;
  const model::shared::TypeProfesseur* p = FXiProfesseur->Lire(ANumeroProfesseur);
  return p && p->NumeroAutorisation != 0 && FXiAutorisationProfesseur->TryGet(p->NumeroAutorisation, AProfil);
}

// One right per line: the teacher's web block (I), his desktop block (E),
// or a profile's web block (P).
#define QUORVEL_DROIT_I(Operation, Expression) \
  bool TRequetesAutorisation::Operation(Cardinal N) { return Internet(N, [](const T& I) { return Expression; }); }
#define QUORVEL_DROIT_P(Operation, Expression)                          \
  bool TRequetesAutorisation::Operation(TNumeroProfil N) {              \
    return Profil(N, [](const T& P) { return Expression; });            \
  }

bool TRequetesAutorisation::ProfesseurAutoriseAAccederOngletStage(Cardinal ANumero) {
  return ModeEnseignant(ANumero, [](const T& E) {
    return E.AutStage.ConsulterStage || E.AutStage.AccesSession || E.AutStage.AccesEntreprise ||
           E.AutStage.AccesMaitreDeStage;
  });
}

QUORVEL_DROIT_I(ProfesseursAutoriseASaisir, I.SaisieNotes)
QUORVEL_DROIT_I(LeProfesseurAAccesAuxCompetences, I.AutCompetence.SaisirCompetences)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceLangueFrancaise,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier1)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceLVEA2,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirNiveauA2)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceMathEtCultureSc,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier3)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceB2I, I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier4)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceCultureHumaniste,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier5)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceSocialesEtCiviques,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier6)
QUORVEL_DROIT_I(LeProfesseurAAccesALaCompetenceAutonomieEtInitiative,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilier7)
QUORVEL_DROIT_I(LeProfesseurAAccesAuxCompetencesPiliersPersos,
                I.AutCompetence.SaisirCompetences&& I.AutCompetence.SaisirPilierPerso)
QUORVEL_DROIT_I(LeProfesseurPeutSaisirLesEvaluations, I.AutCompetence.SaisirEvaluations)
QUORVEL_DROIT_I(LeProfesseurPeutValiderLesItems, I.AutCompetence.ValiderItems)
QUORVEL_DROIT_I(LeProfesseurPeutValiderLesCompetences, I.AutCompetence.ValiderCompetences)
QUORVEL_DROIT_I(LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClasses, I.AutCahierDeTexte.ToutConsulter)
QUORVEL_DROIT_I(LeProfesseurPeutSaisirInfosPersonnelles, I.ModifierFicheProf)
QUORVEL_DROIT_I(LeProfesseurAutoriseAModifierCoefGeneral, I.ModifCoefGeneral)
QUORVEL_DROIT_I(LeProfesseurAutoriseAModifierParametersService, I.ModifierFicheService)
QUORVEL_DROIT_I(LeProfesseurAutoriseAUtiliserAssistantDeSaisie, I.AccesAssistantSaisie)
QUORVEL_DROIT_I(LeProfesseurAutoriseASaisirAbsencesOuvertes, I.AutAbsence.SaisieAbsenceOuverte)
QUORVEL_DROIT_I(LeProfesseurAutoriseASaisirAbsencesHorsDeSesCours, I.AutAbsence.SaisirAbsenceHorsDeSesCours)
QUORVEL_DROIT_I(LeProfesseurAutoriseASaisirSurGrille, !I.AutAbsence.SaisieSimplifiee)
QUORVEL_DROIT_I(LeProfesseurAutoriseASaisirExclusion, I.AutAbsence.SaisieExclusion)
QUORVEL_DROIT_I(LeProfesseurAutoriseASaisirAutrePunition, I.AutAbsence.SaisieAutrePunition)

bool TRequetesAutorisation::LeProfesseurPeutSaisirLesCompetences(Cardinal N) {
  return LeProfesseurPeutSaisirLesEvaluations(N) || LeProfesseurPeutValiderLesCompetences(N) ||
         LeProfesseurPeutValiderLesItems(N);
}

#define QUORVEL_SAISIE_PILIER(Saisie, Acces)                                          \
  bool TRequetesAutorisation::Saisie(Cardinal N) {                                  \
    return Acces(N) && LeProfesseurPeutSaisirLesCompetences(N);                      \
  }
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceLangueFrancaise, LeProfesseurAAccesALaCompetenceLangueFrancaise)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceLVEA2, LeProfesseurAAccesALaCompetenceLVEA2)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceMathEtCultureSc, LeProfesseurAAccesALaCompetenceMathEtCultureSc)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceB2I, LeProfesseurAAccesALaCompetenceB2I)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceCultureHumaniste,
                      LeProfesseurAAccesALaCompetenceCultureHumaniste)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceSocialesEtCiviques,
                      LeProfesseurAAccesALaCompetenceSocialesEtCiviques)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLaCompetenceAutonomieEtInitiative,
                      LeProfesseurAAccesALaCompetenceAutonomieEtInitiative)
QUORVEL_SAISIE_PILIER(LeProfesseurPeutSaisirLesCompetencesPiliersPersos, LeProfesseurAAccesAuxCompetencesPiliersPersos)
#undef QUORVEL_SAISIE_PILIER

QUORVEL_DROIT_P(LeProfesseurAAccesAuStageSurLeClientLeger, P.AutStage.ConsulterStage)
QUORVEL_DROIT_P(LeProfesseurAAccesAuStageDeToutesLesClassesSurLeClientLeger, !P.AutStage.LimiterConsultEleves)
QUORVEL_DROIT_P(LeProfesseurAAccesAuDossiersVieScolaireSurLeClientLeger, P.AccesDossierVieScolaire)
QUORVEL_DROIT_P(LeProfesseurAAccesAuSaisieCahierDeTextesSurLeClientLeger, P.AutCahierDeTexte.SaisieCahierDeTexte)
QUORVEL_DROIT_P(LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClassesSurLeClientLeger,
                P.AutCahierDeTexte.ToutConsulter)
QUORVEL_DROIT_P(LeProfesseurEstAutoriseASaisirAbsenceDuJourSurLeClientLeger, P.AutAbsence.AutoriserSaisie)
QUORVEL_DROIT_P(LeProfesseurAAccesAToutBulletinSurLeClientLeger, P.AccesToutBulletin)
QUORVEL_DROIT_P(LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger, P.AutProfPrincipal.SaisieAppGenerale)
QUORVEL_DROIT_P(LeProfesseurAAccesAuNotesEtDevoirsSurLeClientLeger, P.AccesNotesEtDevoirs)
QUORVEL_DROIT_P(LeProfesseurAAccesAuSaisieNotesSurLeClientLeger, P.SaisieNotes)
QUORVEL_DROIT_P(LeProfesseurAAccesAuxEvaluationsSurLeClientLeger, P.AutCompetence.SaisirEvaluations)
QUORVEL_DROIT_P(LeProfesseurAAccesAuxCompetencesSurLeClientLeger, P.AutCompetence.SaisirCompetences)
QUORVEL_DROIT_P(LeProfesseurAAccesALaCompetenceB2ISurLeClientLeger,
                P.AutCompetence.SaisirCompetences&& P.AutCompetence.SaisirPilier4)

#undef QUORVEL_DROIT_I
#undef QUORVEL_DROIT_P

namespace {

// The tabs a right governs, each with the right that opens it.
struct TOngletSoumis {
  O Onglet;
  bool (*Droit)(TRequetesAutorisation&, TNumeroProfil);
};
using R = TRequetesAutorisation;
constexpr std::array<TOngletSoumis, 12> kOngletsSoumis{{
    {O::Onglet_CahierDeTexte,
     [](R& r, TNumeroProfil p) {
       return r.LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClassesSurLeClientLeger(p) ||
              r.LeProfesseurAAccesAuSaisieCahierDeTextesSurLeClientLeger(p);
     }},
    {O::Onglet_Dossier, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuDossiersVieScolaireSurLeClientLeger(p); }},
    {O::Onglet_Saisie_Notes, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuNotesEtDevoirsSurLeClientLeger(p); }},
    {O::Onglet_Saisie_AppreciationsGenerales,
     [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuSaisieAppreciationsGeneralesSurLeClientLeger(p); }},
    {O::Onglet_Saisie_CahierDeTextes,
     [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuSaisieCahierDeTextesSurLeClientLeger(p); }},
    {O::Onglet_Saisie_Absences,
     [](R& r, TNumeroProfil p) { return r.LeProfesseurEstAutoriseASaisirAbsenceDuJourSurLeClientLeger(p); }},
    {O::Onglet_Saisie_AppreciationDeFinDeStage,
     [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuStageSurLeClientLeger(p); }},
    {O::Onglet_Competences, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuxCompetencesSurLeClientLeger(p); }},
    {O::Onglet_B2I_ParEleve, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesALaCompetenceB2ISurLeClientLeger(p); }},
    {O::Onglet_B2I_ParPilier, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesALaCompetenceB2ISurLeClientLeger(p); }},
    {O::Onglet_Evaluation, [](R& r, TNumeroProfil p) { return r.LeProfesseurAAccesAuxEvaluationsSurLeClientLeger(p); }},
    {O::Onglet_CahierDeTextesClasse,
     [](R& r, TNumeroProfil p) {
       return r.LeProfesseurEstAutoriseAConsulterToutLeCahierDeTextesDeSesClassesSurLeClientLeger(p);
     }},
}};

const TOngletSoumis* OngletSoumis(O AOnglet) {
  const auto it = std::find_if(kOngletsSoumis.begin(), kOngletsSoumis.end(),
                               [AOnglet](const TOngletSoumis& o) { return o.Onglet == AOnglet; });
  return it == kOngletsSoumis.end() ? nullptr : &*it;
}

}  // namespace

bool TRequetesAutorisation::LeProfesseurAAccesALOnglet(TNumeroProfil ANumeroProfil, TypeGenreOngletInternet AGenreOnglet) {
  const TOngletSoumis* o = OngletSoumis(AGenreOnglet);
  return !o || o->Droit(*this, ANumeroProfil);
}

bool TRequetesAutorisation::EstUnOngletSoumisAAutorisation(TypeGenreOngletInternet AGenreOnglet) {
  return OngletSoumis(AGenreOnglet) != nullptr;
}

}  // namespace model::queries
