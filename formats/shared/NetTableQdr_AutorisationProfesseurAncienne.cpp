#include "formats/shared/NetTableQdr_AutorisationProfesseurAncienne.h"

#include "formats/shared/NetTableQdr_ListePersonnelAncienne.h"

namespace formats::shared {

namespace ms = model::shared;
using O = ms::TypeOrigineCreationAutorisationProfesseur;

// ---- the stored records at their offsets ----

static_assert(sizeof(TypeAutorisationBrisquetAncienne) == 15 && sizeof(TypeAutorisationBrisquet9_0) == 13);
static_assert(sizeof(TypeAutorisationAbsenceAncienne) == 16 && sizeof(TypeAutorisationAbsence12_0) == 19);
static_assert(sizeof(TypeAutorisationModeEnseignant9_0) == 56 && sizeof(TypeAutorisationModeEnseignant10_0_1) == 72);
static_assert(sizeof(TypeAutorisationModeEnseignant11_0) == 80 && sizeof(TypeAutorisationModeEnseignant12_0) == 86);

QUORVEL_TAILLE_BRUTE(TypeNetAutorisationProfesseurVLQAvant10_0_0);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutBrisquet, 35);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutBrisquet.AutProfPrincipal.SaisirB2iNiveauA2, 47);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant, 48);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutAbsence, 64);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutAbsence.NbSemainesAvant, 68);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutAbsence.SaisirAbsenceDuJour, 76);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutPunition, 80);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutCahierDeTexte, 87);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutProfPrincipal, 89);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.ImportBrisquet, 96);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutModeEnseignant.AutNet, 98);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutInternet, 104);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutInternet.AutAbsence.SaisirAbsenceDuJour, 132);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_0, AutInternet.AutNet.SaisirFournituresScolaires, 156);

QUORVEL_TAILLE_BRUTE(TypeNetAutorisationProfesseurVLQAvant10_0_1);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutBrisquet, 35);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant, 52);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutAbsence.NbSemainesAvant, 72);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutSanction, 88);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutCahierDeTexte, 92);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint,
                   96);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutProfPrincipal, 100);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AutNet, 109);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutModeEnseignant.AccesFicheResponsables, 120);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutInternet, 124);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutInternet.AutCahierDeTexte.TailleMaxDocJoint, 168);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant10_0_1, AutInternet.AccesFicheResponsables, 192);

QUORVEL_TAILLE_BRUTE(TypeNetAutorisationProfesseurVLQAvant11_0_0);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutModeEnseignant, 52);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutModeEnseignant.AutAbsence.NbSemainesAvant, 72);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint,
                   96);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutModeEnseignant.AutStage, 121);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutInternet, 132);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant11_0_0, AutInternet.AutStage.SaisieMaitreDeStage, 208);

QUORVEL_TAILLE_BRUTE(TypeNetAutorisationProfesseurVLQAvant12_0_0);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, Libelle, 4);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutBrisquet, 66);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant, 81);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutAbsence.NbSemainesAvant, 99);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutAbsence.SaisieNbJoursAvant, 108);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutPunition, 116);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint,
                   126);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutProfPrincipal, 130);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.SaisirB2i, 147);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutCompetence, 150);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AutStage, 158);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutModeEnseignant.AccesExportICAL, 166);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutInternet, 167);
QUORVEL_CHAMP_BRUT(TypeNetAutorisationProfesseurVLQAvant12_0_0, AutInternet.AccesExportICAL, 252);

