#pragma once
// The older layouts of the teachers' rights profiles and the conversions of
// their rights records. This product's four are raw records (an ANSI label
// before 11.0.0, a UTF-16 one before 12.0.0; aligned records but the last,
// which is packed), their flags kept as the stored bytes (any byte but 0
// is true); they carry no origin, which the label names ("Profil 1",
// "Profil 2"), nor timetabling rights, which take the default block. The
// timetabling product's layout before 17 travels field by field like the
// current one, with its own competence and internship records.
#include "formats/shared/NetTableQdr_AutorisationProfesseur.h"

namespace formats::shared {

using core::Byte;

#pragma pack(push, 1)
// The 16 flags from SaisieNotes to AccesCorrecteurOrthographique that the
// mode records from 10.0.1 on begin with.
#define QUORVEL_ACCES_GENERAUX_                                                                         \
  Byte SaisieNotes = 0, CreationSousService = 0, AccesServiceAutreProfs = 0, MasquerAppreciation = 0; \
  Byte AccesOrientation = 0, AccesDossierEleve = 0, AccesStage = 0, AccesFicheInfirmerie = 0;         \
  Byte AccesDossierVieScolaire = 0, AccesPhotoEleve = 0, AccesHistorique = 0, AccesToutBulletin = 0;  \
  Byte AccesAgenda = 0, AccesMenu = 0, AccesAssistantSaisie = 0, AccesCorrecteurOrthographique = 0;
#define QUORVEL_CHAMPS_ACCES_GENERAUX_                                                                          \
  SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation, AccesOrientation,            \
      AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,           \
      AccesHistorique, AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique
// ---- records shared by this product's layouts ----

struct TypeAutorisationProfPrincipalAncienne {
  Byte SaisieAppGenerale = 0, ModifAppAutresProfs = 0, ModifPhotoEleve = 0, ImpressionBulletin = 0;
  Byte SaisieOrientation = 0, ModifierMaquetteReleve = 0, AccesModeConseilDeClasse = 0;
};
// The teacher edition's 15 flags, in the current record's order.
struct TypeAutorisationBrisquetAncienne {
  Byte SaisieNotes = 0, CreationSousService = 0, AccesOrientation = 0, AccesHistorique = 0;
  Byte AccesAssistantSaisie = 0, AccesCorrecteurOrthographique = 0, SaisirNiveauA2 = 0, SaisirB2i = 0;
  TypeAutorisationProfPrincipalAncienne AutProfPrincipal;
};
// Absence rights before 11.0.0: one flag for the day's entry; aligned.
struct TypeAutorisationAbsenceAncienne {
  Byte AccederToutesAbsences = 0, AccederAbsencesSemaineEnCours = 0;
  Byte Bourrage[2] = {};
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  Byte SaisirAbsenceDuJour = 0, AccederStatistiqueParClasse = 0, SaisirAbsenceHorsDeSesCours = 0;
  Byte SaisieAbsenceOuverte = 0;
};
struct TypeAutorisationPunitionAncienne {
  Byte AccesPunitions = 0, SaisiePunitions = 0, CreerMotif = 0, AccesStatsPunitions = 0;
};
struct TypeAutorisationSanctionAncienne {
  Byte AccesSanctions = 0, SaisieSanctions = 0, AccesStatsSanctions = 0;
};
struct TypeAutorisationCahierDeTexteAncienne {  // aligned
  Byte SaisieCahierDeTexte = 0, ToutConsulter = 0, JoindreDocument = 0;
  Byte Bourrage = 0;
  Integer TailleMaxDocJoint = 0;
};
struct TypeAutorisationNetAncienne {
  Byte AccesLoginEleve = 0, AccesActualites = 0, SaisirActualites = 0, SaisirFournituresScolaires = 0;
};
// The eight internship flags of the layouts before 11.0.0 and 12.0.0.
struct TypeAutorisationStageAncienne {
  Byte ConsulterStage = 0, SaisieStage = 0, AccesOffreDeStage = 0, SaisieOffreDeStage = 0;
  Byte AccesEntreprise = 0, SaisieEntreprise = 0, AccesMaitreDeStage = 0, SaisieMaitreDeStage = 0;
};

// ---- before 10.0.0 ----

struct TypeAutorisationProfPrincipal9_0 {
  Byte SaisieAppGenerale = 0, ModifAppAutresProfs = 0, ModifPhotoEleve = 0, ImpressionBulletin = 0;
  Byte SaisieOrientation = 0, ModifierMaquetteReleve = 0, SaisirB2iNiveauA2 = 0;
};
struct TypeAutorisationBrisquet9_0 {
  Byte SaisieNotes = 0, CreationSousService = 0, AccesOrientation = 0, AccesHistorique = 0;
  Byte AccesAssistantSaisie = 0, AccesCorrecteurOrthographique = 0;
  TypeAutorisationProfPrincipal9_0 AutProfPrincipal;
};
struct TypeAutorisationCahierDeTexte9_0 {
  Byte SaisieCahierDeTexte = 0, ToutConsulter = 0;
};
struct TypeAutorisationNet9_0 {
  Byte AccesActualites = 0, SaisirActualites = 0, SaisirFournituresScolaires = 0;
};
struct TypeAutorisationModeEnseignant9_0 {  // 56 bytes, aligned
  Byte SaisieNotes = 0, CreationSousService = 0, AccesServiceAutreProfs = 0, MasquerAppreciation = 0;
  Byte AccesOrientation = 0, AccesDossierEleve = 0, AccesPhotoEleve = 0, AccesHistorique = 0;
  Byte AccesToutBulletin = 0, AccesAgenda = 0, AccesMenu = 0, AccesAssistantSaisie = 0;
  Byte AccesCorrecteurOrthographique = 0;
  Byte Bourrage1[3] = {};
  TypeAutorisationAbsenceAncienne AutAbsence;
  TypeAutorisationPunitionAncienne AutPunition;
  TypeAutorisationSanctionAncienne AutSanction;
  TypeAutorisationCahierDeTexte9_0 AutCahierDeTexte;
  TypeAutorisationProfPrincipal9_0 AutProfPrincipal;
  Byte ImportBrisquet = 0, DeciderReceptionMailParents = 0;
  TypeAutorisationNet9_0 AutNet;
  Byte Bourrage2[3] = {};
};
struct TypeNetAutorisationProfesseurVLQAvant10_0_0 {
  static constexpr Integer kTailleBrute = 160;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<31> Libelle;
  TypeAutorisationBrisquet9_0 AutBrisquet;
  TypeAutorisationModeEnseignant9_0 AutModeEnseignant;
  TypeAutorisationModeEnseignant9_0 AutInternet;
};

// ---- before 10.0.1 and before 11.0.0: the same record, internships added ----

#define QUORVEL_MODE_ENSEIGNANT_VLQ10_                                                                    \
  QUORVEL_ACCES_GENERAUX_                                                                                \
  TypeAutorisationAbsenceAncienne AutAbsence;                                                            \
  TypeAutorisationPunitionAncienne AutPunition;                                                          \
  TypeAutorisationSanctionAncienne AutSanction;                                                          \
  Byte Bourrage1 = 0;                                                                                    \
  TypeAutorisationCahierDeTexteAncienne AutCahierDeTexte;                                                \
  TypeAutorisationProfPrincipalAncienne AutProfPrincipal;                                                \
  Byte ImportBrisquet = 0, DeciderReceptionMailParents = 0;                                              \
  TypeAutorisationNetAncienne AutNet;                                                                    \
  Byte AccesNotesEtDevoirs = 0, ModifierFicheService = 0, ModifCoefGeneral = 0, AccesTrombinoProf = 0;   \
  Byte SaisirB2i = 0, SaisirNiveauA2 = 0, AccesEmploiDuTemps = 0, AccesFicheResponsables = 0;
struct TypeAutorisationModeEnseignant10_0_1 {  // 72 bytes, aligned
  QUORVEL_MODE_ENSEIGNANT_VLQ10_
  Byte Bourrage2[3] = {};
};
struct TypeAutorisationModeEnseignant11_0 {  // 80 bytes, aligned
  QUORVEL_MODE_ENSEIGNANT_VLQ10_
  TypeAutorisationStageAncienne AutStage;
  Byte Bourrage2[3] = {};
};
#undef QUORVEL_MODE_ENSEIGNANT_VLQ10_
struct TypeNetAutorisationProfesseurVLQAvant10_0_1 {
  static constexpr Integer kTailleBrute = 196;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<31> Libelle;
  TypeAutorisationBrisquetAncienne AutBrisquet;
  Byte Bourrage[2] = {};
  TypeAutorisationModeEnseignant10_0_1 AutModeEnseignant;
  TypeAutorisationModeEnseignant10_0_1 AutInternet;
};
struct TypeNetAutorisationProfesseurVLQAvant11_0_0 {
  static constexpr Integer kTailleBrute = 212;
  Cardinal Ident = 0;
  TypeChaineAnsiAncienne<31> Libelle;
  TypeAutorisationBrisquetAncienne AutBrisquet;
  Byte Bourrage[2] = {};
  TypeAutorisationModeEnseignant11_0 AutModeEnseignant;
  TypeAutorisationModeEnseignant11_0 AutInternet;
};

// ---- before 12.0.0: packed ----

struct TypeAutorisationAbsence12_0 {
  Byte AccederToutesAbsences = 0, AccederAbsencesSemaineEnCours = 0;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  Byte AutoriserSaisie = 0;
  Cardinal SaisieNbJoursAvant = 0;
  Byte AccederStatistiqueParClasse = 0, SaisirAbsenceHorsDeSesCours = 0, SaisieAbsenceOuverte = 0;
  Byte SaisieSimplifiee = 0;
};
struct TypeAutorisationCahierDeTexte12_0 {
  Byte SaisieCahierDeTexte = 0, ToutConsulter = 0, JoindreDocument = 0;
  Integer TailleMaxDocJoint = 0;
};
// The eight competence flags of the layout before 12.0.0.
struct TypeAutorisationCompetenceAncienne {
  Byte SaisirCompetences = 0, SaisirPilier1 = 0, SaisirNiveauA2 = 0, SaisirPilier3 = 0;
  Byte SaisirPilier4 = 0, SaisirPilier5 = 0, SaisirPilier6 = 0, SaisirPilier7 = 0;
};
struct TypeAutorisationModeEnseignant12_0 {  // 86 bytes
  QUORVEL_ACCES_GENERAUX_
  TypeAutorisationAbsence12_0 AutAbsence;
  TypeAutorisationPunitionAncienne AutPunition;
  TypeAutorisationSanctionAncienne AutSanction;
  TypeAutorisationCahierDeTexte12_0 AutCahierDeTexte;
  TypeAutorisationProfPrincipalAncienne AutProfPrincipal;
  Byte ImportBrisquet = 0, DeciderReceptionMailParents = 0;
  TypeAutorisationNetAncienne AutNet;
  Byte AccesNotesEtDevoirs = 0, ModifierFicheService = 0, ModifCoefGeneral = 0, AccesTrombinoProf = 0;
  Byte SaisirB2i = 0, AccesEmploiDuTemps = 0, AccesFicheResponsables = 0;
  TypeAutorisationCompetenceAncienne AutCompetence;
  TypeAutorisationStageAncienne AutStage;
  Byte AccesExportICAL = 0;
};
struct TypeNetAutorisationProfesseurVLQAvant12_0_0 {
  static constexpr Integer kTailleBrute = 253;
  Cardinal Ident = 0;
  core::_TYPE_CHAINE_COURTE<30> Libelle;
  TypeAutorisationBrisquetAncienne AutBrisquet;
  TypeAutorisationModeEnseignant12_0 AutModeEnseignant;
  TypeAutorisationModeEnseignant12_0 AutInternet;
};
#pragma pack(pop)

QUORVEL_DECRIRE_RECORD(TypeAutorisationProfPrincipalAncienne, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
                       ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse)
QUORVEL_DECRIRE_RECORD(TypeAutorisationBrisquetAncienne, SaisieNotes, CreationSousService, AccesOrientation,
                       AccesHistorique, AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i,
                       AutProfPrincipal)
QUORVEL_DECRIRE_RECORD(TypeAutorisationAbsenceAncienne, AccederToutesAbsences, AccederAbsencesSemaineEnCours, Bourrage,
                       NbSemainesAvant, NbSemainesApres, SaisirAbsenceDuJour, AccederStatistiqueParClasse,
                       SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte)
QUORVEL_DECRIRE_RECORD(TypeAutorisationPunitionAncienne, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions)
QUORVEL_DECRIRE_RECORD(TypeAutorisationSanctionAncienne, AccesSanctions, SaisieSanctions, AccesStatsSanctions)
QUORVEL_DECRIRE_RECORD(TypeAutorisationCahierDeTexteAncienne, SaisieCahierDeTexte, ToutConsulter, JoindreDocument,
                       Bourrage, TailleMaxDocJoint)
QUORVEL_DECRIRE_RECORD(TypeAutorisationNetAncienne, AccesLoginEleve, AccesActualites, SaisirActualites,
                       SaisirFournituresScolaires)
QUORVEL_DECRIRE_RECORD(TypeAutorisationStageAncienne, ConsulterStage, SaisieStage, AccesOffreDeStage, SaisieOffreDeStage,
                       AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage)
QUORVEL_DECRIRE_RECORD(TypeAutorisationProfPrincipal9_0, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve,
                       ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve, SaisirB2iNiveauA2)
QUORVEL_DECRIRE_RECORD(TypeAutorisationBrisquet9_0, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                       AccesAssistantSaisie, AccesCorrecteurOrthographique, AutProfPrincipal)
QUORVEL_DECRIRE_RECORD(TypeAutorisationCahierDeTexte9_0, SaisieCahierDeTexte, ToutConsulter)
QUORVEL_DECRIRE_RECORD(TypeAutorisationNet9_0, AccesActualites, SaisirActualites, SaisirFournituresScolaires)
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignant9_0, SaisieNotes, CreationSousService, AccesServiceAutreProfs,
                       MasquerAppreciation, AccesOrientation, AccesDossierEleve, AccesPhotoEleve, AccesHistorique,
                       AccesToutBulletin, AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique,
                       Bourrage1, AutAbsence, AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal,
                       ImportBrisquet, DeciderReceptionMailParents, AutNet, Bourrage2)
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseurVLQAvant10_0_0, Ident, Libelle, AutBrisquet, AutModeEnseignant,
                       AutInternet)
