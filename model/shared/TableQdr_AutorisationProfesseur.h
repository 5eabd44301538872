#pragma once
// Teachers' rights profiles: what a teacher may do in the single-teacher
// edition, in the desktop client's teacher mode and in the web space, one
// flag (or count) a right. The teacher table hands the record out whole or
// cleared and reads none of its fields. Profile 1 is built in.
#include <vector>

#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

struct TypeAutorisationProfPrincipal {
  bool SaisieAppGenerale = false;
  bool ModifAppAutresProfs = false;
  bool ModifPhotoEleve = false;
  bool ImpressionBulletin = false;
  bool SaisieOrientation = false;
  bool ModifierMaquetteReleve = false;
  bool AccesModeConseilDeClasse = false;
  friend bool operator==(const TypeAutorisationProfPrincipal&, const TypeAutorisationProfPrincipal&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationProfPrincipal, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)

struct TypeAutorisationAbsence {
  bool AccederToutesAbsences = false;
  bool AccederAbsencesSemaineEnCours = false;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  bool AutoriserSaisie = false;
  Cardinal SaisieNbJoursAvant = 0;
  bool AccederStatistiqueParClasse = false;
  bool SaisirAbsenceHorsDeSesCours = false;
  bool SaisieAbsenceOuverte = false;
  bool SaisieSimplifiee = false;
  bool SaisieExclusion = false;
  bool SaisieAutrePunition = false;
  bool SaisieAbsenceDemiPension = false;
  friend bool operator==(const TypeAutorisationAbsence&, const TypeAutorisationAbsence&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationAbsence, AccederToutesAbsences, AccederAbsencesSemaineEnCours, NbSemainesAvant, NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant, AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension)

struct TypeAutorisationPunition {
  bool AccesPunitions = false;
  bool SaisiePunitions = false;
  bool CreerMotif = false;
  bool AccesStatsPunitions = false;
  friend bool operator==(const TypeAutorisationPunition&, const TypeAutorisationPunition&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationPunition, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)

struct TypeAutorisationSanction {
  bool AccesSanctions = false;
  bool SaisieSanctions = false;
  bool AccesStatsSanctions = false;
  friend bool operator==(const TypeAutorisationSanction&, const TypeAutorisationSanction&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationSanction, AccesSanctions, SaisieSanctions, AccesStatsSanctions)

struct TypeAutorisationCahierDeTexte {
  bool SaisieCahierDeTexte = false;
  bool ToutConsulter = false;
  bool JoindreDocument = false;
  Integer TailleMaxDocJoint = 0;
  friend bool operator==(const TypeAutorisationCahierDeTexte&, const TypeAutorisationCahierDeTexte&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationCahierDeTexte, SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint)

struct TypeAutorisationNet {
  bool AccesLoginEleve = false;
  bool AccesActualites = false;
  bool SaisirActualites = false;
  bool SaisirFournituresScolaires = false;
  friend bool operator==(const TypeAutorisationNet&, const TypeAutorisationNet&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationNet, AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires)

struct TypeAutorisationCompetence {
  bool SaisirCompetences = false;
  bool SaisirPilier1 = false;
  bool SaisirNiveauA2 = false;
  bool SaisirPilier3 = false;
  bool SaisirPilier4 = false;
  bool SaisirPilier5 = false;
  bool SaisirPilier6 = false;
  bool SaisirPilier7 = false;
  bool SaisirPilierPerso = false;
  bool CreerGrille = false;
  bool ModifierGrille = false;
  bool SaisirEvaluations = false;
  bool ValiderItems = false;
  bool ValiderCompetences = false;
  bool AccesRecapitulatif = false;
  bool Competence1 = false;
  bool Competence2 = false;
  bool Competence3 = false;
  friend bool operator==(const TypeAutorisationCompetence&, const TypeAutorisationCompetence&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationCompetence, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, CreerGrille, ModifierGrille, SaisirEvaluations, ValiderItems, ValiderCompetences, AccesRecapitulatif, Competence1, Competence2, Competence3)

struct TypeAutorisationStage {
  bool ConsulterStage = false;
  bool LimiterConsultEleves = false;
  bool LimiterConsultClasse = false;
  bool SaisieStage = false;
  bool LimiterSaisieEleves = false;
  bool LimiterSaisieClasse = false;
  bool AccesOffreDeStage = false;
  bool SaisieOffreDeStage = false;
  bool AccesSession = false;
  bool SaisieSession = false;
  bool AccesEntreprise = false;
  bool SaisieEntreprise = false;
  bool AccesMaitreDeStage = false;
  bool SaisieMaitreDeStage = false;
  bool SaisieSuivi = false;
  bool PublipostageConvention = false;
  bool PublipostageAbsence = false;
  friend bool operator==(const TypeAutorisationStage&, const TypeAutorisationStage&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationStage, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage, LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi, PublipostageConvention, PublipostageAbsence)

struct TypeAutorisationBrisquet {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesOrientation = false;
  bool AccesHistorique = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  bool SaisirNiveauA2 = false;
  bool SaisirB2i = false;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  friend bool operator==(const TypeAutorisationBrisquet&, const TypeAutorisationBrisquet&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationBrisquet, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique, AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal)

struct TypeAutorisationModeEnseignant {
  bool SaisieNotes = false;
  bool CreationSousService = false;
  bool AccesServiceAutreProfs = false;
  bool MasquerAppreciation = false;
  bool AccesOrientation = false;
  bool AccesDossierEleve = false;
  bool AccesStage = false;
  bool AccesFicheInfirmerie = false;
  bool AccesDossierVieScolaire = false;
  bool AccesPhotoEleve = false;
  bool AccesHistorique = false;
  bool AccesToutBulletin = false;
  bool AccesAgenda = false;
  bool AccesMenu = false;
  bool AccesAssistantSaisie = false;
  bool AccesCorrecteurOrthographique = false;
  TypeAutorisationAbsence AutAbsence;
  TypeAutorisationPunition AutPunition;
  TypeAutorisationSanction AutSanction;
  TypeAutorisationCahierDeTexte AutCahierDeTexte;
  TypeAutorisationProfPrincipal AutProfPrincipal;
  bool ImportBrisquet = false;
  bool DeciderReceptionMailParents = false;
  TypeAutorisationNet AutNet;
  bool AccesNotesEtDevoirs = false;
  bool ModifierFicheService = false;
  bool ModifCoefGeneral = false;
  bool AccesTrombinoProf = false;
  bool AccesEmploiDuTemps = false;
  bool AccesFicheResponsables = false;
  TypeAutorisationCompetence AutCompetence;
  TypeAutorisationStage AutStage;
  bool AccesExportICAL = false;
  bool ModifierFicheProf = false;
  friend bool operator==(const TypeAutorisationModeEnseignant&, const TypeAutorisationModeEnseignant&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignant, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportBrisquet, DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL, ModifierFicheProf)
enum class TypeOrigineCreationAutorisationProfesseur : Byte { OCAPr_Utilisateur, OCAPr_Pre_Profil1, OCAPr_Pre_Profil2 };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationAutorisationProfesseur, OCAPr_Utilisateur, OCAPr_Pre_Profil1,
                     OCAPr_Pre_Profil2)

struct TypeAutorisationProfesseur {
  Cardinal Ident = 0;
  TypeOrigineCreationAutorisationProfesseur OrigineCreation =
      TypeOrigineCreationAutorisationProfesseur::OCAPr_Utilisateur;
  String Libelle;
  TypeAutorisationBrisquet AutBrisquet;
  TypeAutorisationModeEnseignant AutModeEnseignant;
  TypeAutorisationModeEnseignant AutInternet;
  std::vector<Byte> AutVad;  // the timetabling product's rights, carried as they are
  friend bool operator==(const TypeAutorisationProfesseur&, const TypeAutorisationProfesseur&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationProfesseur, Ident, OrigineCreation, Libelle, AutBrisquet, AutModeEnseignant,
                       AutInternet, AutVad)

class TXiAutorisationProfesseur_Base : public TXiListeAvecOrigine<TypeAutorisationProfesseur> {};

class TXiAutorisationProfesseur : public TAvecArticlesPreExistants<TXiAutorisationProfesseur_Base> {
 public:
  // The built-in profile 1; 0 when the table has none.
  Cardinal NumeroArticleProfil1() {
    return NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationAutorisationProfesseur::OCAPr_Pre_Profil1);
  }
  Cardinal NumeroProfil1() { return NumeroArticleProfil1(); }
  static void InitAutorisationCompetence(TypeAutorisationCompetence& AAutorisation) { AAutorisation = {}; }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAutorisationProfesseur);