namespace {

template <class T>
bool Drapeau(T AStocke) {
  return AStocke != 0;
}

// The 16 flags from SaisieNotes to AccesCorrecteurOrthographique, of the
// records that have them all.
template <class M>
void CopierAccesGeneraux(const M& A, ms::TypeAutorisationModeEnseignant& m) {
  m.SaisieNotes = Drapeau(A.SaisieNotes);
  m.CreationSousService = Drapeau(A.CreationSousService);
  m.AccesServiceAutreProfs = Drapeau(A.AccesServiceAutreProfs);
  m.MasquerAppreciation = Drapeau(A.MasquerAppreciation);
  m.AccesOrientation = Drapeau(A.AccesOrientation);
  m.AccesDossierEleve = Drapeau(A.AccesDossierEleve);
  m.AccesStage = Drapeau(A.AccesStage);
  m.AccesFicheInfirmerie = Drapeau(A.AccesFicheInfirmerie);
  m.AccesDossierVieScolaire = Drapeau(A.AccesDossierVieScolaire);
  m.AccesPhotoEleve = Drapeau(A.AccesPhotoEleve);
  m.AccesHistorique = Drapeau(A.AccesHistorique);
  m.AccesToutBulletin = Drapeau(A.AccesToutBulletin);
  m.AccesAgenda = Drapeau(A.AccesAgenda);
  m.AccesMenu = Drapeau(A.AccesMenu);
  m.AccesAssistantSaisie = Drapeau(A.AccesAssistantSaisie);
  m.AccesCorrecteurOrthographique = Drapeau(A.AccesCorrecteurOrthographique);
}

template <class R>
ms::TypeAutorisationPunition Punition(const R& A) {
  ms::TypeAutorisationPunition r;
  r.AccesPunitions = Drapeau(A.AccesPunitions);
  r.SaisiePunitions = Drapeau(A.SaisiePunitions);
  r.CreerMotif = Drapeau(A.CreerMotif);
  r.AccesStatsPunitions = Drapeau(A.AccesStatsPunitions);
  return r;
}

template <class R>
ms::TypeAutorisationSanction Sanction(const R& A) {
  ms::TypeAutorisationSanction r;
  r.AccesSanctions = Drapeau(A.AccesSanctions);
  r.SaisieSanctions = Drapeau(A.SaisieSanctions);
  r.AccesStatsSanctions = Drapeau(A.AccesStatsSanctions);
  return r;
}

template <class R>
ms::TypeAutorisationCahierDeTexte CahierDeTexte(const R& A) {
  ms::TypeAutorisationCahierDeTexte r;
  r.SaisieCahierDeTexte = Drapeau(A.SaisieCahierDeTexte);
  r.ToutConsulter = Drapeau(A.ToutConsulter);
  r.JoindreDocument = Drapeau(A.JoindreDocument);
  r.TailleMaxDocJoint = A.TailleMaxDocJoint;
  return r;
}

// The six flags every version has; the seventh is the caller's.
template <class R>
ms::TypeAutorisationProfPrincipal ProfPrincipalSixDrapeaux(const R& A) {
  ms::TypeAutorisationProfPrincipal r;
  r.SaisieAppGenerale = Drapeau(A.SaisieAppGenerale);
  r.ModifAppAutresProfs = Drapeau(A.ModifAppAutresProfs);
  r.ModifPhotoEleve = Drapeau(A.ModifPhotoEleve);
  r.ImpressionBulletin = Drapeau(A.ImpressionBulletin);
  r.SaisieOrientation = Drapeau(A.SaisieOrientation);
  r.ModifierMaquetteReleve = Drapeau(A.ModifierMaquetteReleve);
  return r;
}
ms::TypeAutorisationProfPrincipal ProfPrincipal(const TypeAutorisationProfPrincipalAncienne& A) {
  ms::TypeAutorisationProfPrincipal r = ProfPrincipalSixDrapeaux(A);
  r.AccesModeConseilDeClasse = Drapeau(A.AccesModeConseilDeClasse);
  return r;
}

ms::TypeAutorisationNet Net(const TypeAutorisationNetAncienne& A) {
  ms::TypeAutorisationNet r;
  r.AccesLoginEleve = Drapeau(A.AccesLoginEleve);
  r.AccesActualites = Drapeau(A.AccesActualites);
  r.SaisirActualites = Drapeau(A.SaisirActualites);
  r.SaisirFournituresScolaires = Drapeau(A.SaisirFournituresScolaires);
  return r;
}

// The records from this product's 10.0.1 on and the timetabling one:
// punishments to AccesEmploiDuTemps (AccesFicheResponsables is the
// caller's: the readers differ on it).
template <class M>
void CopierSuite(const M& A, ms::TypeAutorisationModeEnseignant& m) {
  m.AutPunition = Punition(A.AutPunition);
  m.AutSanction = Sanction(A.AutSanction);
  m.AutCahierDeTexte = CahierDeTexte(A.AutCahierDeTexte);
  m.AutProfPrincipal = ProfPrincipal(A.AutProfPrincipal);
  m.ImportBrisquet = Drapeau(A.ImportBrisquet);
  m.DeciderReceptionMailParents = Drapeau(A.DeciderReceptionMailParents);
  m.AutNet = Net(A.AutNet);
  m.AccesNotesEtDevoirs = Drapeau(A.AccesNotesEtDevoirs);
  m.ModifierFicheService = Drapeau(A.ModifierFicheService);
  m.ModifCoefGeneral = Drapeau(A.ModifCoefGeneral);
  m.AccesTrombinoProf = Drapeau(A.AccesTrombinoProf);
  m.AccesEmploiDuTemps = Drapeau(A.AccesEmploiDuTemps);
}

template <class C>
ms::TypeAutorisationCompetence CompetenceHuitDrapeaux(const C& A) {
  ms::TypeAutorisationCompetence r;
  r.SaisirCompetences = Drapeau(A.SaisirCompetences);
  r.SaisirPilier1 = Drapeau(A.SaisirPilier1);
  r.SaisirNiveauA2 = Drapeau(A.SaisirNiveauA2);
  r.SaisirPilier3 = Drapeau(A.SaisirPilier3);
  r.SaisirPilier4 = Drapeau(A.SaisirPilier4);
  r.SaisirPilier5 = Drapeau(A.SaisirPilier5);
  r.SaisirPilier6 = Drapeau(A.SaisirPilier6);
  r.SaisirPilier7 = Drapeau(A.SaisirPilier7);
  r.SaisirPilierPerso = r.SaisirEvaluations = r.SaisirCompetences;
  return r;
}

// The eight flags of the 12.0 and 11.0 forms, the two limits of both.
ms::TypeAutorisationStage StageHuitDrapeaux(const TypeAutorisationStageAncienne& A) {
  ms::TypeAutorisationStage r;
  r.ConsulterStage = Drapeau(A.ConsulterStage);
  r.SaisieStage = Drapeau(A.SaisieStage);
  r.AccesOffreDeStage = Drapeau(A.AccesOffreDeStage);
  r.SaisieOffreDeStage = Drapeau(A.SaisieOffreDeStage);
  r.AccesEntreprise = Drapeau(A.AccesEntreprise);
  r.SaisieEntreprise = Drapeau(A.SaisieEntreprise);
  r.AccesMaitreDeStage = Drapeau(A.AccesMaitreDeStage);
  r.SaisieMaitreDeStage = Drapeau(A.SaisieMaitreDeStage);
  r.LimiterConsultEleves = r.LimiterSaisieClasse = r.ConsulterStage;
  return r;
}

// Rows of this product's layouts: ident, label, its origin and the default
// timetabling block.
void LireEnteteVLQ(Cardinal AIdent, String ALibelle, TypeAutorisationProfesseur& X) {
  X.Ident = AIdent;
  X.OrigineCreation = OrigineCreationAutorisationProfesseurDuLibelle(ALibelle);
  X.Libelle = std::move(ALibelle);
  X.AutVad = BlocAutVadParDefaut();
}

}  // namespace