#define QUORVEL_CHAMPS_MODE_ENSEIGNANT_VLQ10_                                                                         \
  QUORVEL_CHAMPS_ACCES_GENERAUX_, AutAbsence, AutPunition,                                                            \
      AutSanction, Bourrage1, AutCahierDeTexte, AutProfPrincipal, ImportBrisquet, DeciderReceptionMailParents, AutNet, \
      AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf, SaisirB2i, SaisirNiveauA2,       \
      AccesEmploiDuTemps, AccesFicheResponsables
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignant10_0_1, QUORVEL_CHAMPS_MODE_ENSEIGNANT_VLQ10_, Bourrage2)
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignant11_0, QUORVEL_CHAMPS_MODE_ENSEIGNANT_VLQ10_, AutStage, Bourrage2)
#undef QUORVEL_CHAMPS_MODE_ENSEIGNANT_VLQ10_
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseurVLQAvant10_0_1, Ident, Libelle, AutBrisquet, Bourrage,
                       AutModeEnseignant, AutInternet)
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseurVLQAvant11_0_0, Ident, Libelle, AutBrisquet, Bourrage,
                       AutModeEnseignant, AutInternet)
QUORVEL_DECRIRE_RECORD(TypeAutorisationAbsence12_0, AccederToutesAbsences, AccederAbsencesSemaineEnCours,
                       NbSemainesAvant, NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                       AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee)
