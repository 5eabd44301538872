#include "business/assessment/VlqInfosColonnes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <vector>

#include "business/assessment/VlqProfesseurCourant.h"
#include "core/Traduction.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Collation.h"
#include "platform/ContexteProcessus.h"
#include "platform/GardeSortie.h"
#include "webserver/HttpOutils.h"

namespace business::assessment {

namespace {

using L = TypeEnumereListe;
using A = TypeAttributColonne;
using TIndex = objectdb::TIndexComparaison<TypeInfosColonne>;

// ---- the families, in creation order; the position of an identifier is
// its rank, position 0 the family's dummy column.

// 1. Subjects
constexpr const char16_t* kColonnesMatiere[] = {
    u"ColMatiereBidon", u"ColMatiereCode", u"ColMatiereLibelle", u"ColMatiereLibelleLong", u"ColMatiereEquivalence",
    u"ColMatiereEquivalenceLong", u"ColMatiereLVE", u"ColMatiereSpecialite",
};
constexpr TypeEnumereListe kListesMatiere[] = {L::ListeAffichageMatiere, L::ListeImpressionMatiere};

// 2. Teachers
constexpr const char16_t* kColonnesProf[] = {
    u"ColProfBidon", u"ColProfCiv", u"ColProfNom", u"ColProfPrenom", u"ColProfClassePrincipale", u"ColProfFamille",
    u"ColProfAutorisation", u"ColProfEMail", u"ColProfLoginInternet", u"ColProfMotDePasseInternet",
    u"ColProfMotDePasseBrisquet", u"ColProfLoginENT", u"ColProfLoginCAS", u"ColProfAdresse1", u"ColProfAdresse2",
    u"ColProfAdresse3", u"ColProfAdresse4", u"ColProfVille", u"ColProfCodePostal", u"ColProfNumTelFixe",
    u"ColProfIndicatifTelPort", u"ColProfNumTelPort", u"ColProfNUMEN", u"ColProfDestEmail",
    u"ColProfCorrespParentsDEleve", u"ColProfSMSAutorise", u"ColProfConsultationCDT", u"ColProfDiscipline",
    u"ColProfCorresEtablissement", u"ColProfCourrierPapierAutorise",
};
constexpr TypeEnumereListe kListesProf[] = {L::ListeAffichageProf, L::ListeImpressionProf};

// 3. Internship masters
constexpr const char16_t* kColonnesMaitreDeStage[] = {
    u"ColMaitreDeStageBidon", u"ColMaitreDeStageCiv", u"ColMaitreDeStageNom", u"ColMaitreDeStagePrenom",
    u"ColMaitreDeStageEMail", u"ColMaitreDeStageDestEMail", u"ColMaitreDeStageTelFixe", u"ColMaitreDeStageTelPort",
    u"ColMaitreDeStageFax", u"ColMaitreDeStageRaisonEntrep", u"ColMaitreDeStageFonctionEntrep",
    u"ColMaitreDeStageAdres1Entrep", u"ColMaitreDeStageAdres2Entrep", u"ColMaitreDeStageAdres3Entrep",
    u"ColMaitreDeStageAdres4Entrep", u"ColMaitreDeStageCPostalEntrep", u"ColMaitreDeStageVilleEntrep",
    u"ColMaitreDeStagePaysEntrep", u"ColMaitreDeStageActiviteEntrep", u"ColMaitreDeStageLoginInternet",
    u"ColMaitreDeStageMotDePasse", u"ColMaitreDeStageAuthentifiantCAS", u"ColMaitreDeStageStagiaire",
};
constexpr TypeEnumereListe kListesMaitreDeStage[] = {L::ListeAffichageMaitreDeStage, L::ListeImpressionMaitreDeStage};

// 4. Companies
constexpr const char16_t* kColonnesEntreprise[] = {
    u"ColEntrepriseBidon", u"ColEntrepriseRaisonSocial", u"ColEntrepriseAdresse1", u"ColEntrepriseAdresse2",
    u"ColEntrepriseAdresse3", u"ColEntrepriseAdresse4", u"ColEntrepriseCodePostal", u"ColEntrepriseVille",
    u"ColEntreprisePays", u"ColEntrepriseTelephoneFixe", u"ColEntrepriseFax", u"ColEntrepriseActivite",
    u"ColEntrepriseCivResp", u"ColEntrepriseNomResp", u"ColEntreprisePrenomResp", u"ColEntrepriseFoncResp",
    u"ColEntrepriseTelephoneFixeResp", u"ColEntrepriseFaxResp",
};
constexpr TypeEnumereListe kListesEntreprise[] = {L::ListeAffichageEntreprise, L::ListeImpressionEntreprise};

// 5. Staff
constexpr const char16_t* kColonnesPersonnel[] = {
    u"ColPersonnelBidon", u"ColPersonnelFonction", u"ColPersonnelCivilite", u"ColPersonnelNom",
    u"ColPersonnelPrenoms", u"ColPersonnelAutorisation", u"ColPersonnelAdresse1", u"ColPersonnelAdresse2",
    u"ColPersonnelAdresse3", u"ColPersonnelAdresse4", u"ColPersonnelCodePostal", u"ColPersonnelVille",
    u"ColPersonnelFixe", u"ColPersonnelIndicatif", u"ColPersonnelPortable", u"ColPersonnelSMSAutorise",
    u"ColPersonnelEmail", u"ColPersonnelDestEmail", u"ColPersonnelAutoSanction", u"ColPersonnelLogin",
    u"ColPersonnelMotDePasse", u"ColPersonnelAuthentifiantCAS", u"ColPersonnelCodeUsr",
    u"ColPersonnelCorrespParentEleve",
};
constexpr TypeEnumereListe kListesPersonnel[] = {L::ListeAffichagePersonnel, L::ListeImpressionPersonnel};

// 6. Inspectors
constexpr const char16_t* kColonnesInspecteur[] = {
    u"ColInspecteurBidon", u"ColInspecteurCivilite", u"ColInspecteurNom", u"ColInspecteurPrenoms",
    u"ColInspecteurDiscipline", u"ColInspecteurAdresse1", u"ColInspecteurAdresse2", u"ColInspecteurAdresse3",
    u"ColInspecteurAdresse4", u"ColInspecteurCodePostal", u"ColInspecteurVille", u"ColInspecteurFixe",
    u"ColInspecteurPortable", u"ColInspecteurEmail", u"ColInspecteurLogin", u"ColInspecteurMotDePasse",
    u"ColInspecteurAuthetifiantCAS",
};
constexpr TypeEnumereListe kListesInspecteur[] = {L::ListeAffichageInspecteur, L::ListeImpressionInspecteur};

// 7. Student absences
constexpr const char16_t* kColonnesAbsenceEleve[] = {
    u"ColAbsenceEleveBidon", u"ColAbsenceEleveAouR", u"ColAbsenceEleveNomEleve", u"ColAbsenceEleveClasseEleve",
    u"ColAbsenceEleveRegimeEleve", u"ColAbsenceEleveResponsable", u"ColAbsenceEleveDateAbsence",
    u"ColAbsenceEleveMotif", u"ColAbsenceEleveHeures", u"ColAbsenceEleveMatiere", u"ColAbsenceEleveOuverture",
    u"ColAbsenceEleveDJBrute", u"ColAbsenceEleveDJCalc", u"ColAbsenceEleveDJBull", u"ColAbsenceEleveRece",
    u"ColAbsenceEleveHorsEtab", u"ColAbsenceEleveSante", u"ColAbsenceEleveRegle", u"ColAbsenceEleveDuree",
    u"ColAbsenceEleveAccompagnateur", u"ColAbsenceEleveCommentaire", u"ColAbsenceEleveSymptome",
    u"ColAbsenceEleveActe", u"ColAbsenceEleveTypeInterv", u"ColAbsenceEleveIssueInterv",
};
constexpr TypeEnumereListe kListesAbsenceEleve[] = {L::ListeAffichageAbsenceEleve, L::ListeImpressionAbsenceEleve};

// 8. Groups
constexpr const char16_t* kColonnesGroupe[] = {
    u"ColGroupeBidon", u"ColGroupeNom", u"ColGroupeClasse", u"ColGroupeEffectif", u"ColGroupeNotation",
};
constexpr TypeEnumereListe kListesGroupe[] = {L::ListeAffichageGroupe, L::ListeImpressionGroupe};

// 9. Classes
constexpr const char16_t* kColonnesClasse[] = {
    u"ColClasseBidon", u"ColClasseNom", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseEffectif",
    u"ColClasseNiveau", u"ColClasseFiliere", u"ColClasseNotation", u"ColClasseProfPrincipal",
    u"ColClasseProfPrincipal2", u"ColClasseMaquetteReleve", u"ColClasseBulletin", u"ColClasseDateConseil",
    u"ColClasseOrientation", u"ColClasseExamenScolaire", u"ColClasseFamille", u"ColClasseCompetence",
};
constexpr TypeEnumereListe kListesClasse[] = {L::ListeAffichageClasse, L::ListeImpressionClasse};

// 10. Students
constexpr const char16_t* kColonnesEleve[] = {
    u"ColEleveBidon", u"ColEleveNAbsence", u"ColEleveNRetard", u"ColEleveNom", u"ColElevePrenom", u"ColElevePrenom2",
    u"ColElevePrenom3", u"ColEleveNaissance", u"ColEleveSexe", u"ColEleveAdresse1", u"ColEleveAdresse2",
    u"ColEleveAdresse3", u"ColEleveAdresse4", u"ColEleveCodePostal", u"ColEleveVille", u"ColElevePays",
    u"ColEleveEmail", u"ColELeveTelPort", u"ColEleveSmsAutorise", u"ColEleveEmailAutorise", u"ColEleveClasse",
    u"ColEleveLogin", u"ColEleveMotDePasse", u"ColEleveLoginENT", u"ColEleveLoginCAS", u"ColEleveLieu",
    u"ColEleveNation", u"ColEleveMajeur", u"ColElevePupille", u"ColEleveOrphelin", u"ColEleveNoNation",
    u"ColEleveDateEntree", u"ColEleveDateSortie", u"ColEleveDernEtb", u"ColEleveEtbPrece", u"ColEleveFormation",
    u"ColEleveRedoubl", u"ColEleveGroupes", u"ColEleveOptions", u"ColEleveOption1", u"ColEleveOption2",
    u"ColEleveOption3", u"ColEleveOption4", u"ColEleveOption5", u"ColEleveOption6", u"ColEleveQualite",
    u"ColEleveStatut", u"ColEleveDernForma", u"ColEleveDernClasse", u"ColEleveResp1Civil", u"ColEleveResp1Nom",
    u"ColEleveResp1Prenom", u"ColEleveResp1Adr1", u"ColEleveResp1Adr2", u"ColEleveResp1Adr3", u"ColEleveResp1Adr4",
    u"ColEleveResp1CP", u"ColEleveResp1Ville", u"ColEleveResp1Pays", u"ColEleveResp1Email", u"ColEleveResp1TelF",
    u"ColEleveResp1TelP", u"ColEleveResp1TelB", u"ColEleveResp1MDP", u"ColEleveResp1Login", u"ColEleveResp1LoginENT",
    u"ColEleveResp2Civil", u"ColEleveResp2Nom", u"ColEleveResp2Prenom", u"ColEleveResp2Adr1", u"ColEleveResp2Adr2",
    u"ColEleveResp2Adr3", u"ColEleveResp2Adr4", u"ColEleveResp2CP", u"ColEleveResp2Ville", u"ColEleveResp2Pays",
    u"ColEleveResp2Email", u"ColEleveResp2TelF", u"ColEleveResp2TelP", u"ColEleveResp2TelB", u"ColEleveResp2MDP",
    u"ColEleveResp2Login", u"ColEleveResp2LoginENT", u"ColEleveJeuCoeff", u"ColEleveContact1Nom",
    u"ColEleveContact1TelPerso", u"ColEleveContact1TelPro", u"ColEleveContact2Nom", u"ColEleveContact2TelPerso",
    u"ColEleveContact2TelPro", u"ColEleveContact3Nom", u"ColEleveContact3TelPerso", u"ColEleveContact3TelPro",
    u"ColEleveCertifSecurite", u"ColEleveExamenScolaire", u"ColEleveAFPS", u"ColEleveFamille",
    u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe", u"ColEleveEmargement",
    u"ColEleveProvenance",
};
constexpr TypeEnumereListe kListesEleve[] = {L::ListeAffichageEleve, L::ListeImpressionEleve, L::ListeImportationEleve, L::ListeImpressionElevesParCours};

// 11. Students of a group
constexpr const char16_t* kColonnesGEleve[] = {
    u"ColGEleveBidon", u"ColGEleveNom", u"ColGElevePrenom", u"ColGEleveNaissance", u"ColGEleveSexe",
    u"ColGEleveClasse", u"ColGEleveLieu", u"ColGEleveNation", u"ColGEleveMajeur", u"ColGElevePupille",
    u"ColGEleveOrphelin", u"ColGEleveNoNation", u"ColGEleveDateEntree", u"ColGEleveDernEtb", u"ColGEleveEtbPrece",
    u"ColGEleveFormation", u"ColGEleveRedoubl", u"ColGEleveGroupes", u"ColGEleveOptions", u"ColGEleveOption1",
    u"ColGEleveOption2", u"ColGEleveOption3", u"ColGEleveOption4", u"ColGEleveOption5", u"ColGEleveOption6",
    u"ColGEleveQualite", u"ColGEleveTransport", u"ColGEleveDernForma", u"ColGEleveDernClasse",
    u"ColGEleveDateEntreeGroupe", u"ColGEleveDateSortieGroupe", u"ColGEleveCertifSecurite",
};
constexpr TypeEnumereListe kListesGEleve[] = {L::ListeImpressionGEleve};

// 12. Students of a class
constexpr const char16_t* kColonnesCEleve[] = {
    u"ColCEleveBidon", u"ColCEleveNom", u"ColCElevePrenom", u"ColCEleveNaissance", u"ColCEleveSexe",
    u"ColCEleveClasse", u"ColCEleveLieu", u"ColCEleveNation", u"ColCEleveMajeur", u"ColCElevePupille",
    u"ColCEleveOrphelin", u"ColCEleveNoNation", u"ColCEleveDateEntree", u"ColCEleveDernEtb", u"ColCEleveEtbPrece",
    u"ColCEleveFormation", u"ColCEleveRedoubl", u"ColCEleveGroupes", u"ColCEleveOptions", u"ColCEleveOption1",
    u"ColCEleveOption2", u"ColCEleveOption3", u"ColCEleveOption4", u"ColCEleveOption5", u"ColCEleveOption6",
    u"ColCEleveQualite", u"ColCEleveTransport", u"ColCEleveDernForma", u"ColCEleveDernClasse",
    u"ColCEleveDateEntreeClasse", u"ColCEleveDateSortieClasse", u"ColCEleveCertifSecurite",
};
constexpr TypeEnumereListe kListesCEleve[] = {L::ListeImpressionCEleve};

// 13. Parents
constexpr const char16_t* kColonnesResponsable[] = {
    u"ColResponsableBidon", u"ColResponsableNom", u"ColResponsablePrenoms", u"ColResponsableAdresse1",
    u"ColResponsableAdresse2", u"ColResponsableAdresse3", u"ColResponsableAdresse4", u"ColResponsableCodePostal",
    u"ColResponsableVille", u"ColResponsablePays", u"ColResponsableAdressePrivee", u"ColResponsableFixe",
    u"ColResponsableIndicatif", u"ColResponsablePortable", u"ColResponsableBureau", u"ColResponsableEmail",
    u"ColResponsableSituation", u"ColResponsableCategorie", u"ColResponsableCivilite", u"ColResponsableMotDePasse",
    u"ColResponsableLogin", u"ColResponsableLoginENT", u"ColResponsableLoginCAS", u"ColResponsableDestBulletin",
    u"ColResponsableDestCourrier", u"ColResponsableDestEmail", u"ColResponsableDestEmailProf",
    u"ColResponsableSMSAutorise", u"ColResponsableEspaceParent", u"ColResponsableEmailAutorise",
    u"ColResponsableCourrierPapierAutorise",
};
constexpr TypeEnumereListe kListesResponsable[] = {L::ListeAffichageResponsable, L::ListeImpressionResponsable};

// 14. Service selection
constexpr const char16_t* kColonnesServiceSelection[] = {
    u"ColServiceSelectionBidon", u"ColServiceSelectionMatiere", u"ColServiceSelectionEleve",
    u"ColServiceSelectionProfesseur",
};
constexpr TypeEnumereListe kListesServiceSelection[] = {L::ListeAffichageServiceSelection};

// 15. Punishments
constexpr const char16_t* kColonnesPunition[] = {
    u"ColPunBidon", u"ColPunEleveClasse", u"ColPunEleveNom", u"ColPunEtat", u"ColPunNotifDate",
    u"ColPunNotifPunition", u"ColPunNotifMotif", u"ColPunNotifDdeur", u"ColPunNotifDuree", u"ColPunProgDate",
    u"ColPunProgHeure", u"ColPunProgSurveil", u"ColPunProgLieu", u"ColPunPubliCourr", u"ColPunPubliCourrIco",
    u"ColPunPubliSms", u"ColPunPubliSmsIco", u"ColPunRealisee", u"ColPunReportee",
};
constexpr TypeEnumereListe kListesPunition[] = {L::ListeImpressionPunitions};

// 16. Sanctions
constexpr const char16_t* kColonnesSanction[] = {
    u"ColSanBidon", u"ColSanEleveClasse", u"ColSanEleveNom", u"ColSanNotifDate", u"ColSanNotifSanction",
    u"ColSanNotifMotif", u"ColSanNotifPeriode", u"ColSanNotifDuree", u"ColSanNotifDecideur", u"ColSanNotifComment",
    u"ColSanPubliCourr", u"ColSanPubliCourrIco", u"ColSanPubliSms", u"ColSanPubliSmsIco",
};
constexpr TypeEnumereListe kListesSanction[] = {L::ListeImpressionSanctions};

// 17. Scheduled punishments
constexpr const char16_t* kColonnesPunitionProgramme[] = {
    u"ColPunProgBidon", u"ColPunProgEleveClasse", u"ColPunProgEleveNom", u"ColPunProgProgDate",
    u"ColPunProgProgHeure", u"ColPunProgProgSurveil", u"ColPunProgProgLieu", u"ColPunProgTAF",
    u"ColPunProgNotifPunition", u"ColPunProgNotifMotif", u"ColPunProgNotifDdeur", u"ColPunProgNotifDuree",
    u"ColPunProgEtat", u"ColPunProgRealisee", u"ColPunProgReportee",
};
constexpr TypeEnumereListe kListesPunitionProgramme[] = {L::ListeImpressionPunitionsProgramme};

// 18. Trainees
constexpr const char16_t* kColonnesStagiaire[] = {
    u"ColStagiaireBidon", u"ColStagiaireNom", u"ColStagiaireClasse", u"ColStagiaireSujet", u"ColStagiaireEntreprise",
    u"ColStagiaireEtat", u"ColStagiaireReferent", u"ColStagiaireDuMAJ", u"ColStagiaireAuMAJ",
    u"ColStagiaireConventionSignee", u"ColStagiaireEntrepriseAdresse", u"ColStagiaireEntrepriseCodePostal",
    u"ColStagiaireEntrepriseVille", u"ColStagiaireEntreprisePays", u"ColStagiaireEntrepriseTelephone",
    u"ColStagiaireEntrepriseFax", u"ColStagiaireEntrepriseNoSIRET", u"ColStagiaireEntrepriseNoURSSAF",
    u"ColStagiaireEntrepriseCommentaire", u"ColStagiaireEntrepriseEMailResponsable", u"ColStagiaireMaitreDeStage",
    u"ColStagiaireMaitreDeStageTelephone", u"ColStagiaireMaitreDeStageFax", u"ColStagiaireDateInterruption",
};
constexpr TypeEnumereListe kListesStagiaire[] = {L::ListeAffichageStagiaire, L::ListeImpressionStagiaire};

// 19. Assignments
constexpr const char16_t* kColonnesDevoir[] = {
    u"ColDevoirBidon", u"ColProfesseurDuDevoir", u"ColClasseDuDevoir", u"ColMatiereDuDevoir",
    u"ColSousMatiereDuDevoir", u"ColDateDuDevoir", u"ColPeriodeDuDevoir", u"ColPeriode2DuDevoir", u"ColDevoirPublie",
    u"ColFacultatifDevoir", u"ColCommentaireDuDevoir", u"ColBaremeDuDevoir", u"ColMoyenneDuDevoir",
    u"ColNoteHauteDuDevoir", u"ColNoteBasseDuDevoir", u"ColNoteMedianeDuDevoir", u"ColCoeffDuDevoir",
    u"ColEtatDuDevoir", u"ColDevoirImporte", u"ColDevoirDateCreation",
};
constexpr TypeEnumereListe kListesDevoir[] = {L::ListeAffichageDevoir, L::ListeImpressionDevoir};


// Creation: for each pass, for each identifier, the pass's list kinds in
// order. Two-list families make one pass over both; the students make one
// over their first three list kinds, then one over the last; the trainees
// and the assignments one per list kind.
constexpr TFamilleColonnes kFamilles[] = {
    {"Matiere", kColonnesMatiere, kListesMatiere, 2},
    {"Prof", kColonnesProf, kListesProf, 2},
    {"MaitreDeStage", kColonnesMaitreDeStage, kListesMaitreDeStage, 2},
    {"Entreprise", kColonnesEntreprise, kListesEntreprise, 2},
    {"Personnel", kColonnesPersonnel, kListesPersonnel, 2},
    {"Inspecteur", kColonnesInspecteur, kListesInspecteur, 2},
    {"AbsenceEleve", kColonnesAbsenceEleve, kListesAbsenceEleve, 2},
    {"Groupe", kColonnesGroupe, kListesGroupe, 2},
    {"Classe", kColonnesClasse, kListesClasse, 2},
    {"Eleve", kColonnesEleve, kListesEleve, 3},
    {"GEleve", kColonnesGEleve, kListesGEleve, 1},
    {"CEleve", kColonnesCEleve, kListesCEleve, 1},
    {"Responsable", kColonnesResponsable, kListesResponsable, 2},
    {"ServiceSelection", kColonnesServiceSelection, kListesServiceSelection, 1},
    {"Punition", kColonnesPunition, kListesPunition, 1},
    {"Sanction", kColonnesSanction, kListesSanction, 1},
    {"PunitionProgramme", kColonnesPunitionProgramme, kListesPunitionProgramme, 1},
    {"Stagiaire", kColonnesStagiaire, kListesStagiaire, 1},
    {"Devoir", kColonnesDevoir, kListesDevoir, 1},
};
static_assert(std::size(kFamilles) == 19);

// ---- default widths. The product's telling values; every other
// identifier takes its family's array below (all between 0 and 500).
constexpr TypeTableauTailleColonne kTailleBidon = {0, 0, 0, 0, 0, 0, 0, 0, 0, 60};
constexpr TypeTableauTailleColonne kTailleBidonDevoir = {0, 0, 0, 0, 0, 0, 0, 0, 0, 16};

struct TTailleParticuliere {
  const char16_t* Identifiant;
  TypeTableauTailleColonne Taille;
};
constexpr TTailleParticuliere kTaillesParticulieres[] = {
    {u"ColDevoirBidon", kTailleBidonDevoir},
    {u"ColMatiereCode", {50, 50, 52, 52, 60, 84, 84, 84, 84, 150}},
    {u"ColEleveNom", {95, 105, 105, 120, 160, 200, 220, 220, 220, 300}},
    {u"ColGroupeNom", {120, 160, 90, 120, 150, 215, 220, 220, 220, 500}},
    {u"ColAbsenceEleveResponsable", {10, 10, 10, 10, 10, 10, 10, 10, 10, 150}},
    {u"ColMoyenneDuDevoir", {38, 38, 38, 38, 38, 38, 38, 38, 38, 38}},
};

// One array per family, in the order of kFamilles: names and labels are
// wide, flags and counts narrow; the print width is the widest.
constexpr TypeTableauTailleColonne kTaillesFamille[] = {
    {60, 70, 80, 90, 100, 120, 120, 120, 120, 150},   // subjects
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // teachers
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // internship masters
    {80, 90, 100, 110, 130, 160, 160, 160, 160, 220}, // companies
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // staff
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // inspectors
    {50, 60, 70, 80, 90, 110, 110, 110, 110, 150},    // student absences
    {60, 70, 80, 90, 100, 120, 120, 120, 120, 150},   // groups
    {60, 70, 80, 90, 100, 120, 120, 120, 120, 150},   // classes
    {60, 70, 80, 90, 110, 130, 130, 130, 130, 180},   // students, one array for its four list kinds
    {60, 70, 80, 90, 110, 130, 130, 130, 130, 180},   // students of a group
    {60, 70, 80, 90, 110, 130, 130, 130, 130, 180},   // students of a class
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // parents
    {80, 100, 120, 140, 160, 200, 200, 200, 200, 250},// service selection
    {50, 60, 70, 80, 90, 110, 110, 110, 110, 150},    // punishments
    {50, 60, 70, 80, 90, 110, 110, 110, 110, 150},    // sanctions
    {50, 60, 70, 80, 90, 110, 110, 110, 110, 150},    // scheduled punishments
    {70, 80, 90, 100, 120, 150, 150, 150, 150, 200},  // trainees
    {40, 50, 60, 70, 80, 100, 100, 100, 100, 120},    // assignments
};
static_assert(std::size(kTaillesFamille) == std::size(kFamilles));

// ---- titles
enum class TypeLibelle : uint8_t { Cles, Textes, Heures, Aucun };
struct TRegleLibelle {
  TypeLibelle Genre = TypeLibelle::Cles;
  // Keys or texts; for keys, none means the default pair "VlqColon" +
  // identifier + "Court" / "Long", made when translated.
  const char16_t* Court = nullptr;
  const char16_t* Long = nullptr;
};

struct TLibelleParticulier {
  const char16_t* Identifiant;
  const char16_t* Court;
  const char16_t* Long;
};
// Translation keys other than the default pair.
constexpr TLibelleParticulier kClesParticulieres[] = {
    {u"ColEleveNom", u"VlqConstNom", u"VlqConstNom"},
    {u"ColProfNom", u"VlqConstNom", u"VlqConstNom"},
    {u"ColClasseNom", u"VlqConstNom", u"VlqConstNom"},
    {u"ColGroupeNom", u"VlqConstNom", u"VlqConstNom"},
    {u"ColStagiaireNom", u"VlqConstNom", u"VlqConstNom"},
    {u"ColResponsableNom", u"VlqConstNomResp", u"VlqConstNomResp"},
    {u"ColServiceSelectionMatiere", u"VlqConstNomResp", u"VlqConstNomResp"},
    {u"ColServiceSelectionEleve", u"VlqConstNomResp", u"VlqConstNomResp"},
    {u"ColServiceSelectionProfesseur", u"VlqConstNomResp", u"VlqConstNomResp"},
    {u"ColProfCiv", u"VlqColonCivCourt", u"VlqColonCivLong"},
    {u"ColMatiereEquivalence", u"EcnMatiereLibelleEquivalenceCourt", u"EcnMatiereLibelleEquivalenceLong"},
    {u"ColStagiaireEtat", u"VlqGestionDeStageEtat", u"VlqConstEtat"},
    {u"ColProfesseurDuDevoir", u"EcnLstDevoirProf", u"VlqConstProfesseur"},
    {u"ColEleveLogin", u"VlqColonEleveLogin", u"VlqColonEleveLogin"},
};
// The module's own texts, and the two literals.
constexpr TLibelleParticulier kTextesParticuliers[] = {
    {u"ColMatiereLVE", u"LVE", u"Langue Vivante \u00E9trang\u00E8re"},
    {u"ColMatiereSpecialite", u"Sp\u00E9", u"Mati\u00E8re de sp\u00E9cialit\u00E9"},
    {u"ColProfLoginCAS", u"CAS", u"Identifiant CAS"},
    {u"ColEleveLoginCAS", u"CAS", u"Identifiant CAS"},
    {u"ColResponsableLoginCAS", u"CAS", u"Identifiant CAS"},
    {u"ColMaitreDeStageAuthentifiantCAS", u"Id. CAS", u"Identifiant CAS"},
    {u"ColPersonnelAuthentifiantCAS", u"Id. CAS", u"Identifiant CAS"},
    {u"ColInspecteurAuthetifiantCAS", u"Id. CAS", u"Identifiant CAS"},
    {u"ColProfDestEmail", u"D.EMail", u"Destinataire EMail"},
    {u"ColProfCorrespParentsDEleve", u"Parents", u"Accepte les infos des parents"},
    {u"ColProfCorresEtablissement", u"Etab.", u"Accepte les infos de l'\u00E9tablissement"},
    {u"ColProfCourrierPapierAutorise", u"D.Courrier", u"Destinataire Courrier"},
    {u"ColPersonnelAutorisation", u"Auto.", u"Autorisations"},
    {u"ColResponsableDestEmail", u"Adm.", u"Infos Administratives"},
    {u"ColResponsableEspaceParent", u"Esp.p.", u"Espace parent"},
    {u"ColResponsableEmailAutorise", u"Email", u"Email"},
    {u"ColResponsableCourrierPapierAutorise", u"Courrier", u"Courrier papier"},
    {u"ColPunReportee", u"Report", u"Report"},
    {u"ColPunProgReportee", u"Report", u"Report"},
    {u"ColEntrepriseTelephoneFixeResp", u"Fixe", u"Fixe"},
    {u"ColStagiaireEntrepriseTelephone", u"Fixe", u"Fixe"},
    {u"ColStagiaireMaitreDeStageTelephone", u"Fixe", u"Fixe"},
    {u"ColEntrepriseFaxResp", u"Fax", u"Fax"},
    {u"ColStagiaireEntrepriseFax", u"Fax", u"Fax"},
    {u"ColStagiaireMaitreDeStageFax", u"Fax", u"Fax"},
    {u"ColStagiaireEntrepriseAdresse", u"Adresse", u"Adresse"},
    {u"ColStagiaireEntrepriseCodePostal", u"Code Postal", u"Code Postal"},
    {u"ColStagiaireEntrepriseVille", u"Ville", u"Ville"},
    {u"ColStagiaireEntreprisePays", u"Pays", u"Pays"},
    {u"ColStagiaireEntrepriseNoSIRET", u"N\u00B0 SIRET", u"N\u00B0 SIRET"},
    {u"ColStagiaireEntrepriseNoURSSAF", u"N\u00B0 URSSAF", u"N\u00B0 URSSAF"},
    {u"ColStagiaireEntrepriseCommentaire", u"Commentaire", u"Commentaire"},
    {u"ColStagiaireEntrepriseEMailResponsable", u"EMail", u"EMail"},
    {u"ColStagiaireMaitreDeStage", u"Nom", u"Nom"},
    {u"ColStagiaireDateInterruption", u"Interrompu le", u"Interrompu le"},
    {u"ColNoteHauteDuDevoir", u"+", u"+"},
    {u"ColNoteBasseDuDevoir", u"-", u"-"},
};
// Icon columns, titled by nothing (as the dummy columns).
constexpr const char16_t* kSansLibelle[] = {u"ColPunPubliCourrIco", u"ColPunPubliSmsIco", u"ColSanPubliCourrIco",
                                            u"ColSanPubliSmsIco"};

// Every identifier of the families, by its index among all of them (in
// family order), and how it is titled.
struct TReglesLibelles {
  std::vector<TRegleLibelle> Regles;
};
const std::vector<std::u16string_view>& TousLesIdentifiants();
// The index of the first identifier of that text (exact case) among all of
// them; kAucunIdentifiant when none is.
std::size_t PremierIdentifiant(std::u16string_view AIdentifiant);
const TReglesLibelles& ReglesLibelles() {
  static const TReglesLibelles regles = [] {
    TReglesLibelles r;
    for (const TFamilleColonnes& f : kFamilles)
      for (std::size_t i = 0; i < f.Identifiants.size(); ++i)
        r.Regles.push_back(i == 0 ? TRegleLibelle{TypeLibelle::Aucun} : TRegleLibelle{TypeLibelle::Cles});
    const auto de = [&](const char16_t* AIdentifiant) -> TRegleLibelle& {
      return r.Regles.at(PremierIdentifiant(AIdentifiant));
    };
    for (const auto& c : kClesParticulieres) de(c.Identifiant) = {TypeLibelle::Cles, c.Court, c.Long};
    for (const auto& t : kTextesParticuliers) de(t.Identifiant) = {TypeLibelle::Textes, t.Court, t.Long};
    for (const char16_t* id : kSansLibelle) de(id) = {TypeLibelle::Aucun};
    de(u"ColAbsenceEleveHeures") = {TypeLibelle::Heures};
    return r;
  }();
  return regles;
}

// ---- the context: the catalogue and the conditions of the rights.
struct TContexteInfosColonnes {
  std::unique_ptr<TXiInfosColonne> Table;
  TConditionsColonnes Conditions;
  // Set at start and by a reset of the process context: the catalogue is
  // built at its next use (no static initialisation order to depend on),
  // and a reset costs nothing to those who never read it.
  bool AReconstruire = true;
  // Row numbers by list kind and rank of the identifier in its family,
  // made with the build (0: none): a hint that the search checks on the row
  // it gives.
  std::array<std::vector<Cardinal>, kNombreListes> Numeros;
  // By row number, the index among all the families' identifiers (in
  // family order) of the identifier the build gave the row; a hint too.
  std::vector<std::size_t> IdentifiantParLigne;
  // The titles of the last upkeep, by identifier, and the dictionary and
  // language they were read in: the next upkeep in the same ones reads
  // the same texts, so it takes them from here.
  std::vector<std::optional<std::pair<String, String>>> Titres;
  const core::TDictionnaire* DictionnaireDesTitres = nullptr;
  core::THandleModule LangueDesTitres = 0;
};

constexpr std::size_t kAucunIdentifiant = static_cast<std::size_t>(-1);

// Exact equality in one memory comparison (the character traits compare
// UTF-16 texts one character at a time).
bool MemesCaracteres(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0);
}

// Every family's identifiers one after the other, in family order.
const std::vector<std::u16string_view>& TousLesIdentifiants() {
  static const std::vector<std::u16string_view> ids = [] {
    std::vector<std::u16string_view> r;
    for (const TFamilleColonnes& f : kFamilles)
      for (const char16_t* id : f.Identifiants) r.emplace_back(id);
    return r;
  }();
  return ids;
}

std::size_t PremierIdentifiant(std::u16string_view AIdentifiant) {
  const auto& ids = TousLesIdentifiants();
  const auto it = std::find(ids.begin(), ids.end(), AIdentifiant);
  return it == ids.end() ? kAucunIdentifiant : static_cast<std::size_t>(it - ids.begin());
}

// The index of a family's first identifier among all of them.
std::size_t DebutDeLaFamille(const TFamilleColonnes& AFamille) {
  static const std::array<std::size_t, std::size(kFamilles)> debuts = [] {
    std::array<std::size_t, std::size(kFamilles)> r{};
    std::size_t debut = 0;
    for (std::size_t f = 0; f < std::size(kFamilles); ++f) {
      r[f] = debut;
      debut += kFamilles[f].Identifiants.size();
    }
    return r;
  }();
  return debuts[static_cast<std::size_t>(&AFamille - kFamilles)];
}

// The identifiers are ASCII: for them the index's case-insensitive equality
// is ASCII letters folded (webserver::EgalSansCasseAscii).
uint64_t HashReplie(std::size_t AFamille, std::u16string_view ANom) { return core::HashSansCasseAscii(ANom, AFamille); }

// The identifiers of every family by family and folded text, in an
// open-addressing table of their indices among all of them (plus one).
struct TRepertoireIdentifiants {
  std::vector<uint16_t> Cases;
  std::vector<uint8_t> FamilleDe;  // by identifier
};
const TRepertoireIdentifiants& Repertoire() {
  static const TRepertoireIdentifiants r = [] {
    TRepertoireIdentifiants t;
    const auto& ids = TousLesIdentifiants();
    t.Cases.assign(std::bit_ceil(ids.size() * 2), 0);
    for (std::size_t f = 0; f < std::size(kFamilles); ++f) t.FamilleDe.insert(t.FamilleDe.end(), kFamilles[f].Identifiants.size(), static_cast<uint8_t>(f));
    const std::size_t masque = t.Cases.size() - 1;
    for (std::size_t g = 0; g < ids.size(); ++g) {
      std::size_t i = HashReplie(t.FamilleDe[g], ids[g]) & masque;
      while (t.Cases[i] != 0) i = (i + 1) & masque;
      t.Cases[i] = static_cast<uint16_t>(g + 1);
    }
    return t;
  }();
  return r;
}

// The rank in its family of the first identifier equal to ANom with ASCII
// letters folded; std::nullopt when none is.
std::optional<Cardinal> RangDansLaFamille(const TFamilleColonnes& AFamille, std::u16string_view ANom) {
  const TRepertoireIdentifiants& r = Repertoire();
  const auto& ids = TousLesIdentifiants();
  const auto famille = static_cast<std::size_t>(&AFamille - kFamilles);
  const std::size_t masque = r.Cases.size() - 1;
  std::optional<Cardinal> rang;
  for (std::size_t i = HashReplie(famille, ANom) & masque; r.Cases[i] != 0; i = (i + 1) & masque) {
    const std::size_t g = r.Cases[i] - 1u;
    const std::u16string_view id = ids[g];
    if (r.FamilleDe[g] != famille || id.size() != ANom.size()) continue;
    if (MemesCaracteres(id, ANom) || webserver::EgalSansCasseAscii(id, ANom)) {
      const auto candidat = static_cast<Cardinal>(g - DebutDeLaFamille(AFamille));
      if (!rang || candidat < *rang) rang = candidat;
    }
  }
  return rang;
}

TContexteInfosColonnes& Contexte();

struct TEtatInfosColonnes {
  TContexteInfosColonnes Contexte;
  platform::EnregistrementEtat Enregistrement{"business.assessment.InfosColonnes", [this] {
                                                Contexte.Conditions = {};
                                                Contexte.Table.reset();
                                                Contexte.AReconstruire = true;
                                                Contexte.Titres.clear();
                                                Contexte.DictionnaireDesTitres = nullptr;
                                              }};
};

TContexteInfosColonnes& Contexte() {
  static TEtatInfosColonnes etat;
  return etat.Contexte;
}

TXiInfosColonne& Table() {
  TXiInfosColonne* t = InfosColonnes();
  if (!t) throw std::logic_error("InfosColonnes : catalogue des colonnes libéré");
  return *t;
}

// The identifier the build gave row ANumero when the row still holds it
// (exact case); else kAucunIdentifiant.
std::size_t IdentifiantDeLaLigne(Cardinal ANumero, const String& ANom) {
  const auto& ids = Contexte().IdentifiantParLigne;
  if (ANumero >= ids.size() || ids[ANumero] == kAucunIdentifiant) return kAucunIdentifiant;
  return MemesCaracteres(ANom, TousLesIdentifiants()[ids[ANumero]]) ? ids[ANumero] : kAucunIdentifiant;
}

}  // namespace