// ---- conversions ----

ms::TypeAutorisationAbsence AutorisationAbsenceDepuisFormeAncienne(const TypeAutorisationAbsenceAncienne& A) {
  ms::TypeAutorisationAbsence r;
  r.AccederToutesAbsences = Drapeau(A.AccederToutesAbsences);
  r.AccederAbsencesSemaineEnCours = Drapeau(A.AccederAbsencesSemaineEnCours);
  r.NbSemainesAvant = A.NbSemainesAvant;
  r.NbSemainesApres = A.NbSemainesApres;
  r.AutoriserSaisie = Drapeau(A.SaisirAbsenceDuJour);
  r.SaisieNbJoursAvant = r.AutoriserSaisie ? 1 : 0;
  r.AccederStatistiqueParClasse = Drapeau(A.AccederStatistiqueParClasse);
  r.SaisirAbsenceHorsDeSesCours = Drapeau(A.SaisirAbsenceHorsDeSesCours);
  r.SaisieAbsenceOuverte = Drapeau(A.SaisieAbsenceOuverte);
  return r;
}

ms::TypeAutorisationAbsence AutorisationAbsenceDepuisForme12_0(const TypeAutorisationAbsence12_0& A) {
  ms::TypeAutorisationAbsence r;
  r.AccederToutesAbsences = Drapeau(A.AccederToutesAbsences);
  r.AccederAbsencesSemaineEnCours = Drapeau(A.AccederAbsencesSemaineEnCours);
  r.NbSemainesAvant = A.NbSemainesAvant;
  r.NbSemainesApres = A.NbSemainesApres;
  r.AutoriserSaisie = Drapeau(A.AutoriserSaisie);
  r.SaisieNbJoursAvant = A.SaisieNbJoursAvant;
  r.AccederStatistiqueParClasse = Drapeau(A.AccederStatistiqueParClasse);
  r.SaisirAbsenceHorsDeSesCours = Drapeau(A.SaisirAbsenceHorsDeSesCours);
  r.SaisieAbsenceOuverte = Drapeau(A.SaisieAbsenceOuverte);
  return r;
}