QUORVEL_DECRIRE_RECORD(TypeAutorisationCahierDeTexte12_0, SaisieCahierDeTexte, ToutConsulter, JoindreDocument,
                       TailleMaxDocJoint)
QUORVEL_DECRIRE_RECORD(TypeAutorisationCompetenceAncienne, SaisirCompetences, SaisirPilier1, SaisirNiveauA2,
                       SaisirPilier3, SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7)
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignant12_0, QUORVEL_CHAMPS_ACCES_GENERAUX_, AutAbsence, AutPunition,
                       AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportBrisquet, DeciderReceptionMailParents,
                       AutNet, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf,
                       SaisirB2i, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence, AutStage, AccesExportICAL)
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseurVLQAvant12_0_0, Ident, Libelle, AutBrisquet, AutModeEnseignant,
                       AutInternet)

// ---- the timetabling product before 17: field by field ----

// Flags as stored bytes here too: field by field a byte is read as it is.
struct TypeAutorisationAbsenceZKTAvant17 {
  Byte AccederToutesAbsences = 0, AccederAbsencesSemaineEnCours = 0;
  Cardinal NbSemainesAvant = 0;
  Cardinal NbSemainesApres = 0;
  Byte AutoriserSaisie = 0;
  Cardinal SaisieNbJoursAvant = 0;
  Byte AccederStatistiqueParClasse = 0, SaisirAbsenceHorsDeSesCours = 0, SaisieAbsenceOuverte = 0;
  Byte SaisieSimplifiee = 0, SaisieExclusion = 0, SaisieAutrePunition = 0, SaisieAbsenceDemiPension = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationAbsenceZKTAvant17, AccederToutesAbsences, AccederAbsencesSemaineEnCours,
                       NbSemainesAvant, NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                       AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte, SaisieSimplifiee,
                       SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension)