// ---- the table

std::unique_ptr<TXiInfosColonne> TXiInfosColonne::CreerTableIndexee() {
  auto t = std::make_unique<TXiInfosColonne>();
  const auto parListe = [](const TypeInfosColonne& a, const TypeInfosColonne& b) {
    return a.Liste < b.Liste ? -1 : a.Liste > b.Liste ? 1 : 0;
  };
  t->FIndexParListeEtNom = t->CreerIndex(true, 1, [parListe](const TypeInfosColonne& a, const TypeInfosColonne& b,
                                                             int niveau) {
    const int c = parListe(a, b);
    if (c != 0 || niveau == 1 || a.NomColonne == b.NomColonne) return c;
    return platform::ComparerSansCasse(a.NomColonne, b.NomColonne);
  });
  t->FIndexParListeEtRang = t->CreerIndex(false, 2, [parListe](const TypeInfosColonne& a, const TypeInfosColonne& b,
                                                               int niveau) {
    const int c = parListe(a, b);
    return c != 0 || niveau == 1 ? c : a.Rang < b.Rang ? -1 : a.Rang > b.Rang ? 1 : 0;
  });
  t->FIndexParGenreFichier = t->CreerIndex(false, 3, [](const TypeInfosColonne& a, const TypeInfosColonne& b, int) {
    return a.GenreFichier < b.GenreFichier ? -1 : a.GenreFichier > b.GenreFichier ? 1 : 0;
  });
  return t;
}