ms::TypeAutorisationCompetence AutorisationCompetenceDepuisZKTAvant17(const TypeAutorisationCompetenceZKTAvant17& A) {
  return CompetenceHuitDrapeaux(A);
}
ms::TypeAutorisationCompetence AutorisationCompetenceDepuisForme12_0(const TypeAutorisationCompetenceAncienne& A) {
  return CompetenceHuitDrapeaux(A);
}

ms::TypeAutorisationBrisquet AutorisationBrisquetDepuisAncienne(const TypeAutorisationBrisquetAncienne& A) {
  ms::TypeAutorisationBrisquet r;
  r.SaisieNotes = Drapeau(A.SaisieNotes);
  r.CreationSousService = Drapeau(A.CreationSousService);
  r.AccesOrientation = Drapeau(A.AccesOrientation);
  r.AccesHistorique = Drapeau(A.AccesHistorique);
  r.AccesAssistantSaisie = Drapeau(A.AccesAssistantSaisie);
  r.AccesCorrecteurOrthographique = Drapeau(A.AccesCorrecteurOrthographique);
  r.SaisirNiveauA2 = Drapeau(A.SaisirNiveauA2);
  r.SaisirB2i = Drapeau(A.SaisirB2i);
  r.AutProfPrincipal = ProfPrincipal(A.AutProfPrincipal);
  return r;
}

ms::TypeAutorisationStage AutorisationStageDepuisZKTAvant17(const TypeAutorisationStageZKTAvant17& A) {
  ms::TypeAutorisationStage r;
  r.ConsulterStage = Drapeau(A.ConsulterStage);
  r.SaisieStage = Drapeau(A.SaisieStage);
  r.AccesOffreDeStage = Drapeau(A.AccesOffreDeStage);
  r.SaisieOffreDeStage = Drapeau(A.SaisieOffreDeStage);
  r.AccesSession = Drapeau(A.AccesSession);
  r.SaisieSession = Drapeau(A.SaisieSession);
  r.AccesEntreprise = Drapeau(A.AccesEntreprise);
  r.SaisieEntreprise = Drapeau(A.SaisieEntreprise);
  r.AccesMaitreDeStage = Drapeau(A.AccesMaitreDeStage);
  r.SaisieMaitreDeStage = Drapeau(A.SaisieMaitreDeStage);
  r.SaisieSuivi = Drapeau(A.SaisieSuivi);
  r.PublipostageConvention = Drapeau(A.PublipostageConvention);
  r.LimiterConsultEleves = r.LimiterSaisieClasse = r.ConsulterStage;
  return r;
}
ms::TypeAutorisationStage AutorisationStageDepuisForme12_0(const TypeAutorisationStageAncienne& A) {
  return StageHuitDrapeaux(A);
}
ms::TypeAutorisationStage AutorisationStageDepuisForme11_0(const TypeAutorisationStageAncienne& A) {
  ms::TypeAutorisationStage r = StageHuitDrapeaux(A);
  r.LimiterSaisieEleves = true;
  r.LimiterSaisieClasse = false;
  return r;
}