struct TypeAutorisationCompetenceZKTAvant17 {
  Byte SaisirCompetences = 0, SaisirPilier1 = 0, SaisirNiveauA2 = 0, SaisirPilier3 = 0;
  Byte SaisirPilier4 = 0, SaisirPilier5 = 0, SaisirPilier6 = 0, SaisirPilier7 = 0;
  Byte SaisirPilierPerso = 0, SaisirGrille = 0, SaisirSousItems = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationCompetenceZKTAvant17, SaisirCompetences, SaisirPilier1, SaisirNiveauA2,
                       SaisirPilier3, SaisirPilier4, SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso,
                       SaisirGrille, SaisirSousItems)
struct TypeAutorisationStageZKTAvant17 {
  Byte ConsulterStage = 0, SaisieStage = 0, AccesOffreDeStage = 0, SaisieOffreDeStage = 0;
  Byte AccesSession = 0, SaisieSession = 0, AccesEntreprise = 0, SaisieEntreprise = 0;
  Byte AccesMaitreDeStage = 0, SaisieMaitreDeStage = 0, SaisieSuivi = 0, PublipostageConvention = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationStageZKTAvant17, ConsulterStage, SaisieStage, AccesOffreDeStage,
                       SaisieOffreDeStage, AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise,
                       AccesMaitreDeStage, SaisieMaitreDeStage, SaisieSuivi, PublipostageConvention)