TConditionsColonnes& ConditionsColonnes() { return Contexte().Conditions; }

TXiInfosColonne* InfosColonnes() {
  if (Contexte().AReconstruire) CreerInfosColonnes();
  return Contexte().Table.get();
}

// ---- the families

std::span<const TFamilleColonnes> FamillesColonnes() { return kFamilles; }

const TFamilleColonnes& FamilleDeLaListe(TypeEnumereListe AListe) {
  // By list kind, its family's index plus one (0: none).
  static const std::array<uint8_t, kNombreListes> familles = [] {
    std::array<uint8_t, kNombreListes> r{};
    for (std::size_t f = std::size(kFamilles); f-- > 0;)
      for (const TypeEnumereListe l : kFamilles[f].Listes) r[static_cast<std::size_t>(l)] = static_cast<uint8_t>(f + 1);
    return r;
  }();
  const auto l = static_cast<std::size_t>(AListe);
  if (l >= familles.size() || familles[l] == 0) throw std::out_of_range("FamilleDeLaListe : genre de liste inconnu");
  return kFamilles[familles[l] - 1];
}

TypeGenreFichierZkT GenreFichierDeLaListe(TypeEnumereListe AListe) {
  switch (AListe) {
    case L::ListeAffichageMatiere:
    case L::ListeAffichageProf:
    case L::ListeAffichageGroupe:
    case L::ListeAffichageClasse:
    case L::ListeAffichageEleve:
    case L::ListeImportationEleve:
    case L::ListeAffichageResponsable:
    case L::ListeAffichageServiceSelection:
    case L::ListeAffichageMaitreDeStage:
    case L::ListeAffichageAbsenceEleve:
    case L::ListeAffichagePersonnel:
    case L::ListeAffichageInspecteur:
    case L::ListeAffichageEntreprise:
    case L::ListeAffichageStagiaire:
    case L::ListeAffichageDevoir:
      return TypeGenreFichierZkT::FichierCFG;
    default:
      return TypeGenreFichierZkT::FichierIMP;
  }
}

