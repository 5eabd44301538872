#pragma once
// AUTORISATIONPROFESSEUR: teachers' rights profiles. The current layout
// holds the label as a string and the timetabling rights as a byte array,
// so it travels field by field; the origin is stored in 4 bytes, the rights
// records are the row's, in its order. The records within come first, each
// older one as its differences from the next (NetXiQdrDisposition.h), then
// the profile records of both products. "Profil 1" and "Profil 2" are
// built in.
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdrDisposition.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"

namespace formats::shared {

QUORVEL_TABLES_DU_MODELE(AutorisationProfesseur)

// ---- the rights records, current then older; the older ones read, never written ----
//
// Flags are one byte each, any byte but 0 true, written 0 or 1. A right a
// layout lacks is off unless said. The rights records are packed; the
// profile record of the timetabling product's before 17 travels field by
// field like the current one. This product's four are raw records; they
// carry no origin, which the label names ("Profil 1", "Profil 2"), nor
// timetabling rights, which take the default block.

namespace autorisation_prof {
QUORVEL_CHAMPS_NET(Ident, OrigineCreation, Libelle, AutVad, AutBrisquet, AutModeEnseignant, AutInternet, SaisieNotes,
                   CreationSousService, AccesOrientation, AccesHistorique, AccesAssistantSaisie,
                   AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i, AutProfPrincipal, SaisieAppGenerale,
                   ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin, SaisieOrientation, ModifierMaquetteReleve,
                   AccesModeConseilDeClasse, SaisirB2iNiveauA2, AccesServiceAutreProfs, MasquerAppreciation,
                   AccesDossierEleve, AccesStage, AccesFicheInfirmerie, AccesDossierVieScolaire, AccesPhotoEleve,
                   AccesToutBulletin, AccesAgenda, AccesMenu, AutAbsence, AccederToutesAbsences,
                   AccederAbsencesSemaineEnCours, NbSemainesAvant, NbSemainesApres, AutoriserSaisie, SaisieNbJoursAvant,
                   SaisirAbsenceDuJour, AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte,
                   SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension, AutPunition,
                   AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions, AutSanction, AccesSanctions,
                   SaisieSanctions, AccesStatsSanctions)
QUORVEL_CHAMPS_NET(AutCahierDeTexte, SaisieCahierDeTexte, ToutConsulter, JoindreDocument, TailleMaxDocJoint,
                   ImportBrisquet, DeciderReceptionMailParents, AutNet, AccesLoginEleve, AccesActualites,
                   SaisirActualites, SaisirFournituresScolaires, AccesNotesEtDevoirs, ModifierFicheService,
                   ModifCoefGeneral, AccesTrombinoProf, AccesEmploiDuTemps, AccesFicheResponsables, AutCompetence,
                   SaisirCompetences, SaisirPilier1, SaisirPilier3, SaisirPilier4, SaisirPilier5, SaisirPilier6,
                   SaisirPilier7, SaisirPilierPerso, SaisirGrille, SaisirSousItems, CreerGrille, ModifierGrille,
                   SaisirEvaluations, ValiderItems, ValiderCompetences, AccesRecapitulatif, Competence1, Competence2,
                   Competence3, AutStage, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
                   LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage, AccesSession,
                   SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage, SaisieMaitreDeStage,
                   SaisieSuivi, PublipostageConvention, PublipostageAbsence, AccesExportICAL, ModifierFicheProf)

// The origin an old label names (OrigineCreationAutorisationProfesseurDuLibelle).
model::shared::TypeOrigineCreationAutorisationProfesseur OrigineDuLibelle(const TNetXiQdr&, const String& ALibelle,
                                                                          TRef<core::IErreur>&);
// The default timetabling block (BlocAutVadParDefaut), whatever the ident.
std::vector<core::Byte> AutVadParDefaut(const TNetXiQdr&, Cardinal, TRef<core::IErreur>&);
// The old day's entry allows one day before.
Cardinal UnJourSiSaisie(const TNetXiQdr&, bool ASaisie, TRef<core::IErreur>&);

using Octet = core::Byte;
using TStagiaires = model::shared::TypeAutorisationStage;
// The label, and the origin it names: the stored text converted once.
using TLibelleEtSonOrigine = TConvertiEn<String, TEt<TCopie, TLecturePar<OrigineCreation<>, &OrigineDuLibelle>>>;
template <class Nom>
using TDansCompetence = TCopieVers<TChemin<AutCompetence<>, Nom>>;

// ---- the records within ----

struct TProfPrincipal
    : TDispositionNet<7, TGroupe<Octet, SaisieAppGenerale, ModifAppAutresProfs, ModifPhotoEleve, ImpressionBulletin,
                                 SaisieOrientation, ModifierMaquetteReleve, AccesModeConseilDeClasse>> {};
// Before 10.0.0 the seventh flag is one no row keeps.
using TProfPrincipalAvant10_0_0 =
    TDans<AutProfPrincipal<>, 7, TRetire<AccesModeConseilDeClasse<>>, TAjoute<SaisirB2iNiveauA2<Octet>>>;
// The teacher edition's 15 flags, in the row's order.
struct TBrisquet
    : TDispositionNet<15,
                      TGroupe<Octet, SaisieNotes, CreationSousService, AccesOrientation, AccesHistorique,
                              AccesAssistantSaisie, AccesCorrecteurOrthographique, SaisirNiveauA2, SaisirB2i>,
                      AutProfPrincipal<TProfPrincipal>> {};

// The timetabling product's absences are the row's; this product's before
// 12.0.0 lack the three last entries and store the simplified one unread
// (off); before 11.0.0, aligned, the day's entry allows one day before.
struct TAbsenceZKT
    : TDispositionNet<22, TGroupe<Octet, AccederToutesAbsences, AccederAbsencesSemaineEnCours>,
                      NbSemainesAvant<Cardinal>, NbSemainesApres<Cardinal>, AutoriserSaisie<Octet>,
                      SaisieNbJoursAvant<Cardinal>,
                      TGroupe<Octet, AccederStatistiqueParClasse, SaisirAbsenceHorsDeSesCours, SaisieAbsenceOuverte,
                              SaisieSimplifiee, SaisieExclusion, SaisieAutrePunition, SaisieAbsenceDemiPension>> {};
struct TAbsenceAvant12_0_0
    : TAvant<TAbsenceZKT, 19, TRetire<SaisieExclusion<>, SaisieAutrePunition<>, SaisieAbsenceDemiPension<>>,
             TAutreRegle<SaisieSimplifiee<>, TVaut<false>>> {};
struct TAbsenceAvant11_0_0
    : TAvant<TAbsenceAvant12_0_0, 16,
             TRemplace<AutoriserSaisie<>,
                       SaisirAbsenceDuJour<Octet, TEnDernier<TEt<TCopieVers<AutoriserSaisie<>>,
                                                                 TLecturePar<SaisieNbJoursAvant<>, &UnJourSiSaisie>>>>>,
             TRetire<SaisieNbJoursAvant<>, SaisieSimplifiee<>>, TAligne> {};

// The row's 18 competence flags. The timetabling product's before 17 hold
// eleven: the entry opens the personal pillars and the evaluations, the
// stored personal-pillar flag and two of its own after it are not read;
// this product's before 12 the first eight.
struct TCompetenceCourante
    : TDispositionNet<18, TGroupe<Octet, SaisirCompetences, SaisirPilier1, SaisirNiveauA2, SaisirPilier3, SaisirPilier4,
                                  SaisirPilier5, SaisirPilier6, SaisirPilier7, SaisirPilierPerso, CreerGrille,
                                  ModifierGrille, SaisirEvaluations, ValiderItems, ValiderCompetences,
                                  AccesRecapitulatif, Competence1, Competence2, Competence3>> {};
struct TCompetenceZKT
    : TAvant<TCompetenceCourante, 11,
             TAutreRegle<SaisirCompetences<>,
                         TEt<TCopie, TCopieVers<SaisirPilierPerso<>>, TCopieVers<SaisirEvaluations<>>>>,
             TAutreRegle<SaisirPilierPerso<>, TIgnore>, TRetireNonLu<SaisirEvaluations<>>,
             TRetire<TGroupe<Octet, CreerGrille, ModifierGrille, ValiderItems, ValiderCompetences, AccesRecapitulatif,
                             Competence1, Competence2, Competence3>>,
             TAjoute<TGroupe<Octet, SaisirGrille, SaisirSousItems>>> {};
struct TCompetence : TAvant<TCompetenceZKT, 8, TRetire<SaisirPilierPerso<>, SaisirGrille<>, SaisirSousItems<>>> {};

// The row's 17 internship flags. The timetabling product's before 17 hold
// twelve, consultation setting two limits; this product's before 12.0.0
// eight; before 11.0.0 the limits are the students' entries whatever the
// consultation (the lacking fields are read after it).
using TConsultationStage = TEt<TCopie, TCopieVers<LimiterConsultEleves<>>, TCopieVers<LimiterSaisieClasse<>>>;
struct TStageCourant
    : TDispositionNet<17, TGroupe<Octet, ConsulterStage, LimiterConsultEleves, LimiterConsultClasse, SaisieStage,
                                  LimiterSaisieEleves, LimiterSaisieClasse, AccesOffreDeStage, SaisieOffreDeStage,
                                  AccesSession, SaisieSession, AccesEntreprise, SaisieEntreprise, AccesMaitreDeStage,
                                  SaisieMaitreDeStage, SaisieSuivi, PublipostageConvention, PublipostageAbsence>> {};
struct TStageZKT : TAvant<TStageCourant, 12, TAutreRegle<ConsulterStage<>, TConsultationStage>,
                          TRetireNonLu<LimiterConsultEleves<>, LimiterSaisieClasse<>>,
                          TRetire<LimiterConsultClasse<>, LimiterSaisieEleves<>, PublipostageAbsence<>>> {};
struct TStage
    : TAvant<TStageZKT, 8, TRetire<AccesSession<>, SaisieSession<>, SaisieSuivi<>, PublipostageConvention<>>> {};
struct TStageAvant11_0_0
    : TAvant<TStage, 8, TManque<LimiterSaisieEleves<Octet, TVaut<true>>, LimiterSaisieClasse<Octet, TVaut<false>>>> {};

struct TCahierDeTexte : TDispositionNet<7, TGroupe<Octet, SaisieCahierDeTexte, ToutConsulter, JoindreDocument>,
                                        TailleMaxDocJoint<Integer>> {};
struct TNet
    : TDispositionNet<4,
                      TGroupe<Octet, AccesLoginEleve, AccesActualites, SaisirActualites, SaisirFournituresScolaires>> {
};

// ---- the mode records (teacher mode and web space) ----

// From punishments to AccesTrombinoProf, the same in every record from
// this product's 10.0.1 on.
using TSuiteMode = disposition::TAplatis<
    AutPunition<TDispositionNet<4, TGroupe<Octet, AccesPunitions, SaisiePunitions, CreerMotif, AccesStatsPunitions>>>,
    AutSanction<TDispositionNet<3, TGroupe<Octet, AccesSanctions, SaisieSanctions, AccesStatsSanctions>>>,
    AutCahierDeTexte<TCahierDeTexte>, AutProfPrincipal<TProfPrincipal>,
    TGroupe<Octet, ImportBrisquet, DeciderReceptionMailParents>, AutNet<TNet>,
    TGroupe<Octet, AccesNotesEtDevoirs, ModifierFicheService, ModifCoefGeneral, AccesTrombinoProf>>;
// The 16 flags from SaisieNotes to AccesCorrecteurOrthographique.
using TAccesGeneraux = TGroupe<Octet, SaisieNotes, CreationSousService, AccesServiceAutreProfs, MasquerAppreciation,
                               AccesOrientation, AccesDossierEleve, AccesStage, AccesFicheInfirmerie,
                               AccesDossierVieScolaire, AccesPhotoEleve, AccesHistorique, AccesToutBulletin,
                               AccesAgenda, AccesMenu, AccesAssistantSaisie, AccesCorrecteurOrthographique>;

// The row's mode record.
struct TMode
    : TDispositionNet<108, TAccesGeneraux, AutAbsence<TAbsenceZKT>, TSuiteMode,
                      TGroupe<Octet, AccesEmploiDuTemps, AccesFicheResponsables>, AutCompetence<TCompetenceCourante>,
                      AutStage<TStageCourant>, TGroupe<Octet, AccesExportICAL, ModifierFicheProf>> {};
// The timetabling product's before 17: its competences and internships;
// ModifierFicheProf stored, off.
struct TModeZKTAvant17
    : TAvant<TMode, 96, TRetype<AutCompetence<TCompetenceZKT, TImbrique>>, TRetype<AutStage<TStageZKT, TImbrique>>,
             TAutreRegle<ModifierFicheProf<>, TVaut<false>>> {};
// This product's before 12.0.0, as its absences and internships records
// are: the old B2i flag is not carried; no ModifierFicheProf (off).
struct TModeAvant12_0_0
    : TAvant<TModeZKTAvant17, 86, TRetype<AutAbsence<TAbsenceAvant12_0_0, TImbrique>>,
             TAjouteApres<AccesTrombinoProf<>, SaisirB2i<Octet>>, TRetype<AutCompetence<TCompetence, TImbrique>>,
             TRetype<AutStage<TStage, TImbrique>>, TRetire<ModifierFicheProf<>>> {};
// Before 11.0.0, aligned: the old absences, an aligned homework record;
// competences only from the A2 flag (read once the lacking competences
// are); no calendar export.
struct TModeAvant11_0_0
    : TAvant<TModeAvant12_0_0, 80, TRetype<AutAbsence<TAbsenceAvant11_0_0, TImbrique>>,
             TDans<AutCahierDeTexte<>, 8, TAligne>,
             TAjouteApres<SaisirB2i<>, SaisirNiveauA2<Octet, TEnDernier<TEt<TDansCompetence<SaisirCompetences<>>,
                                                                            TDansCompetence<SaisirNiveauA2<>>>>>>,
             TRetire<AutCompetence<>, AccesExportICAL<>>, TRetype<AutStage<TStageAvant11_0_0, TImbrique>>, TAligne> {};
// Before 10.0.1: no internships; the row keeps its ModifierFicheProf. The
// web space's record as it reads; the teacher mode's guardians' file
// follows the students' one.
struct TInternetAvant10_0_1
    : TAvant<TModeAvant11_0_0, 72, TManque<AutStage<TStagiaires>, ModifierFicheProf<Octet, TIgnore>>> {};
struct TEnseignantAvant10_0_1
    : TAvant<TInternetAvant10_0_1, 72,
             TAutreRegle<AccesDossierEleve<>, TEt<TCopie, TCopieVers<AccesFicheResponsables<>>>>,
             TAutreRegle<AccesFicheResponsables<>, TIgnore>> {};
// Before 10.0.0: 13 general flags; two homework flags, attachments allowed
// up to 5000; no pupils' login; notes and the service record open; no
// coefficient, staff photos, A2, B2i, timetable or guardians' file flags;
// the row keeps its internships.
using TModeAvant10_0_0 =
    TDifferences<TSansBourrage, TRetire<AccesStage<>, AccesFicheInfirmerie<>, AccesDossierVieScolaire<>>,
                 TDans<AutCahierDeTexte<>, 2, TSansBourrage,
                       TManque<JoindreDocument<Octet, TVaut<true>>, TailleMaxDocJoint<Integer, TVaut<5000>>>>,
                 TProfPrincipalAvant10_0_0, TDans<AutNet<>, 3, TRetire<AccesLoginEleve<>>>,
                 TRetire<ModifCoefGeneral<>, AccesTrombinoProf<>, SaisirB2i<>, SaisirNiveauA2<>, AccesEmploiDuTemps<>,
                         AccesFicheResponsables<>>,
                 TManque<AccesNotesEtDevoirs<Octet, TVaut<true>>, ModifierFicheService<Octet, TVaut<true>>,
                         AutStage<TStagiaires, TIgnore>>,
                 TAligne>;
struct TInternetAvant10_0_0 : TAvant<TInternetAvant10_0_1, 56, TModeAvant10_0_0> {};
struct TEnseignantAvant10_0_0 : TAvant<TEnseignantAvant10_0_1, 56, TModeAvant10_0_0> {};

// Both mode records of a profile in layout Mode.
template <class Mode>
using TModes = TDifferences<TRetype<AutModeEnseignant<Mode, TImbrique>>, TRetype<AutInternet<Mode, TImbrique>>>;
}  // namespace autorisation_prof

// ---- the profile records ----

struct TypeNetAutorisationProfesseur
    : TDispositionNetParChamps<
          247, autorisation_prof::Ident<Cardinal>, autorisation_prof::OrigineCreation<Cardinal, TOrigineOctetBas>,
          autorisation_prof::Libelle<String>, autorisation_prof::AutBrisquet<autorisation_prof::TBrisquet>,
          autorisation_prof::AutModeEnseignant<autorisation_prof::TMode>,
          autorisation_prof::AutInternet<autorisation_prof::TMode>,
          autorisation_prof::AutVad<std::vector<core::Byte>>> {};

// ---- older profile records; read, never written ----

// The timetabling product's before 17: its mode records.
struct TypeNetAutorisationProfesseurZKTAvant17_0_0
    : TAvant<TypeNetAutorisationProfesseur, 223, autorisation_prof::TModes<autorisation_prof::TModeZKTAvant17>> {};
// This product's before 12.0.0, packed: the default timetabling block
// from the ident, the origin from the label, both kept once read.
struct TypeNetAutorisationProfesseurVLQAvant12_0_0
    : TAvantBrut<
          TypeNetAutorisationProfesseurZKTAvant17_0_0, 253,
          TAutreRegle<autorisation_prof::Ident<>,
                      TEt<TCopie, TLecturePar<autorisation_prof::AutVad<>, &autorisation_prof::AutVadParDefaut>>>,
          TRetype<autorisation_prof::Libelle<core::_TYPE_CHAINE_COURTE<30>, autorisation_prof::TLibelleEtSonOrigine>>,
          autorisation_prof::TModes<autorisation_prof::TModeAvant12_0_0>,
          TRetireNonLu<autorisation_prof::OrigineCreation<>, autorisation_prof::AutVad<>>> {};
// Aligned records from here down, an ANSI label.
struct TypeNetAutorisationProfesseurVLQAvant11_0_0
    : TAvant<TypeNetAutorisationProfesseurVLQAvant12_0_0, 212,
             TRetype<autorisation_prof::Libelle<TTexteAnsi<31>, autorisation_prof::TLibelleEtSonOrigine>>,
             autorisation_prof::TModes<autorisation_prof::TModeAvant11_0_0>, TAligne> {};
struct TypeNetAutorisationProfesseurVLQAvant10_0_1
    : TAvant<TypeNetAutorisationProfesseurVLQAvant11_0_0, 196,
             TRetype<autorisation_prof::AutModeEnseignant<autorisation_prof::TEnseignantAvant10_0_1, TImbrique>>,
             TRetype<autorisation_prof::AutInternet<autorisation_prof::TInternetAvant10_0_1, TImbrique>>> {};
// Packed: no A2 and B2i flags in the teacher edition.
struct TypeNetAutorisationProfesseurVLQAvant10_0_0
    : TAvant<TypeNetAutorisationProfesseurVLQAvant10_0_1, 160, TSansBourrage,
             TDans<autorisation_prof::AutBrisquet<>, 13,
                   TRetire<autorisation_prof::SaisirNiveauA2<>, autorisation_prof::SaisirB2i<>>,
                   autorisation_prof::TProfPrincipalAvant10_0_0>,
             TRetype<autorisation_prof::AutModeEnseignant<autorisation_prof::TEnseignantAvant10_0_0, TImbrique>>,
             TRetype<autorisation_prof::AutInternet<autorisation_prof::TInternetAvant10_0_0, TImbrique>>> {};

QUORVEL_NET_QDR_CLASSES(AutorisationProfesseur, VLQAvant12_0_0, VLQAvant11_0_0, VLQAvant10_0_1, VLQAvant10_0_0,
                        ZKTAvant17_0_0)

// The origin an old label of this product names: "Profil 1" 1, "Profil 2"
// 2 (case ignored, accents significant), any other 0.
model::shared::TypeOrigineCreationAutorisationProfesseur OrigineCreationAutorisationProfesseurDuLibelle(
    const String& ALibelle);

// The default timetabling rights block (72 bytes) of the built-in profiles.
const std::vector<core::Byte>& BlocAutVadParDefaut();
// Built-in profile 1 or 2, as created: initialised by ATable, then origin,
// label, rights and the default block.
TypeAutorisationProfesseur ProfilInitial(TXiAutorisationProfesseur& ATable,
                                         model::shared::TypeOrigineCreationAutorisationProfesseur AOrigine);

QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(TGestionnaireArticlesInitiauxAutorisationProfesseur,
                                       TGestionnaireArticlesInitiauxMarvix, PreExistants)

objectdb::TNetXi* InstancierAutorisationProfesseur(TNetBaseQdr& ANetBase);

}  // namespace formats::shared