ms::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisVLQAvant11_0_0(
    const TypeAutorisationModeEnseignant11_0& A) {
  ms::TypeAutorisationModeEnseignant m;
  CopierAccesGeneraux(A, m);
  m.AutAbsence = AutorisationAbsenceDepuisFormeAncienne(A.AutAbsence);
  CopierSuite(A, m);
  m.AccesFicheResponsables = Drapeau(A.AccesFicheResponsables);
  m.AutCompetence = {};
  m.AutCompetence.SaisirNiveauA2 = Drapeau(A.SaisirNiveauA2);
  m.AutCompetence.SaisirPilier4 = Drapeau(A.SaisirB2i);
  m.AutStage = AutorisationStageDepuisForme11_0(A.AutStage);
  m.AccesExportICAL = m.ModifierFicheProf = false;
  return m;
}

ms::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisZKTAvant17(
    const TypeAutorisationModeEnseignantZKTAvant17& A) {
  ms::TypeAutorisationModeEnseignant m;
  CopierAccesGeneraux(A, m);
  const auto& a = A.AutAbsence;
  m.AutAbsence.AccederToutesAbsences = Drapeau(a.AccederToutesAbsences);
  m.AutAbsence.AccederAbsencesSemaineEnCours = Drapeau(a.AccederAbsencesSemaineEnCours);
  m.AutAbsence.NbSemainesAvant = a.NbSemainesAvant;
  m.AutAbsence.NbSemainesApres = a.NbSemainesApres;
  m.AutAbsence.AutoriserSaisie = Drapeau(a.AutoriserSaisie);
  m.AutAbsence.SaisieNbJoursAvant = a.SaisieNbJoursAvant;
  m.AutAbsence.AccederStatistiqueParClasse = Drapeau(a.AccederStatistiqueParClasse);
  m.AutAbsence.SaisirAbsenceHorsDeSesCours = Drapeau(a.SaisirAbsenceHorsDeSesCours);
  m.AutAbsence.SaisieAbsenceOuverte = Drapeau(a.SaisieAbsenceOuverte);
  m.AutAbsence.SaisieSimplifiee = Drapeau(a.SaisieSimplifiee);
  m.AutAbsence.SaisieExclusion = Drapeau(a.SaisieExclusion);
  m.AutAbsence.SaisieAutrePunition = Drapeau(a.SaisieAutrePunition);
  m.AutAbsence.SaisieAbsenceDemiPension = Drapeau(a.SaisieAbsenceDemiPension);
  CopierSuite(A, m);
  m.AccesFicheResponsables = Drapeau(A.AccesFicheResponsables);
  m.AutCompetence = AutorisationCompetenceDepuisZKTAvant17(A.AutCompetence);
  m.AutStage = AutorisationStageDepuisZKTAvant17(A.AutStage);
  m.AccesExportICAL = Drapeau(A.AccesExportICAL);
  m.ModifierFicheProf = false;
  return m;
}

ms::TypeAutorisationModeEnseignant AutorisationModeEnseignantDepuisVLQAvant12_0_0(
    const TypeAutorisationModeEnseignant12_0& A) {
  ms::TypeAutorisationModeEnseignant m;
  CopierAccesGeneraux(A, m);
  m.AutAbsence = AutorisationAbsenceDepuisForme12_0(A.AutAbsence);
  CopierSuite(A, m);
  m.AccesFicheResponsables = Drapeau(A.AccesFicheResponsables);
  m.AutCompetence = AutorisationCompetenceDepuisForme12_0(A.AutCompetence);
  m.AutStage = AutorisationStageDepuisForme12_0(A.AutStage);
  m.AccesExportICAL = Drapeau(A.AccesExportICAL);
  m.ModifierFicheProf = false;
  return m;
}

void AjusterAutorisationModeEnseignantVLQAvant11_0_0(ms::TypeAutorisationModeEnseignant& AMode) {
  const bool niveauA2 = AMode.AutCompetence.SaisirNiveauA2;
  AMode.AutCompetence = {};
  AMode.AutCompetence.SaisirCompetences = AMode.AutCompetence.SaisirNiveauA2 = niveauA2;
  AMode.AccesExportICAL = false;
}