TypeTableauTailleColonne TaillesParDefaut(const TFamilleColonnes& AFamille, Cardinal ARang) {
  if (ARang >= AFamille.Identifiants.size()) return {};
  // By identifier among all of them, its entry of kTaillesParticulieres
  // plus one, 0 for none.
  static const std::vector<uint8_t> particulieres = [] {
    std::vector<uint8_t> r;
    for (const std::u16string_view id : TousLesIdentifiants()) {
      uint8_t p = 0;
      for (std::size_t t = 0; t < std::size(kTaillesParticulieres) && p == 0; ++t)
        if (id == kTaillesParticulieres[t].Identifiant) p = static_cast<uint8_t>(t + 1);
      r.push_back(p);
    }
    return r;
  }();
  if (const uint8_t p = particulieres[DebutDeLaFamille(AFamille) + ARang]) return kTaillesParticulieres[p - 1].Taille;
  if (ARang == 0) return kTailleBidon;
  return kTaillesFamille[&AFamille - kFamilles];
}

// ---- build and release

void LibererInfosColonnes() {
  Contexte().Table.reset();
  for (auto& n : Contexte().Numeros) n.clear();
  Contexte().IdentifiantParLigne.clear();
  Contexte().AReconstruire = false;
}

void CreerInfosColonnes() {
  LibererInfosColonnes();
  std::unique_ptr<TXiInfosColonne> table = TXiInfosColonne::CreerTableIndexee();
  std::array<std::vector<Cardinal>, kNombreListes> numeros;
  std::vector<std::size_t> identifiants(1, kAucunIdentifiant);
  TypeInfosColonne& fenetre = table->ArticleCourant;
  std::size_t debutFamille = 0;
  for (const TFamilleColonnes& f : kFamilles) {
    for (std::size_t debut = 0; debut < f.Listes.size(); debut += f.ListesParPasse) {
      const std::size_t fin = std::min(f.Listes.size(), debut + f.ListesParPasse);
      for (Cardinal rang = 0; rang < f.Identifiants.size(); ++rang) {
        const TypeTableauTailleColonne tailles = TaillesParDefaut(f, rang);
        for (std::size_t l = debut; l < fin; ++l) {
          const TypeEnumereListe liste = f.Listes[l];
          auto& numerosDeLaListe = numeros[static_cast<std::size_t>(liste)];
          if (numerosDeLaListe.empty()) numerosDeLaListe.assign(f.Identifiants.size(), 0);
          fenetre = TypeInfosColonne{};
          fenetre.GenreFichier = GenreFichierDeLaListe(liste);
          fenetre.Liste = liste;
          fenetre.NomColonne = f.Identifiants[rang];
          fenetre.Attributs = TypeAttributsColonne::Plein();
          fenetre.Rang = rang;
          fenetre.Taille = tailles;
          // The absence and lateness counts are never shown in these two;
          // the import list shows only the four columns it needs.
          if ((liste == L::ListeAffichageEleve || liste == L::ListeImportationEleve) && (rang == 1 || rang == 2))
            fenetre.Attributs = {};
          if (liste == L::ListeImportationEleve && rang != 3 && rang != 4 && rang != 7 && rang != 20)
            fenetre.Attributs.Exclure(A::ColVisible);
          if (!table->CreerArticleCourant()) continue;
          const Cardinal n = table->NumArticleCourant;
          if (numerosDeLaListe[rang] == 0) numerosDeLaListe[rang] = n;
          if (identifiants.size() <= n) identifiants.resize(n + 1, kAucunIdentifiant);
          identifiants[n] = debutFamille + rang;
        }
      }
    }
    debutFamille += f.Identifiants.size();
  }
  Contexte().Table = std::move(table);
  Contexte().Numeros = std::move(numeros);
  Contexte().IdentifiantParLigne = std::move(identifiants);
}