// From SaisieNotes to AccesFicheResponsables the current record's fields.
struct TypeAutorisationModeEnseignantZKTAvant17 {
  QUORVEL_ACCES_GENERAUX_
  TypeAutorisationAbsenceZKTAvant17 AutAbsence;
  TypeAutorisationPunitionAncienne AutPunition;
  TypeAutorisationSanctionAncienne AutSanction;
  TypeAutorisationCahierDeTexte12_0 AutCahierDeTexte;
  TypeAutorisationProfPrincipalAncienne AutProfPrincipal;
  Byte ImportBrisquet = 0, DeciderReceptionMailParents = 0;
  TypeAutorisationNetAncienne AutNet;
  Byte AccesNotesEtDevoirs = 0, ModifierFicheService = 0, ModifCoefGeneral = 0, AccesTrombinoProf = 0;
  Byte AccesEmploiDuTemps = 0, AccesFicheResponsables = 0;
  TypeAutorisationCompetenceZKTAvant17 AutCompetence;
  TypeAutorisationStageZKTAvant17 AutStage;
  Byte AccesExportICAL = 0, ModifierFicheProf = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationModeEnseignantZKTAvant17, QUORVEL_CHAMPS_ACCES_GENERAUX_, AutAbsence,
                       AutPunition, AutSanction, AutCahierDeTexte, AutProfPrincipal, ImportBrisquet,
                       DeciderReceptionMailParents, AutNet, AccesNotesEtDevoirs, ModifierFicheService,
                       ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence,
                       AutStage, AccesExportICAL, ModifierFicheProf)