void LireAutorisationModeEnseignantVLQAvant10_0_1(const TypeAutorisationModeEnseignant10_0_1& A, bool AInternet,
                                                  ms::TypeAutorisationModeEnseignant& m) {
  CopierAccesGeneraux(A, m);
  m.AutAbsence = AutorisationAbsenceDepuisFormeAncienne(A.AutAbsence);
  CopierSuite(A, m);
  m.AutCompetence = {};
  m.AutCompetence.SaisirCompetences = m.AutCompetence.SaisirNiveauA2 = Drapeau(A.SaisirNiveauA2);
  m.AutStage = {};
  m.AccesExportICAL = false;
  m.AccesFicheResponsables = Drapeau(AInternet ? A.AccesFicheResponsables : A.AccesDossierEleve);
}

void LireAutorisationModeEnseignantVLQAvant10_0_0(const TypeAutorisationModeEnseignant9_0& A, bool AInternet,
                                                  ms::TypeAutorisationModeEnseignant& m) {
  m.SaisieNotes = Drapeau(A.SaisieNotes);
  m.CreationSousService = Drapeau(A.CreationSousService);
  m.AccesServiceAutreProfs = Drapeau(A.AccesServiceAutreProfs);
  m.MasquerAppreciation = Drapeau(A.MasquerAppreciation);
  m.AccesOrientation = Drapeau(A.AccesOrientation);
  m.AccesDossierEleve = Drapeau(A.AccesDossierEleve);
  m.AccesStage = m.AccesFicheInfirmerie = m.AccesDossierVieScolaire = false;
  m.AccesPhotoEleve = Drapeau(A.AccesPhotoEleve);
  m.AccesHistorique = Drapeau(A.AccesHistorique);
  m.AccesToutBulletin = Drapeau(A.AccesToutBulletin);
  m.AccesAgenda = Drapeau(A.AccesAgenda);
  m.AccesMenu = Drapeau(A.AccesMenu);
  m.AccesAssistantSaisie = Drapeau(A.AccesAssistantSaisie);
  m.AccesCorrecteurOrthographique = Drapeau(A.AccesCorrecteurOrthographique);
  m.AutAbsence = AutorisationAbsenceDepuisFormeAncienne(A.AutAbsence);
  m.AutPunition = Punition(A.AutPunition);
  m.AutSanction = Sanction(A.AutSanction);
  m.AutCahierDeTexte.SaisieCahierDeTexte = Drapeau(A.AutCahierDeTexte.SaisieCahierDeTexte);
  m.AutCahierDeTexte.ToutConsulter = Drapeau(A.AutCahierDeTexte.ToutConsulter);
  m.AutCahierDeTexte.JoindreDocument = true;
  m.AutCahierDeTexte.TailleMaxDocJoint = 5000;
  m.AutProfPrincipal = ProfPrincipalSixDrapeaux(A.AutProfPrincipal);
  m.ImportBrisquet = Drapeau(A.ImportBrisquet);
  m.DeciderReceptionMailParents = Drapeau(A.DeciderReceptionMailParents);
  m.AutNet.AccesLoginEleve = false;
  m.AutNet.AccesActualites = Drapeau(A.AutNet.AccesActualites);
  m.AutNet.SaisirActualites = Drapeau(A.AutNet.SaisirActualites);
  m.AutNet.SaisirFournituresScolaires = Drapeau(A.AutNet.SaisirFournituresScolaires);
  m.AccesNotesEtDevoirs = m.ModifierFicheService = true;
  m.ModifCoefGeneral = m.AccesTrombinoProf = m.AccesEmploiDuTemps = m.AccesExportICAL = false;
  m.AutCompetence = {};
  m.AccesFicheResponsables = !AInternet && Drapeau(A.AccesDossierEleve);
}

O OrigineCreationAutorisationProfesseurDuLibelle(const String& ALibelle) {
  return OrigineDuLibelleAncien<O>(ALibelle, {{u"Profil 1", O::OCAPr_Pre_Profil1}, {u"Profil 2", O::OCAPr_Pre_Profil2}});
}

// ---- the readers ----