// ---- window operations

bool ChercherInfosColonne(TypeEnumereListe AListe, const String& ANomColonne) {
  TXiInfosColonne& t = Table();
  // The row the build made for the pair, when it is still that pair's: the
  // same row the index gives, found without walking it.
  const auto& numeros = Contexte().Numeros[static_cast<std::size_t>(AListe)];
  if (const auto rang = RangDansLaFamille(FamilleDeLaListe(AListe), ANomColonne);
      rang && *rang < numeros.size() && numeros[*rang] != 0) {
    const Cardinal n = numeros[*rang];
    const TypeInfosColonne* r = t.Lire(n);
    if (r && r->Liste == AListe &&
        (MemesCaracteres(r->NomColonne, ANomColonne) || platform::ComparerSansCasse(r->NomColonne, ANomColonne) == 0))
      return t.AccederParNumero(n);
  }
  t.ArticleCourant.Liste = AListe;
  t.ArticleCourant.NomColonne = ANomColonne;
  return t.ChercherCourant(t.IndexParListeEtNom()) != 0 && objectdb::FenetreXi::ResultatCourant() == 1;
}

void ModifierAttributColonne(TypeEnumereListe AListe, const String& ANomColonne, bool AValeur,
                             TypeAttributsColonne AMasque) {
  if (!ChercherInfosColonne(AListe, ANomColonne)) return;
  TXiInfosColonne& t = Table();
  TypeAttributsColonne& a = t.ArticleCourant.Attributs;
  a = AValeur ? a + AMasque : a - AMasque;
  t.ModifierArticleCourant();
}