// Field by field a mode's rights take 96 bytes (the compiler pads the
// record).
template <>
constexpr Integer LargeurDeclaree<TypeAutorisationModeEnseignantZKTAvant17>() {
  return 96;
}
struct TypeNetAutorisationProfesseurZKTAvant17_0_0 {
  static constexpr Integer kTailleDeclaree = 223;
  Cardinal Ident = 0;
  Cardinal OrigineCreation = 0;
  String Libelle;
  TypeAutorisationBrisquetAncienne AutBrisquet;
  TypeAutorisationModeEnseignantZKTAvant17 AutModeEnseignant;
  TypeAutorisationModeEnseignantZKTAvant17 AutInternet;
  std::vector<Byte> AutVad;
};
QUORVEL_DECRIRE_RECORD(TypeNetAutorisationProfesseurZKTAvant17_0_0, Ident, OrigineCreation, Libelle, AutBrisquet,
                       AutModeEnseignant, AutInternet, AutVad)
QUORVEL_TAILLE_DECLAREE(TypeNetAutorisationProfesseurZKTAvant17_0_0, 223,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::Ident,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::OrigineCreation,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::Libelle,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::AutBrisquet,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::AutModeEnseignant,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::AutInternet,
                        &TypeNetAutorisationProfesseurZKTAvant17_0_0::AutVad);

#undef QUORVEL_ACCES_GENERAUX_
#undef QUORVEL_CHAMPS_ACCES_GENERAUX_

// ---- conversions of the old rights records ----

// Absence rights, old form (the day's entry flag): AutoriserSaisie takes
// it, SaisieNbJoursAvant is 1 when it is set, else 0; the four later
// entries are off.
model::shared::TypeAutorisationAbsence AutorisationAbsenceDepuisFormeAncienne(const TypeAutorisationAbsenceAncienne& A);
// Absence rights, 12.0 form: the nine first fields copied, the four later
// entries (SaisieSimplifiee among them) off.
model::shared::TypeAutorisationAbsence AutorisationAbsenceDepuisForme12_0(const TypeAutorisationAbsence12_0& A);
// Competence rights from the timetabling record (11 flags) or the 12.0 one
// (8): the eight common flags copied, SaisirPilierPerso and
// SaisirEvaluations taking SaisirCompetences, the others off.
model::shared::TypeAutorisationCompetence AutorisationCompetenceDepuisZKTAvant17(
    const TypeAutorisationCompetenceZKTAvant17& A);
model::shared::TypeAutorisationCompetence AutorisationCompetenceDepuisForme12_0(
    const TypeAutorisationCompetenceAncienne& A);