TRef<core::IErreur> TNetAutorisationProfesseurVLQAvant10_0_0::DeserialiserArticle(
    const TypeNetAutorisationProfesseurVLQAvant10_0_0& N, TypeAutorisationProfesseur& X, TypeNetCommande) {
  LireEnteteVLQ(N.Ident, N.Libelle.VersChaine(), X);
  auto& b = X.AutBrisquet;
  b.SaisieNotes = Drapeau(N.AutBrisquet.SaisieNotes);
  b.CreationSousService = Drapeau(N.AutBrisquet.CreationSousService);
  b.AccesOrientation = Drapeau(N.AutBrisquet.AccesOrientation);
  b.AccesHistorique = Drapeau(N.AutBrisquet.AccesHistorique);
  b.AccesAssistantSaisie = Drapeau(N.AutBrisquet.AccesAssistantSaisie);
  b.AccesCorrecteurOrthographique = Drapeau(N.AutBrisquet.AccesCorrecteurOrthographique);
  b.SaisirNiveauA2 = b.SaisirB2i = false;
  b.AutProfPrincipal = ProfPrincipalSixDrapeaux(N.AutBrisquet.AutProfPrincipal);
  LireAutorisationModeEnseignantVLQAvant10_0_0(N.AutModeEnseignant, false, X.AutModeEnseignant);
  LireAutorisationModeEnseignantVLQAvant10_0_0(N.AutInternet, true, X.AutInternet);
  return {};
}

TRef<core::IErreur> TNetAutorisationProfesseurVLQAvant10_0_1::DeserialiserArticle(
    const TypeNetAutorisationProfesseurVLQAvant10_0_1& N, TypeAutorisationProfesseur& X, TypeNetCommande) {
  LireEnteteVLQ(N.Ident, N.Libelle.VersChaine(), X);
  X.AutBrisquet = AutorisationBrisquetDepuisAncienne(N.AutBrisquet);
  LireAutorisationModeEnseignantVLQAvant10_0_1(N.AutModeEnseignant, false, X.AutModeEnseignant);
  LireAutorisationModeEnseignantVLQAvant10_0_1(N.AutInternet, true, X.AutInternet);
  return {};
}

TRef<core::IErreur> TNetAutorisationProfesseurVLQAvant11_0_0::DeserialiserArticle(
    const TypeNetAutorisationProfesseurVLQAvant11_0_0& N, TypeAutorisationProfesseur& X, TypeNetCommande) {
  LireEnteteVLQ(N.Ident, N.Libelle.VersChaine(), X);
  X.AutBrisquet = AutorisationBrisquetDepuisAncienne(N.AutBrisquet);
  X.AutModeEnseignant = AutorisationModeEnseignantDepuisVLQAvant11_0_0(N.AutModeEnseignant);
  X.AutInternet = AutorisationModeEnseignantDepuisVLQAvant11_0_0(N.AutInternet);
  AjusterAutorisationModeEnseignantVLQAvant11_0_0(X.AutModeEnseignant);
  AjusterAutorisationModeEnseignantVLQAvant11_0_0(X.AutInternet);
  return {};
}

TRef<core::IErreur> TNetAutorisationProfesseurVLQAvant12_0_0::DeserialiserArticle(
    const TypeNetAutorisationProfesseurVLQAvant12_0_0& N, TypeAutorisationProfesseur& X, TypeNetCommande) {
  LireEnteteVLQ(N.Ident, N.Libelle.VersChaine(), X);
  X.AutBrisquet = AutorisationBrisquetDepuisAncienne(N.AutBrisquet);
  X.AutModeEnseignant = AutorisationModeEnseignantDepuisVLQAvant12_0_0(N.AutModeEnseignant);
  X.AutInternet = AutorisationModeEnseignantDepuisVLQAvant12_0_0(N.AutInternet);
  return {};
}

TRef<core::IErreur> TNetAutorisationProfesseurZKTAvant17_0_0::DeserialiserArticle(
    const TypeNetAutorisationProfesseurZKTAvant17_0_0& N, TypeAutorisationProfesseur& X, TypeNetCommande) {
  X.Ident = N.Ident;
  X.OrigineCreation = OrigineDepuisStockee<O>(N.OrigineCreation);
  X.Libelle = N.Libelle;
  X.AutBrisquet = AutorisationBrisquetDepuisAncienne(N.AutBrisquet);
  X.AutModeEnseignant = AutorisationModeEnseignantDepuisZKTAvant17(N.AutModeEnseignant);
  X.AutInternet = AutorisationModeEnseignantDepuisZKTAvant17(N.AutInternet);
  X.AutVad = N.AutVad;
  return {};
}

}  // namespace formats::shared