// ---- titles

void AffecterLibellesColonnes() {
  TXiInfosColonne& t = Table();
  const TReglesLibelles& regles = ReglesLibelles();
  // The dictionary held once for the whole walk, as Traduire holds it for one key.
  core::TDictionnaire* dictionnaire = core::TDictionnaire::Acceder();
  const platform::GardeSortie liberer([] { core::TDictionnaire::Liberer(); });
  // An identifier has the same titles in every list kind: each is
  // translated once per call.
  TContexteInfosColonnes& c = Contexte();
  if (c.DictionnaireDesTitres != dictionnaire || c.LangueDesTitres != dictionnaire->Module() ||
      c.Titres.size() != regles.Regles.size()) {
    c.Titres.assign(regles.Regles.size(), std::nullopt);
    c.DictionnaireDesTitres = dictionnaire;
    c.LangueDesTitres = dictionnaire->Module();
  }
  auto& traduits = c.Titres;
  String cle;
  const auto libelles = [&](std::size_t ARegle) -> const std::pair<String, String>& {
    std::optional<std::pair<String, String>>& titres = traduits[ARegle];
    if (!titres) {
      const TRegleLibelle& regle = regles.Regles[ARegle];
      switch (regle.Genre) {
        case TypeLibelle::Cles:
          if (regle.Court) {
            titres.emplace(dictionnaire->AccederChaineUnicode(regle.Court),
                           dictionnaire->AccederChaineUnicode(regle.Long));
          } else {
            const std::u16string_view id = TousLesIdentifiants()[ARegle];
            cle.assign(u"VlqColon").append(id).append(u"Court");
            String court = dictionnaire->AccederChaineUnicode(cle);
            cle.resize(cle.size() - 5);
            cle.append(u"Long");
            titres.emplace(std::move(court), dictionnaire->AccederChaineUnicode(cle));
          }
          break;
        case TypeLibelle::Textes:
          titres.emplace(regle.Court, regle.Long);
          break;
        case TypeLibelle::Heures: {
          const String heures = dictionnaire->AccederChaineUnicode(u"VlqConstHeures") + u" " +
                                dictionnaire->AccederChaineUnicode(u"VlqConstCours");
          titres.emplace(heures, heures);
          break;
        }
        case TypeLibelle::Aucun:
          titres.emplace();
          break;
      }
    }
    return *titres;
  };
  TypeInfosColonne& fenetre = t.ArticleCourant;
  // Every row in the order of index 1, each written back; titles leave that
  // order as it is, so the ranks are read once.
  auto* index = t.IndexParListeEtNom();
  const Cardinal nombre = index->Count();
  for (Cardinal position = 1; position <= nombre; ++position) {
    const Cardinal n = index->NumeroDuRang(position);
    if (!t.AccederParNumero(n)) continue;
    std::size_t regle = IdentifiantDeLaLigne(n, fenetre.NomColonne);
    if (regle == kAucunIdentifiant) {
      regle = PremierIdentifiant(fenetre.NomColonne);
    }
    // The dummy and icon columns keep their empty titles, as does a row
    // of an identifier no family has.
    if (regle != kAucunIdentifiant && regles.Regles[regle].Genre != TypeLibelle::Aucun) {
      const auto& titres = libelles(regle);
      fenetre.LibelleCourt = titres.first;
      fenetre.LibelleLong = titres.second;
    }
    t.ModifierArticleCourant();
  }
}

// ---- rights