// The teacher edition's 15 flags, copied in order.
model::shared::TypeAutorisationBrisquet AutorisationBrisquetDepuisAncienne(const TypeAutorisationBrisquetAncienne& A);
// Internship rights: timetabling form (the same-named flags copied, the
// two limits LimiterConsultEleves and LimiterSaisieClasse taking
// ConsulterStage), 12.0 form (the eight flags copied, the same two limits),
// 11.0 form (the 12.0 one with LimiterSaisieEleves on and
// LimiterSaisieClasse off).
model::shared::TypeAutorisationStage AutorisationStageDepuisZKTAvant17(const TypeAutorisationStageZKTAvant17& A);
model::shared::TypeAutorisationStage AutorisationStageDepuisForme12_0(const TypeAutorisationStageAncienne& A);
model::shared::TypeAutorisationStage AutorisationStageDepuisForme11_0(const TypeAutorisationStageAncienne& A);

// Teacher-mode rights from this product's record before 11.0.0:
// competences from SaisirNiveauA2 and SaisirB2i (as pillar 4), internships
// by the 11.0 form, AccesExportICAL and ModifierFicheProf off.
model::shared::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisVLQAvant11_0_0(
    const TypeAutorisationModeEnseignant11_0& A);
// Teacher-mode rights from the timetabling record before 17: the fields up
// to AccesFicheResponsables and AccesExportICAL copied, competences and
// internships converted, ModifierFicheProf off.
model::shared::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisZKTAvant17(
    const TypeAutorisationModeEnseignantZKTAvant17& A);
// Teacher-mode rights from this product's record before 12.0.0, assembled
// from the conversions of its parts: the same-named fields copied, absence
// by the 12.0 form, competences by the 8-flag form, internships by the
// 12.0 form, ModifierFicheProf off; the old SaisirB2i is not carried.
model::shared::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisVLQAvant12_0_0(
    const TypeAutorisationModeEnseignant12_0& A);
// After the conversion of a layout before 11.0.0: every competence flag
// off but SaisirCompetences and SaisirNiveauA2, which take the converted
// SaisirNiveauA2; AccesExportICAL off.
void AjusterAutorisationModeEnseignantVLQAvant11_0_0(model::shared::TypeAutorisationModeEnseignant& AMode);
// The mode records as the readers of the layouts before 10.0.1 and before
// 10.0.0 build them into AMode (AInternet: the web space's record). The
// fields these layouts leave alone keep AMode's values: ModifierFicheProf,
// and before 10.0.0 the internships.
void LireAutorisationModeEnseignantVLQAvant10_0_1(const TypeAutorisationModeEnseignant10_0_1& A, bool AInternet,
                                                  model::shared::TypeAutorisationModeEnseignant& AMode);
void LireAutorisationModeEnseignantVLQAvant10_0_0(const TypeAutorisationModeEnseignant9_0& A, bool AInternet,
                                                  model::shared::TypeAutorisationModeEnseignant& AMode);

// The origin an old label of this product names: "Profil 1" 1, "Profil 2"
// 2 (case ignored, accents significant), any other 0.
model::shared::TypeOrigineCreationAutorisationProfesseur OrigineCreationAutorisationProfesseurDuLibelle(
    const String& ALibelle);

// ---- the readers ----

QUORVEL_NET_QDR_LECTURE(TNetAutorisationProfesseurVLQAvant10_0_0, TypeAutorisationProfesseur,
                        TypeNetAutorisationProfesseurVLQAvant10_0_0)
QUORVEL_NET_QDR_LECTURE(TNetAutorisationProfesseurVLQAvant10_0_1, TypeAutorisationProfesseur,
                        TypeNetAutorisationProfesseurVLQAvant10_0_1)
QUORVEL_NET_QDR_LECTURE(TNetAutorisationProfesseurVLQAvant11_0_0, TypeAutorisationProfesseur,
                        TypeNetAutorisationProfesseurVLQAvant11_0_0)
QUORVEL_NET_QDR_LECTURE(TNetAutorisationProfesseurVLQAvant12_0_0, TypeAutorisationProfesseur,
                        TypeNetAutorisationProfesseurVLQAvant12_0_0)
QUORVEL_NET_QDR_LECTURE(TNetAutorisationProfesseurZKTAvant17_0_0, TypeAutorisationProfesseur,
                        TypeNetAutorisationProfesseurZKTAvant17_0_0)

}  // namespace formats::shared