namespace {

enum class TypeReglage : uint8_t { Off, On, A, E, R, T };
// When a line applies: always, only without E, only when I holds.
enum class TypeGarde : uint8_t { Toujours, SansE, AvecI };

struct TRegleDroit {
  std::vector<TypeEnumereListe> Listes;
  std::vector<String> Colonnes;
  TypeReglage Reglage;
  TypeGarde Garde = TypeGarde::Toujours;
};

// The identifiers of the family of AListe from ADe to AA, both included.
std::vector<String> Plage(TypeEnumereListe AListe, std::u16string_view ADe, std::u16string_view AA) {
  const auto& ids = FamilleDeLaListe(AListe).Identifiants;
  const auto de = std::find(ids.begin(), ids.end(), ADe);
  const auto a = std::find(ids.begin(), ids.end(), AA);
  return a < de || a == ids.end() ? std::vector<String>{} : std::vector<String>(de, a + 1);
}

std::vector<String> Joindre(std::initializer_list<std::vector<String>> AParties) {
  std::vector<String> r;
  for (const auto& p : AParties) r.insert(r.end(), p.begin(), p.end());
  return r;
}

const std::vector<TRegleDroit>& ReglesDroits() {
  using enum TypeReglage;
  static const std::vector<TRegleDroit> regles = {
      {{L::ListeAffichageMatiere}, {u"ColMatiereBidon", u"ColMatiereSpecialite"}, Off},
      {{L::ListeImpressionMatiere}, {u"ColMatiereBidon"}, Off},
      {{L::ListeAffichageMaitreDeStage, L::ListeImpressionMaitreDeStage}, {u"ColMaitreDeStageBidon"}, Off},
      {{L::ListeAffichageMaitreDeStage}, {u"ColMaitreDeStageStagiaire"}, Off},
      {{L::ListeAffichageMaitreDeStage, L::ListeImpressionMaitreDeStage},
       {u"ColMaitreDeStageLoginInternet", u"ColMaitreDeStageMotDePasse"},
       A},
      {{L::ListeAffichageMaitreDeStage, L::ListeImpressionMaitreDeStage}, {u"ColMaitreDeStageAuthentifiantCAS"}, E},
      {{L::ListeAffichageAbsenceEleve, L::ListeImpressionAbsenceEleve}, {u"ColAbsenceEleveBidon"}, Off},
      {{L::ListeAffichageAbsenceEleve}, {u"ColAbsenceEleveResponsable"}, Off},
      {{L::ListeAffichageProf, L::ListeImpressionProf},
       {u"ColProfBidon", u"ColProfDestEmail", u"ColProfMotDePasseBrisquet"},
       Off},
      {{L::ListeAffichageProf, L::ListeImpressionProf},
       {u"ColProfCourrierPapierAutorise", u"ColProfCorrespParentsDEleve"},
       On},
      {{L::ListeAffichageProf, L::ListeImpressionProf},
       {u"ColProfLoginInternet", u"ColProfMotDePasseInternet", u"ColProfConsultationCDT"},
       A},
      {{L::ListeAffichageProf, L::ListeImpressionProf}, {u"ColProfLoginENT", u"ColProfLoginCAS"}, E},
      {{L::ListeAffichageGroupe, L::ListeImpressionGroupe}, {u"ColGroupeBidon"}, Off},
      {{L::ListeAffichageClasse}, {u"ColClasseBidon", u"ColClasseOrientation", u"ColClasseProfPrincipal2"}, Off},
      {{L::ListeAffichageClasse}, {u"ColClasseFamille"}, T},
      {{L::ListeAffichageClasse, L::ListeImpressionClasse}, {u"ColClasseCompetence"}, On},
      {{L::ListeImpressionClasse},
       {u"ColClasseBidon", u"ColClasseTauxAbs", u"ColClasseNbrRet", u"ColClasseOrientation",
        u"ColClasseExamenScolaire", u"ColClasseProfPrincipal2"},
       Off},
      {{L::ListeImportationEleve},
       {u"ColEleveBidon", u"ColEleveMajeur", u"ColElevePupille", u"ColEleveOrphelin", u"ColEleveOptions",
        u"ColEleveGroupes", u"ColEleveJeuCoeff"},
       Off},
      {{L::ListeImportationEleve}, {u"ColEleveResp1LoginENT", u"ColEleveResp2LoginENT"}, Off, TypeGarde::SansE},
      {{L::ListeImportationEleve}, {u"ColEleveLoginENT", u"ColEleveLoginCAS"}, A, TypeGarde::SansE},
      {{L::ListeAffichageResponsable, L::ListeImpressionResponsable}, {u"ColResponsableBidon"}, Off},
      {{L::ListeAffichageResponsable, L::ListeImpressionResponsable},
       {u"ColResponsableLogin", u"ColResponsableMotDePasse"},
       R},
      {{L::ListeAffichageResponsable, L::ListeImpressionResponsable},
       {u"ColResponsableLoginENT", u"ColResponsableLoginCAS"},
       E},
      {{L::ListeAffichageResponsable, L::ListeImpressionResponsable}, {u"ColResponsableEspaceParent"}, On},
      {{L::ListeAffichagePersonnel, L::ListeImpressionPersonnel},
       {u"ColPersonnelBidon", u"ColPersonnelCodeUsr", u"ColPersonnelCorrespParentEleve"},
       Off},
      {{L::ListeAffichagePersonnel, L::ListeImpressionPersonnel}, {u"ColPersonnelLogin", u"ColPersonnelMotDePasse"}, A},
      {{L::ListeAffichagePersonnel, L::ListeImpressionPersonnel}, {u"ColPersonnelAuthentifiantCAS"}, E},
      {{L::ListeAffichageInspecteur, L::ListeImpressionInspecteur}, {u"ColInspecteurBidon"}, Off},
      {{L::ListeAffichageInspecteur, L::ListeImpressionInspecteur},
       {u"ColInspecteurLogin", u"ColInspecteurMotDePasse"},
       A},
      {{L::ListeAffichageInspecteur, L::ListeImpressionInspecteur}, {u"ColInspecteurAuthetifiantCAS"}, E},
      {{L::ListeAffichageServiceSelection}, {u"ColServiceSelectionBidon"}, Off},
      {{L::ListeImpressionPunitions}, {u"ColPunBidon"}, Off},
      {{L::ListeImpressionSanctions}, {u"ColSanBidon"}, Off},
      {{L::ListeImpressionPunitionsProgramme}, {u"ColPunProgBidon"}, Off},
      {{L::ListeAffichageDevoir, L::ListeImpressionDevoir}, {u"ColDevoirBidon", u"ColDevoirImporte"}, Off},
      {{L::ListeAffichageDevoir, L::ListeImpressionDevoir}, {u"ColDevoirDateCreation", u"ColDevoirPublie"}, On},
      // The student lists when the base allows student information.
      {{L::ListeAffichageEleve, L::ListeImpressionEleve, L::ListeImpressionElevesParCours},
       Joindre({{u"ColEleveBidon", u"ColEleveNAbsence", u"ColEleveNRetard", u"ColElevePupille", u"ColEleveOrphelin"},
                Plage(L::ListeAffichageEleve, u"ColEleveResp1Civil", u"ColEleveResp2LoginENT"),
                Plage(L::ListeAffichageEleve, u"ColEleveContact1Nom", u"ColEleveContact3TelPro"),
                {u"ColEleveSmsAutorise", u"ColEleveEmailAutorise"}}),
       Off, TypeGarde::AvecI},
      {{L::ListeAffichageEleve, L::ListeImpressionEleve},
       {u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe", u"ColEleveEmargement"},
       Off, TypeGarde::AvecI},
      {{L::ListeAffichageEleve, L::ListeImpressionEleve, L::ListeImpressionElevesParCours},
       {u"ColEleveLogin", u"ColEleveMotDePasse"},
       R, TypeGarde::AvecI},
      {{L::ListeAffichageEleve, L::ListeImpressionEleve, L::ListeImpressionElevesParCours},
       {u"ColEleveLoginENT", u"ColEleveLoginCAS"},
       E, TypeGarde::AvecI},
      {{L::ListeImpressionGEleve}, {u"ColGEleveBidon", u"ColGElevePupille", u"ColGEleveOrphelin"}, Off,
       TypeGarde::AvecI},
      {{L::ListeImpressionCEleve}, {u"ColCEleveBidon", u"ColCElevePupille", u"ColCEleveOrphelin"}, Off,
       TypeGarde::AvecI},
  };
  return regles;
}

// The student lists when the base does not allow student information:
// every column but these is off.
struct TRegleSansInfosEleves {
  std::vector<TypeEnumereListe> Listes;
  std::vector<String> Gardees;
};
const std::vector<TRegleSansInfosEleves>& ReglesSansInfosEleves() {
  static const std::vector<TRegleSansInfosEleves> regles = {
      {{L::ListeAffichageEleve, L::ListeImpressionEleve},
       {u"ColEleveNom", u"ColElevePrenom", u"ColEleveNaissance", u"ColEleveSexe", u"ColEleveClasse",
        u"ColEleveMajeur", u"ColEleveNoNation", u"ColEleveFormation", u"ColEleveGroupes", u"ColEleveOptions"}},
      {{L::ListeImpressionElevesParCours},
       {u"ColEleveNom", u"ColElevePrenom", u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe"}},
      {{L::ListeImpressionGEleve},
       {u"ColGEleveNom", u"ColGElevePrenom", u"ColGEleveNaissance", u"ColGEleveSexe", u"ColGEleveClasse",
        u"ColGEleveMajeur", u"ColGEleveNoNation", u"ColGEleveFormation", u"ColGEleveGroupes", u"ColGEleveOption2"}},
      {{L::ListeImpressionCEleve},
       {u"ColCEleveNom", u"ColCElevePrenom", u"ColCEleveNaissance", u"ColCEleveSexe", u"ColCEleveClasse",
        u"ColCEleveMajeur", u"ColCEleveNoNation", u"ColCEleveFormation", u"ColCEleveGroupes", u"ColCEleveOption2"}},
  };
  return regles;
}

const TypeAttributsColonne kAutoriseEtVisible{A::ColAutorise, A::ColVisible};

bool Evaluer(const std::function<bool()>& ACondition) { return ACondition && ACondition(); }

bool SansProfesseurCourant() {
  const auto& t = ConditionsColonnes().SansProfesseurCourant;
  return t ? t() : !IlYAUnProfesseurCourant();
}

// I: the current base's consultation features allow student information;
// true without a base or its settings, as a new set of settings says.
bool InfosElevesAutorisees() {
  using model::queries::TContexteBaseCourante;
  const model::queries::TBaseXiVlq* b = TContexteBaseCourante::BaseDeRang(TContexteBaseCourante::RangBaseCourante());
  const model::params::TParametresMonoposte* p = b ? b->ParametresMonoposte() : nullptr;
  return !p || p->FonctionnalitesConsult().InfosEleves;
}

bool ValeurDuReglage(TypeReglage AReglage) {
  const TConditionsColonnes& c = ConditionsColonnes();
  switch (AReglage) {
    case TypeReglage::Off: return false;
    case TypeReglage::On: return true;
    case TypeReglage::A: return Evaluer(c.AdministrateurDuMonoProfil);
    case TypeReglage::E: return Evaluer(c.AdministrateurAvecGestionENT);
    case TypeReglage::R: return Evaluer(c.DroitGroupeUtilisateurConnecte);
    case TypeReglage::T: return SansProfesseurCourant();
  }
  return false;
}

}  // namespace

void AppliquerDroitsColonnes() {
  const bool infosEleves = InfosElevesAutorisees();
  for (const TRegleDroit& r : ReglesDroits()) {
    if (r.Garde == TypeGarde::AvecI && !infosEleves) continue;
    if (r.Garde == TypeGarde::SansE && Evaluer(ConditionsColonnes().AdministrateurAvecGestionENT)) continue;
    // Each line asks its condition afresh.
    const bool valeur = ValeurDuReglage(r.Reglage);
    for (TypeEnumereListe l : r.Listes)
      for (const String& c : r.Colonnes) ModifierAttributColonne(l, c, valeur, kAutoriseEtVisible);
  }
  if (infosEleves) return;
  for (const TRegleSansInfosEleves& r : ReglesSansInfosEleves())
    for (TypeEnumereListe l : r.Listes)
      for (const char16_t* id : FamilleDeLaListe(l).Identifiants)
        if (std::find(r.Gardees.begin(), r.Gardees.end(), id) == r.Gardees.end())
          ModifierAttributColonne(l, id, false, kAutoriseEtVisible);
}

// ---- default layout

namespace {

enum class TypeRegleVisibilite : uint8_t {
  AutoriseeDevientVisible,  // a column not allowed keeps its ColVisible
  CommeAutorisee,
  AutoriseeEtParmi,
  AutoriseeSaufParmi,
};

struct TRegleDisposition {
  std::vector<TypeEnumereListe> Listes;
  TypeRegleVisibilite Regle;
  std::vector<String> Colonnes;
};

const std::vector<String> kDixColonnesEleve = {
    u"ColEleveNom",      u"ColElevePrenom",   u"ColEleveNaissance", u"ColEleveSexe",    u"ColEleveClasse",
    u"ColEleveMajeur",   u"ColEleveNoNation", u"ColEleveFormation", u"ColEleveGroupes", u"ColEleveOptions"};

const std::vector<TRegleDisposition>& ReglesAffichage() {
  using enum TypeRegleVisibilite;
  static const std::vector<TRegleDisposition> regles = {
      {{L::ListeAffichageMatiere, L::ListeAffichageProf, L::ListeAffichageMaitreDeStage, L::ListeAffichageAbsenceEleve,
        L::ListeAffichageGroupe, L::ListeAffichageClasse},
       AutoriseeDevientVisible,
       {}},
      {{L::ListeAffichagePersonnel, L::ListeAffichageInspecteur, L::ListeAffichageServiceSelection}, CommeAutorisee, {}},
      {{L::ListeAffichageEleve}, AutoriseeEtParmi, kDixColonnesEleve},
      {{L::ListeAffichageResponsable}, AutoriseeSaufParmi, {u"ColResponsableSituation", u"ColResponsableCategorie"}},
  };
  return regles;
}

const std::vector<TRegleDisposition>& ReglesImpression() {
  using enum TypeRegleVisibilite;
  static const std::vector<TRegleDisposition> regles = {
      {{L::ListeImpressionMatiere, L::ListeImpressionProf, L::ListeImpressionMaitreDeStage,
        L::ListeImpressionAbsenceEleve, L::ListeImpressionGroupe, L::ListeImpressionClasse, L::ListeImpressionPunitions,
        L::ListeImpressionSanctions},
       AutoriseeDevientVisible,
       {}},
      {{L::ListeImpressionEleve}, AutoriseeEtParmi, kDixColonnesEleve},
      {{L::ListeImpressionElevesParCours},
       AutoriseeEtParmi,
       {u"ColEleveNom", u"ColElevePrenom", u"ColEleveDateEntreeClasseGroupe", u"ColEleveDateSortieClasseGroupe"}},
      {{L::ListeImpressionGEleve},
       AutoriseeEtParmi,
       {u"ColGEleveNom", u"ColGElevePrenom", u"ColGEleveOptions", u"ColGEleveOption1", u"ColGEleveOption2"}},
      {{L::ListeImpressionCEleve},
       AutoriseeEtParmi,
       {u"ColCEleveNom", u"ColCElevePrenom", u"ColCEleveOptions", u"ColCEleveOption1", u"ColCEleveOption2"}},
      {{L::ListeImpressionResponsable}, AutoriseeSaufParmi, {u"ColResponsableSituation", u"ColResponsableCategorie"}},
  };
  return regles;
}

// Every row of the list kinds whose identifier is one of the family's, as a
// search of each identifier would find it, visited in index 1 (whose order
// the changes below leave alone).
void Disposer(const std::vector<TRegleDisposition>& ARegles) {
  TXiInfosColonne& t = Table();
  TypeInfosColonne& fenetre = t.ArticleCourant;
  auto* index = t.IndexParListeEtNom();
  for (const TRegleDisposition& r : ARegles)
    for (TypeEnumereListe l : r.Listes) {
      const TFamilleColonnes& f = FamilleDeLaListe(l);
      const std::size_t debut = DebutDeLaFamille(f);
      TypeInfosColonne cle;
      cle.Liste = l;
      for (Cardinal position = index->RangArticle(&cle, 0, 1);
           t.AccederParNumero(index->NumeroDuRang(position)) && fenetre.Liste == l; ++position) {
        const std::size_t g = IdentifiantDeLaLigne(t.NumArticleCourant, fenetre.NomColonne);
        Cardinal rang = 0;
        if (g != kAucunIdentifiant && g >= debut && g - debut < f.Identifiants.size()) {
          rang = static_cast<Cardinal>(g - debut);
        } else {
          const auto trouve = RangDansLaFamille(f, fenetre.NomColonne);
          if (!trouve) continue;
          rang = *trouve;
        }
        const std::u16string_view id = f.Identifiants[rang];
        const bool autorisee = fenetre.Attributs.Contient(A::ColAutorise);
        const bool parmi = std::find(r.Colonnes.begin(), r.Colonnes.end(), id) != r.Colonnes.end();
        bool visible = fenetre.Attributs.Contient(A::ColVisible);
        switch (r.Regle) {
          case TypeRegleVisibilite::AutoriseeDevientVisible: visible = visible || autorisee; break;
          case TypeRegleVisibilite::CommeAutorisee: visible = autorisee; break;
          case TypeRegleVisibilite::AutoriseeEtParmi: visible = autorisee && parmi; break;
          case TypeRegleVisibilite::AutoriseeSaufParmi: visible = autorisee && !parmi; break;
        }
        if (visible) fenetre.Attributs.Inclure(A::ColVisible);
        else fenetre.Attributs.Exclure(A::ColVisible);
        fenetre.Rang = rang;
        fenetre.Taille = TaillesParDefaut(f, rang);
        t.ModifierArticleCourant();
      }
    }
}

}  // namespace

void InitialiserColonnesAffichage() {
  Disposer(ReglesAffichage());
  // The hours of an absence are printed, never shown on screen.
  ModifierAttributColonne(L::ListeAffichageAbsenceEleve, u"ColAbsenceEleveHeures", false, {A::ColVisible});
}

void InitialiserColonnesImpression() { Disposer(ReglesImpression()); }

void MettreAJourInfosColonnes() {
  AffecterLibellesColonnes();
  AppliquerDroitsColonnes();
  InitialiserColonnesAffichage();
  InitialiserColonnesImpression();
}

}  // namespace business::assessment
