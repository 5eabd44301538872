// The product base's assembly against the same 17 sets, 236 tables and 58
// query objects made with the same arguments in one plain sequence, owned by
// plain vectors, the tables declaring their references as in the base: what
// the base adds is its lists, its class map and its genre entries. Also the
// bytes an empty base holds.
#include "model/queries/BaseXiVlq.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <vector>

namespace {

// Bytes in use on the heap (glibc's count), to weigh what an object holds.
size_t OctetsAlloues() { return mallinfo2().uordblks; }

}  // namespace

namespace model::queries {
namespace {

namespace sh = model::shared;
namespace as = model::assessment;
namespace sl = model::schoollife;

constexpr int kBases = 100;

// The base's objects without the base.
class TObjetsSansBase {
 public:
  TObjetsSansBase() {
    FParametresGrille = CreerParametres<model::params::TParametresGrille>();
    FParametresAnnee = CreerParametres<model::params::TParametresAnnee>(FParametresGrille);
    FParametresPrevisionnel = CreerParametres<model::params::TParametresPrevisionnel>();
    FParametresContact = CreerParametres<model::params::TParametresContact>();
    FParametresRessources = CreerParametres<model::params::TParametresRessources>();
    FParametresConfiguration = CreerParametres<model::params::TParametresConfiguration>();
    FParametresAbsence = CreerParametres<model::params::TParametresAbsence>();
    FParametresBrevet = CreerParametres<model::params::TParametresBrevet>();
    FParametresZkt = CreerParametres<model::params::TParametresZkt>();
    FParametresExport = CreerParametres<model::params::TParametresExport>();
    FParametresNotation = CreerParametres<model::params::TParametresNotation>();
    FParametresImpression = CreerParametres<model::params::TParametresImpression>();
    FParametresPropriete = CreerParametres<model::params::TParametresPropriete>();
    FParametresIdentite = CreerParametres<model::params::TParametresIdentite>();
    FParametresMonoposte = CreerParametres<model::params::TParametresMonoposte>();
    FParametresLibelleHeure = CreerParametres<model::params::TParametresLibelleHeure>(*FParametresGrille);
    FParametresBrisquet = CreerParametres<model::params::TParametresBrisquet>();
    FFichierExterne = CreerTable<sh::TXiFichierExterne>();
    FAHE = CreerTable<sh::TXiAHE>();
    FAlternance = CreerTable<sh::TXiAlternance>();
    FCalendrier = CreerTable<sh::TXiCalendrier>();
    FPeriodeCalendrier = CreerTable<sh::TXiPeriodeCalendrier>();
    FRelationAlternancePeriodeCalendrierCalendrier =
        CreerTable<sh::TXiRelationAlternancePeriodeCalendrierCalendrier>(FAlternance, FCalendrier, FPeriodeCalendrier);
    FAlternanceGEP = CreerTable<sh::TXiAlternanceGEP>();
    FConstanteGEP = CreerTable<sh::TXiConstanteGEP>();
    FDisciplineGEP = CreerTable<sh::TXiDisciplineGEP>();
    FFonctionProf = CreerTable<sh::TXiFonctionProf>();
    FActeMedical = CreerTable<sh::TXiActeMedical>();
    FAvisOrientation = CreerTable<sh::TXiAvisOrientation>();
    FControleDemiPension = CreerTable<sh::TXiControleDemiPension>();
    FEtiquetteCours = CreerTable<sh::TXiEtiquetteCours>();
    FDomaineProfessionnel = CreerTable<sh::TXiDomaineProfessionnel>();
    FInternetAliment = CreerTable<sh::TXiInternetAliment>();
    FInternetEnumere = CreerTable<sh::TXiInternetEnumere>();
    FInternetRepas = CreerTable<sh::TXiInternetRepas>();
    FInternetRelationRepasAliment = CreerTable<sh::TXiInternetRelationRepasAliment>(FInternetAliment, FInternetRepas);
    FInternetEvenement = CreerTable<sh::TXiInternetEvenement>();
    FInternetListeReponse = CreerTable<sh::TXiInternetListeReponse>(FInternetEnumere);
    FOption = CreerTable<sh::TXiOption>();
    FOrientation = CreerTable<sh::TXiOrientation>();
    FLV1 = CreerTable<sh::TXiLV1>();
    FPalier = CreerTable<sh::TXiPalier>();
    FPilierDeCompetence = CreerTable<sh::TXiPilierDeCompetence>();
    FSequence = CreerTable<sh::TXiSequence>();
    FSequenceGrille = CreerTable<sh::TXiSequenceGrille>();
    FStatsPageInternet = CreerTable<sh::TXiStatsPageInternet>();
    FSujetDeStage = CreerTable<sh::TXiSujetDeStage>();
    FSurMatiere = CreerTable<sh::TXiSurMatiere>();
    FPays = CreerTable<sh::TXiPays>();
    FDepartement = CreerTable<sh::TXiDepartement>();
    FVille = CreerTable<sh::TXiVille>(FDepartement);
    FDossierMedical = CreerTable<sh::TXiDossierMedical>();
    FElementPilierDeCompetence = CreerTable<sh::TXiElementPilierDeCompetence>(FPalier, FPilierDeCompetence);
    FMEFStat4GEP = CreerTable<sh::TXiMEFStat4GEP>();
    FMEFGEP = CreerTable<sh::TXiMEFGEP>(FMEFStat4GEP);
    FSalleGEP = CreerTable<sh::TXiSalleGEP>();
    FModaliteGEP = CreerTable<sh::TXiModaliteGEP>();
    FInfoMedicale = CreerTable<sh::TXiInfoMedicale>();
    FRelationDossierInfoMedical = CreerTable<sh::TXiRelationDossierInfoMedical>(FDossierMedical, FInfoMedicale);
    FActeurDossier = CreerTable<sh::TXiActeurDossier>();
    FLieuDossier = CreerTable<sh::TXiLieuDossier>();
    FObjetDossier = CreerTable<sh::TXiObjetDossier>();
    FCivilite = CreerTable<sh::TXiCivilite>();
    FCoordonnees = CreerTable<sh::TXiCoordonnees>(FDepartement, FPays, FVille);
    FProfession = CreerTable<sh::TXiProfession>();
    FSite = CreerTable<sh::TXiSite>();
    FTrajetSite = CreerTable<sh::TXiTrajetSite>(FSite);
    FAuthentifiant = CreerTable<sh::TXiAuthentifiant>();
    FSalle = CreerTable<sh::TXiSalle>(FSalleGEP, FSite);
    FRelationSalles = CreerTable<sh::TXiRelationSalles>(FSalle);
    FSituation = CreerTable<sh::TXiSituation>();
    FRegimeSortie = CreerTable<sh::TXiRegimeSortie>();
    FMotifDeSortie = CreerTable<sh::TXiMotifDeSortie>();
    FRegimeEleve = CreerTable<sh::TXiRegimeEleve>();
    FRelationProfessionSituation = CreerTable<sh::TXiRelationProfessionSituation>(FProfession, FSituation);
    FContraintesClasse = CreerTable<sh::TXiContraintesClasse>(FParametresGrille);
    FContrat = CreerTable<sh::TXiContrat>();
    FExamenScolaire = CreerTable<sh::TXiExamenScolaire>();
    FProvenance = CreerTable<sh::TXiProvenance>();
    FZone = CreerTable<sh::TXiZone>();
    FStatutEleve = CreerTable<sh::TXiStatutEleve>();
    FGenreEtablissement = CreerTable<sh::TXiGenreEtablissement>();
    FEtablissement = CreerTable<sh::TXiEtablissement>(FCoordonnees, FGenreEtablissement, FZone);
    FEtablissementBase = CreerTable<sh::TXiEtablissementBase>(FEtablissement);
    FDiscipline = CreerTable<sh::TXiDiscipline>(FDisciplineGEP);
    FFonctionEntreprise = CreerTable<sh::TXiFonctionEntreprise>();
    FFonctionPersonnel = CreerTable<sh::TXiFonctionPersonnel>();
    FStructureClassePrev = CreerTable<sh::TXiStructureClassePrev>(FDiscipline);
    FNiveau = CreerTable<sh::TXiNiveau>();
    FResponsable = CreerTable<sh::TXiResponsable>(FAuthentifiant, FCivilite, FCoordonnees, FProfession, FSituation);
    FResponsableGEP = CreerTable<sh::TXiResponsableGEP>(FCivilite, FPays, FProfession, FSituation);
    FClassePrev = CreerTable<sh::TXiClassePrev>(FNiveau);
    FContraintesProfesseur = CreerTable<sh::TXiContraintesProfesseur>(FParametresGrille);
    FLettreType = CreerTable<sh::TXiLettreTypeQDR>(FFichierExterne);
    FLettreEnvoyee = CreerTable<sh::TXiLettreEnvoyeeQDR>(FFichierExterne, FLettreType);
    FSMSType = CreerTable<sh::TXiSMSTypeQDR>();
    FSMSEnvoye = CreerTable<sh::TXiSMSEnvoyeQDR>(FSMSType);
    FGroupeGEP = CreerTable<sh::TXiGroupeGEP>(FContrat, FEtablissementBase);
    FProfesseurGEP = CreerTable<sh::TXiProfesseurGEP>(FDisciplineGEP, FEtablissementBase);
    FProfesseurHistorique = CreerTable<sh::TXiProfesseurHistorique>(FCivilite);
    FClasseHistorique = CreerTable<sh::TXiClasseHistorique>(FNiveau);
    FInspecteurPedagogique = CreerTable<sh::TXiInspecteurPedagogique>(FAuthentifiant, FCivilite, FCoordonnees);
    FCompetence = CreerTable<sh::TXiCompetence>(FElementPilierDeCompetence);
    FEleveHistorique = CreerTable<sh::TXiEleveHistorique>();
    FRelationPalierPilierDeCompetence =
        CreerTable<sh::TXiRelationPalierPilierDeCompetence>(FPalier, FPilierDeCompetence);
    FSousItem = CreerTable<sh::TXiSousItem>(FCompetence);
    FMatiereGEP = CreerTable<sh::TXiMatiereGEP>(FEtablissementBase);
    FDivisionGEP = CreerTable<sh::TXiDivisionGEP>(FContrat, FEtablissementBase, FProfesseurGEP);
    FGrade = CreerTable<sh::TXiGrade>();
    FStatut = CreerTable<sh::TXiStatut>();
    FModaliteAffectation = CreerTable<sh::TXiModaliteAffectation>();
    FMetaMatiere = CreerTable<sh::TXiMetaMatiere>(FPilierDeCompetence);
    FAutorisationProfesseur = CreerTable<sh::TXiAutorisationProfesseur>();
    FModaliteService = CreerTable<sh::TXiModaliteService>();
    FNatureSupport = CreerTable<sh::TXiNatureSupport>();
    FMatiere = CreerTable<sh::TXiMatiere>(FParametresPrevisionnel, FDiscipline, FMetaMatiere);
    FRelationMatiereMatiereGEP = CreerTable<sh::TXiRelationMatiereMatiereGEP>(FMatiere, FMatiereGEP);
    FLienParente = CreerTable<sh::TXiLienParente>();
    FAutorisationPersonnel = CreerTable<sh::TXiAutorisationPersonnel>();
    FPersonnel = CreerTable<sh::TXiPersonnel>(FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees,
                                              FFonctionPersonnel);
    FProfesseur = CreerTable<sh::TXiProfesseur>(
        FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur, FCoordonnees, FDiscipline,
        FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere, FModaliteAffectation, FModaliteService,
        FNatureSupport, FStatut, FParametresRessources);
    FPonderation = CreerTable<sh::TXiPonderation>();
    FMEF = CreerTable<sh::TXiMEF>(FMEFGEP, FNiveau, FParametresPrevisionnel);
    FFamille = CreerTable<as::TXiFamille>();
    FSousFamille = CreerTable<as::TXiSousFamille>(FFamille);
    FFiliere = CreerTable<as::TXiFiliere>();
    FBulletin = CreerTable<as::TXiBulletin>();
    FMaquetteReleve = CreerTable<as::TXiMaquetteReleve>();
    FMention = CreerTable<as::TXiMention>();
    FClasse = CreerTable<as::TXiClasse>(FParametresAnnee, FParametresNotation, FExamenScolaire, FFiliere,
                                        FMaquetteReleve, FNiveau, FProfesseur);
    FGroupe = CreerTable<as::TXiGroupe>(FParametresNotation);
    FSousMatiere = CreerTable<as::TXiSousMatiere>(FMatiere);
    FRelationNiveauMetaMatiere = CreerTable<as::TXiRelationNiveauMetaMatiere>(FMetaMatiere, FNiveau);
    FRelationExamenScolaireMetaMatiere =
        CreerTable<as::TXiRelationExamenScolaireMetaMatiere>(FExamenScolaire, FMetaMatiere);
    FRelationProfMetaMatiere = CreerTable<as::TXiRelationProfMetaMatiere>(FMetaMatiere, FNiveau, FProfesseur);
    FRelationClasseMEF = CreerTable<as::TXiRelationClasseMEF>(FClasse, FMEF);
    FRelationMatiereMEF = CreerTable<as::TXiRelationMatiereMEF>(FMatiere, FMEF);
    FLieu = CreerTable<sl::TXiLieu>(FDepartement, FPays);
    FEntreprise = CreerTable<sl::TXiEntreprise>(FCivilite, FDomaineProfessionnel, FFonctionEntreprise, FPays);
    FMaitreDeStage = CreerTable<sl::TXiMaitreDeStage>(FCivilite, FEntreprise, FFonctionEntreprise);
    FPeriodeNotation = CreerTable<as::TXiPeriodeNotation>();
    FJeuCoefficient = CreerTable<as::TXiJeuCoefficient>(FClasse, FPeriodeNotation);
    FEleve = CreerTable<as::TXiEleve>(FParametresContact, FDossierMedical, FEtablissement, FExamenScolaire, FLieu, FMEF,
                                      FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FStatutEleve);
    FRelationEleveResponsable = CreerTable<as::TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable);
    FRelationEleveJeuCoefficient =
        CreerTable<as::TXiRelationEleveJeuCoefficient>(FEleve, FJeuCoefficient, FPeriodeNotation);
    FTelephoneEleve = CreerTable<as::TXiTelephoneEleve>(FEleve);
    FRelationFamille =
        CreerTable<as::TXiRelationFamille>(FClasse, FEleve, FFamille, FGroupe, FMatiere, FProfesseur, FSousFamille);
    FRelationMatiereEleve = CreerTable<as::TXiRelationMatiereEleve>(FEleve, FMatiere);
    FRelationMetaMatiereEleve = CreerTable<as::TXiRelationMetaMatiereEleve>(FEleve, FMatiere, FMetaMatiere);
    FRelationClasseEleve = CreerTable<as::TXiRelationClasseEleve>(FClasse, FEleve);
    FService = CreerTable<as::TXiService>(FParametresConfiguration, FClasse, FGroupe, FMatiere, FProfesseur,
                                          FRelationMatiereMEF, FSousMatiere, FSurMatiere);
    FRelationPeriodeNotationService = CreerTable<as::TXiRelationPeriodeNotationService>(FPeriodeNotation, FService);
    FRelationEleveService = CreerTable<as::TXiRelationEleveService>(FEleve, FRelationPeriodeNotationService);
    FDevoir = CreerTable<as::TXiDevoir>(FService);
    FRelationDevoirService = CreerTable<as::TXiRelationDevoirService>(FDevoir, FPeriodeNotation, FService);
    FRelationGroupeClasse = CreerTable<as::TXiRelationGroupeClasse>(FClasse, FGroupe);
    FRelationGroupeEleve = CreerTable<as::TXiRelationGroupeEleve>(FEleve, FGroupe);
    FNoteDEleve = CreerTable<as::TXiNoteDEleve>(FDevoir, FEleve);
    FAppreciation = CreerTable<as::TXiAppreciation>(FClasse, FEleve, FPeriodeNotation, FService);
    FAppreciationAnnuelle = CreerTable<as::TXiAppreciationAnnuelle>(FEleve, FMetaMatiere, FNiveau, FService);
    FSimulation = CreerTable<as::TXiSimulation>(FProfesseur);
    FCoefficientGeneral =
        CreerTable<as::TXiCoefficientGeneral>(FClasse, FJeuCoefficient, FMatiere, FPeriodeNotation, FSimulation);
    FRelationClasseSimulation = CreerTable<as::TXiRelationClasseSimulation>(FClasse, FSimulation);
    FJourFerie = CreerTable<as::TXiJourFerie>();
    FSequenceAbsence = CreerTable<sl::TXiSequenceAbsence>();
    FMotifAbsenceEleve = CreerTable<sl::TXiMotifAbsenceEleve>(FLettreType, FSMSType);
    FAbsenceEleve = CreerTable<sl::TXiAbsenceEleve>(FEleve, FLettreType, FMotifAbsenceEleve, FProfesseur, FSMSType);
    FAbsenceInternat = CreerTable<sl::TXiAbsenceInternat>(FEleve, FLettreType, FMotifAbsenceEleve, FSMSType);
    FRelationPeriodeNotationClasse =
        CreerTable<as::TXiRelationPeriodeNotationClasse>(FBulletin, FClasse, FPeriodeNotation);
    FMotifRetard = CreerTable<sl::TXiMotifRetard>(FLettreType, FSMSType);
    FAbsenceFormatGEP = CreerTable<sl::TXiAbsenceFormatGEP>(FEleve, FMotifAbsenceEleve, FMotifRetard);
    FRetard = CreerTable<sl::TXiRetard>(FEleve, FLettreType, FMotifRetard, FProfesseur, FSMSType);
    FCours = CreerTable<as::TXiCours>(FClasse, FGroupe, FMatiere);
    FRelationCoursRessource = CreerTable<as::TXiRelationCoursRessource>(FCours, FProfesseur);
    FRelationCoursSubstitut = CreerTable<as::TXiRelationCoursSubstitut>(FCours);
    FRelationCoursEtiquette = CreerTable<as::TXiRelationCoursEtiquette>(FCours, FEtiquetteCours);
    FAbsenceRepas = CreerTable<sl::TXiAbsenceRepas>(FEleve, FLettreType, FSMSType);
    FCorrespondance = CreerTable<as::TXiCorrespondance>(FClasse, FGroupe, FMatiere, FProfesseur);
    FNature = CreerTable<sl::TXiNature>();
    FRelationOrientationNiveau = CreerTable<sl::TXiRelationOrientationNiveau>(FNature, FNiveau, FOrientation);
    FSecteurDActivite = CreerTable<sl::TXiSecteurDActivite>();
    FSpecialite = CreerTable<sl::TXiSpecialite>(FOrientation, FSecteurDActivite);
    FCommentaireOrientation = CreerTable<sl::TXiCommentaireOrientation>(FEleve);
    FOrientationEleve = CreerTable<sl::TXiOrientationEleve>(FCommentaireOrientation, FEleve, FEtablissement, FOption,
                                                            FOrientation, FSpecialite, FZone);
    FRelationEtablissementLV1 = CreerTable<as::TXiRelationEtablissementLV1>(FEtablissement, FLV1);
    FRelationOrientationEtablissement =
        CreerTable<sl::TXiRelationOrientationEtablissement>(FEtablissement, FOrientation);
    FRelationSpecialiteEtablissement = CreerTable<sl::TXiRelationSpecialiteEtablissement>(FEtablissement, FSpecialite);
    FRelationSpecialiteOption = CreerTable<sl::TXiRelationSpecialiteOption>(FOption, FSpecialite);
    FRelationOptionEtablissement =
        CreerTable<sl::TXiRelationOptionEtablissement>(FEtablissement, FRelationSpecialiteOption);
    FModeleOrientation = CreerTable<sl::TXiModeleOrientation>();
    FBasesProfesseurs = CreerTable<as::TXiBasesProfesseurs>(FProfesseur);
    FHistorique = CreerTable<as::TXiHistorique>(FClasse, FClasseHistorique, FEleve, FEleveHistorique, FEtablissement,
                                                FMatiere, FMetaMatiere, FNiveau, FProfesseur, FProfesseurHistorique);
    FRelationInspecteurDiscipline =
        CreerTable<as::TXiRelationInspecteurDiscipline>(FDiscipline, FInspecteurPedagogique);
    FMedia = CreerTable<sl::TXiMedia>();
    FSuiviAbsenceRetard = CreerTable<sl::TXiSuiviAbsenceRetard>(FAbsenceEleve, FAbsenceInternat, FAbsenceRepas,
                                                                FLettreType, FMedia, FPersonnel, FRetard, FSMSType);
    FCorrespondanceMetaMatiere = CreerTable<as::TXiCorrespondanceMetaMatiere>();
    FFamilleGenerique = CreerTable<as::TXiFamilleGenerique>(FProfesseur);
    FAppreciationGenerique = CreerTable<as::TXiAppreciationGenerique>(FFamilleGenerique, FProfesseur);
    FInformationBase = CreerTable<as::TXiInformationBase>();
    FDispense = CreerTable<sl::TXiDispense>(FEleve, FMatiere);
    FInternetCategorie = CreerTable<sl::TXiInternetCategorie>(FFichierExterne);
    FInternetInfosDiverses = CreerTable<sl::TXiInternetInfosDiverses>(FInternetCategorie, FInternetEnumere);
    FInternetReponseQuest = CreerTable<sl::TXiInternetReponseQuest>(FEleve, FInternetInfosDiverses);
    FDocJointEtablissement = CreerTable<sl::TXiDocJointEtablissement>(FFichierExterne);
    FInternetRelationActualiteDocJointEtablissement = CreerTable<sl::TXiInternetRelationActualiteDocJointEtablissement>(
        FDocJointEtablissement, FInternetInfosDiverses);
    FInternetRelationEvenementDocJointEtablissement =
        CreerTable<sl::TXiInternetRelationEvenementDocJointEtablissement>(FDocJointEtablissement, FInternetEvenement);
    FInternetRelationActualitePublic = CreerTable<sl::TXiInternetRelationActualitePublic>(
        FClasse, FEleve, FGroupe, FInspecteurPedagogique, FInternetInfosDiverses, FMaitreDeStage, FPersonnel,
        FProfesseur, FResponsable);
    FInternetRelationClasseInfosDiverses =
        CreerTable<sl::TXiInternetRelationClasseInfosDiverses>(FClasse, FInternetInfosDiverses);
    FInternetRelationGroupeInfosDiverses =
        CreerTable<sl::TXiInternetRelationGroupeInfosDiverses>(FGroupe, FInternetInfosDiverses);
    FStatsUtilisateurInternet = CreerTable<sl::TXiStatsUtilisateurInternet>(
        FEleve, FInspecteurPedagogique, FMaitreDeStage, FPersonnel, FProfesseur, FResponsable);
    FDossier = CreerTable<sl::TXiDossier>(FActeurDossier, FEleve, FLieuDossier, FObjetDossier, FPersonnel);
    FCommunication = CreerTable<sl::TXiCommunication>(FEleve, FLettreEnvoyee, FMedia, FPersonnel, FSMSType);
    FNaturePunition = CreerTable<sl::TXiNaturePunition>(FLettreType, FSMSType);
    FPunition = CreerTable<sl::TXiPunition>(FEleve, FLettreType, FMatiere, FNaturePunition, FObjetDossier, FPersonnel,
                                            FProfesseur, FSMSType);
    FReportPunition = CreerTable<sl::TXiReportPunition>(FLieuDossier, FPersonnel, FProfesseur);
    FProgrammationPunition =
        CreerTable<sl::TXiProgrammationPunition>(FLieuDossier, FPersonnel, FProfesseur, FPunition, FReportPunition);
    FNatureSanction = CreerTable<sl::TXiNatureSanction>(FLettreType, FSMSType);
    FSanction = CreerTable<sl::TXiSanction>(FEleve, FLettreType, FNatureSanction, FObjetDossier, FPersonnel, FSMSType);
    FElementDossier = CreerTable<sl::TXiElementDossier>(FAbsenceEleve, FCommunication, FDispense, FDossier, FPunition,
                                                        FRetard, FSanction);
    FInternetRelationEvenementPublic = CreerTable<sl::TXiInternetRelationEvenementPublic>(
        FClasse, FGroupe, FInspecteurPedagogique, FInternetEvenement, FPersonnel, FProfesseur);
    FPublicationSurInternet = CreerTable<sl::TXiPublicationSurInternet>();
    FCategorieCahierDeTexte = CreerTable<sl::TXiCategorieCahierDeTexte>();
    FCahierDeTexte = CreerTable<sl::TXiCahierDeTexte>(FCategorieCahierDeTexte, FCours, FPersonnel);
    FModeleTravailAFaire = CreerTable<sl::TXiModeleTravailAFaire>(FProfesseur);
    FTravailAFaire = CreerTable<sl::TXiTravailAFaire>(FCahierDeTexte);
    FRelationTravailAFaireEleve = CreerTable<sl::TXiRelationTravailAFaireEleve>(FEleve, FTravailAFaire);
    FDocumentJoint = CreerTable<sl::TXiDocumentJoint>(FFichierExterne, FProfesseur);
    FRelationDocumentJointTAF =
        CreerTable<sl::TXiRelationDocumentJointTAF>(FCahierDeTexte, FDocumentJoint, FTravailAFaire);
    FMotifAbsenceRessource = CreerTable<sl::TXiMotifAbsenceRessource>();
    FAbsenceRessource = CreerTable<sl::TXiAbsenceRessource>(FMotifAbsenceRessource, FProfesseur);
    FAnnulationCours = CreerTable<as::TXiAnnulationCours>(FAbsenceRessource, FCours);
    FRelationNiveauPeriodeNotation = CreerTable<as::TXiRelationNiveauPeriodeNotation>(FNiveau, FPeriodeNotation);
    FSymptomeMedical = CreerTable<sl::TXiSymptomeMedical>();
    FPassageInfirmerie = CreerTable<sl::TXiPassageInfirmerie>(FActeMedical, FEleve, FSymptomeMedical);
    FRelationPeriodeNotationEleve = CreerTable<as::TXiRelationPeriodeNotationEleve>(FEleve, FMention, FPeriodeNotation);
    FTypeDeStage = CreerTable<sl::TXiTypeDeStage>();
    FSessionDeStage = CreerTable<sl::TXiSessionDeStage>(FTypeDeStage);
    FRelationSessionDeStageClasse = CreerTable<sl::TXiRelationSessionDeStageClasse>(FClasse, FSessionDeStage);
    FOffreDeStage = CreerTable<sl::TXiOffreDeStage>(FEntreprise, FSujetDeStage, FTypeDeStage);
    FStage = CreerTable<sl::TXiStage>(FEleve, FEntreprise, FOffreDeStage, FSessionDeStage, FSujetDeStage);
    FRelationStageMaitreDeStage = CreerTable<sl::TXiRelationStageMaitreDeStage>(FMaitreDeStage, FStage);
    FRelationStageProfesseur = CreerTable<sl::TXiRelationStageProfesseur>(FProfesseur, FStage);
    FSuiviStage =
        CreerTable<sl::TXiSuiviStage>(FLettreType, FLieuDossier, FMaitreDeStage, FObjetDossier, FSMSType, FStage);
    FCorrespondanceENT = CreerTable<as::TXiCorrespondanceENT>();
    FRelationClassePilierDeCompetence =
        CreerTable<as::TXiRelationClassePilierDeCompetence>(FClasse, FPalier, FPilierDeCompetence);
    FRelationElevePilierDeCompetence =
        CreerTable<as::TXiRelationElevePilierDeCompetence>(FEleve, FPalier, FPilierDeCompetence, FService);
    FInfosBrevetEleve = CreerTable<as::TXiInfosBrevetEleve>(FEleve, FRelationElevePilierDeCompetence);
    FRelationEleveElementPilier = CreerTable<as::TXiRelationEleveElementPilier>(FElementPilierDeCompetence, FEleve,
                                                                                FRelationElevePilierDeCompetence);
    FRelationEleveCompetence =
        CreerTable<as::TXiRelationEleveCompetence>(FCompetence, FEleve, FRelationElevePilierDeCompetence);
    FEvaluation = CreerTable<as::TXiEvaluation>(FService);
    FRelationEvaluationSousItem = CreerTable<as::TXiRelationEvaluationSousItem>(FCompetence, FEvaluation, FSousItem);
    FRelationEvaluationEleve = CreerTable<as::TXiRelationEvaluationEleve>(FEleve, FRelationEvaluationSousItem);
    FRelationEleveSousItem =
        CreerTable<as::TXiRelationEleveSousItem>(FEleve, FRelationElevePilierDeCompetence, FSousItem);
    FRequetesCoordonnees = CreerRequete<TRequetesCoordonnees>(FCoordonnees, FVille, FPays, FDepartement);
    FRequetesEtablissement = CreerRequete<TRequetesEtablissement>(FEtablissement, FCoordonnees, FVille, FPays,
                                                                  FDepartement, FRequetesCoordonnees);
    FRequetesAuthentifiant = CreerRequete<TRequetesAuthentifiant>(FAuthentifiant, FInspecteurPedagogique, FResponsable,
                                                                  FProfesseur, FPersonnel);
    FRequetesPersonne = CreerRequete<TRequetesPersonne>(FProfesseur, FResponsable, FPersonnel, FInspecteurPedagogique,
                                                        FRequetesCoordonnees);
    FRequetesSconet = CreerRequete<TRequetesSconet>(FResponsable);
    FRequetesEtablissementBase = CreerRequete<TRequetesEtablissementBase>(
        FEtablissement, FEtablissementBase, FCoordonnees, FRequetesCoordonnees, FRequetesEtablissement);
    FRequetessousItem = CreerRequete<TRequetesSousItem>(FPalier, FPilierDeCompetence, FSousItem,
                                                        FElementPilierDeCompetence, FCompetence);
    FRequetesMessage =
        CreerRequete<TRequetesMessageCP>(FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType, FSMSEnvoye);
    FRequetesPlaces = CreerRequete<TRequetesPlaces>(FParametresAnnee, FParametresGrille, FJourFerie);
    FrequetesAppreciation = CreerRequete<TRequetesAppreciation>(FAppreciation);
    FrequetesAppreciationAnnuelle = CreerRequete<TRequetesAppreciationAnnuelle>(FAppreciationAnnuelle);
    FrequetesAppreciationGenerique =
        CreerRequete<TRequetesAppreciationGenerique>(FAppreciationGenerique, FFamilleGenerique);
    FRequetesCalculMoyenne = CreerRequete<TRequetesCalculMoyenne>(FParametresNotation);
    FRequetesCours = CreerRequete<TRequetesCours>(FParametresAnnee, FClasse, FCours, FRelationCoursRessource,
                                                  FAnnulationCours, FRelationCoursSubstitut);
    FRequetesClasse = CreerRequete<TRequetesClasse>(FClasse, FNiveau, FService, FCours, FRelationCoursRessource,
                                                    FPeriodeNotation, FRelationNiveauPeriodeNotation);
    FRequetesEleve = CreerRequete<TRequetesEleve>(FParametresAnnee, FEleve, FClasse, FGroupe, FRelationClasseEleve,
                                                  FRelationGroupeEleve);
    FRequetesPunition = CreerRequete<TRequetesPunition>(FPunition, FProgrammationPunition, FReportPunition);
    FRequetesServiceNotation = CreerRequete<TRequetesServiceNotation>(
        FParametresBrevet, FClasse, FGroupe, FDevoir, FService, FPeriodeNotation, FRelationDevoirService,
        FRequetesEleve, FParametresAnnee, FMatiere, FRelationClasseEleve, FRelationEleveService,
        FRelationPeriodeNotationService, FMetaMatiere);
    FRequetesGroupe =
        CreerRequete<TRequetesGroupe>(FParametresAnnee, FClasse, FGroupe, FRelationClasseEleve, FRelationGroupeEleve,
                                      FService, FRequetesServiceNotation, FCours, FRelationCoursRessource);
    FRequetesAutorisation =
        CreerRequete<TRequetesVlqAutorisation>(FAutorisationPersonnel, FAutorisationProfesseur, FPersonnel, FProfesseur,
                                               FClasse, FRequetesClasse, FPilierDeCompetence);
    FRequetesCompetence = CreerRequete<TRequetesCompetence>(
        FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence, FCompetence,
        FSousItem, FClasse, FGroupe, FNiveau, FRequetesEleve, FRequetesClasse, FRequetesGroupe,
        FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence, FEvaluation, FRelationEvaluationSousItem,
        FService, FRequetesServiceNotation, FMetaMatiere, FRequetesAutorisation, FInfosBrevetEleve);
    FRequetesCompetenceEleve = CreerRequete<TRequetesCompetenceEleve>(
        FParametresAnnee, FPalier, FPilierDeCompetence, FElementPilierDeCompetence, FCompetence, FSousItem,
        FRelationPalierPilierDeCompetence, FMatiere, FRequetesEleve, FRequetesCompetence,
        FRelationElevePilierDeCompetence, FRelationEleveElementPilier, FRelationEleveCompetence, FRelationEleveSousItem,
        FRelationEvaluationSousItem, FRelationEvaluationEleve, FService, FRequetesServiceNotation);
    FRequeteSuppressionArticleBrisquet = CreerRequete<TRequeteSuppressionArticleBrisquet>(
        Tables(), FParametresBrisquet->GetCompteurIdentBaseDOrigine(), FParametresBrisquet->GetArticlesSupprimes());
    FRequetesSousItemEleve = CreerRequete<TRequetesSousItemEleve>(FRelationEleveSousItem, FSousItem, FCompetence,
                                                                  FElementPilierDeCompetence);
    FRequetesRelationClassePilierDeCompetence = CreerRequete<TRequetesRelationClassePilierDeCompetence>(
        FRelationClassePilierDeCompetence, FPilierDeCompetence, FClasse);
    FRequetesCahierDeTexte =
        CreerRequete<TRequetesCahierDeTexte>(FCahierDeTexte, FCours, FRequetesCours, FRequetesPlaces);
    FRequetesVlqSconet = CreerRequete<TRequetesVlqSconet>(FResponsable, FEleve);
    FRequetesPhoto = CreerRequete<TRequetesPhoto>(FProfesseur, FPersonnel, FEleve, RangBase());
    FRequetesRelationElevePilierDeCompetence = CreerRequete<TRequetesRelationElevePilierDeCompetence>(
        FRelationElevePilierDeCompetence, FElementPilierDeCompetence, FRelationEleveElementPilier, FCompetence,
        FSousItem, FRelationEvaluationSousItem, FRelationEleveCompetence, FRelationEleveSousItem,
        FRelationPalierPilierDeCompetence);
    FRequetesVisuAuthentifiants = CreerRequete<TRequetesVisuAuthentifiants>(FRequetesAuthentifiant);
    FRequetesVisuEtablissement = CreerRequete<TRequetesVisuEtablissement>(FEtablissement, FRequetesEtablissement);
    FRequetesVisuEtablissementBase =
        CreerRequete<TRequetesVisuEtablissementBase>(FEtablissementBase, FEtablissement, FRequetesEtablissement,
                                                     FRequetesEtablissementBase, FRequetesVisuEtablissement);
    FRequetesVisuCivilite = CreerRequete<TRequetesVisuCivilite>(FCivilite);
    FRequetesVisuInspecteurPedagogique =
        CreerRequete<TRequetesVisuInspecteurPedagogique>(FInspecteurPedagogique, FRequetesVisuCivilite);
    FRequetesVisuDepartement = CreerRequete<TRequetesVisuDepartement>(FDepartement);
    FRequetesVisuProfession = CreerRequete<TRequetesVisuProfession>(FProfession);
    FRequetesVisuSituation = CreerRequete<TRequetesVisuSituation>(FSituation);
    FRequetesVisuLienParente = CreerRequete<TRequetesVisuLienParente>(FLienParente);
    FRequetesVisuPays = CreerRequete<TRequetesVisuPays>(FPays);
    FRequetesVisuVille = CreerRequete<TRequetesVisuVille>(FVille, FDepartement);
    FRequetesVisuCoordonnees =
        CreerRequete<TRequetesVisuCoordonnees>(FCoordonnees, FDepartement, FRequetesVisuPays, FRequetesVisuVille);
    FRequetesVisuResponsable = CreerRequete<TRequetesVisuResponsable>(FResponsable, FRequetesVisuCivilite);
    FRequetesVisuPersonnel =
        CreerRequete<TRequetesVisuPersonnel>(FFonctionPersonnel, FPersonnel, FRequetesVisuCivilite);
    FRequetesVisuProfils = CreerRequete<TRequetesVisuProfils>(FAutorisationProfesseur);
    FRequetesVisuProfesseur = CreerRequete<TRequetesVisuProfesseur>(
        FProfesseur, FDiscipline, FGrade, FModaliteService, FModaliteAffectation, FRequetesVisuCoordonnees,
        FRequetesVisuCivilite, FRequetesVisuInspecteurPedagogique);
    FRequetesVisuDomaineProfessionnel = CreerRequete<TRequetesVisuDomaineProfessionnel>(FDomaineProfessionnel);
    FRequetesVisuDevoir = CreerRequete<TRequetesVisuDevoir>(FDevoir);
    FRequetesVisuStage = CreerRequete<TRequetesVisuStage>(FEntreprise, FFonctionEntreprise, FMaitreDeStage);
    FRequetesVisuServiceNotation = CreerRequete<TRequetesVisuServiceNotation>(
        FService, FMatiere, FSousMatiere, FRequetesVisuProfesseur, FRequetesServiceNotation);
    FRequetesVisuCompetence = CreerRequete<TRequetesVisuCompetence>(
        FParametresBrevet, FPalier, FPilierDeCompetence, FRelationPalierPilierDeCompetence, FElementPilierDeCompetence,
        FCompetence, FSousItem, FRelationClassePilierDeCompetence, FRelationElevePilierDeCompetence,
        FRelationEleveElementPilier, FRelationEleveCompetence, FRelationClasseEleve, FEleve, FInfosBrevetEleve,
        FRequetesVisuServiceNotation, FRequetesRelationClassePilierDeCompetence);
    FRequetesVisuEleve = CreerRequete<TRequetesVisuEleve>(FEleve, FProvenance);
    FRequetesVisuMaitreDeStage = CreerRequete<TRequetesVisuMaitreDeStage>(FMaitreDeStage, FRequetesVisuCivilite);
    FRequetesVisuEvaluation = CreerRequete<TRequetesVisuEvaluation>(FEvaluation, FRelationEvaluationEleve, FService,
                                                                    FProfesseur, FMatiere, FRequetesVisuProfesseur,
                                                                    FRequetesServiceNotation, FRequetesVisuCompetence);
    FRequetesVisuCahierDeTexte = CreerRequete<TRequetesVisuCahierDeTexte>(
        FCahierDeTexte, FCategorieCahierDeTexte, FCours, FPersonnel, FRequetesPlaces, FRequetesVisuPersonnel);
    FRequetesVisuClasse = CreerRequete<TRequetesVisuClasse>(FClasse);
    FRequetesVisuEntreprise = CreerRequete<TRequetesVisuEntreprise>(
        FEntreprise, FRequetesVisuCivilite, FRequetesVisuDomaineProfessionnel, FRequetesVisuPays);
    FRequetesVisuPlaces = CreerRequete<TRequetesVisuPlaces>(FParametresGrille, FParametresLibelleHeure);
    FRequetesVisuPunition = CreerRequete<TRequetesVisuPunition>(
        FPunition, FProgrammationPunition, FFonctionPersonnel, FLieuDossier, FRequetesPunition, FRequetesVisuProfesseur,
        FRequetesVisuPersonnel, FRequetesVisuPlaces);
    // The tables' own work at creation, done as the base does it.
    for (auto& t : FTables) t->SetInfoParGenre(&FInfoParGenre);
    for (auto& t : FTables) t->InitialiserReferencement();
  }

 private:
  template <class T, class... A>
  T* CreerParametres(A&&... AArguments) {
    FParametres.emplace_back(core::Creer<T>(AArguments...));
    return static_cast<T*>(FParametres.back().get());
  }
  template <class T, class... A>
  T* CreerTable(A&&... AArguments) {
    auto t = std::make_unique<T>(AArguments...);
    T* r = t.get();
    FTables.push_back(std::move(t));
    FListe.push_back(r);
    return r;
  }
  template <class T, class... A>
  T* CreerRequete(A&&... AArguments) {
    FRequetes.emplace_back(core::Creer<T>(AArguments...));
    return static_cast<T*>(FRequetes.back().get());
  }
  std::vector<objectdb::TXi*> Tables() const { return FListe; }
  static core::Cardinal RangBase() { return 0; }

  // Freed in the base's order: queries, tables, sets.
  std::vector<std::unique_ptr<objectdb::TParametresBase, core::TLibereur>> FParametres;
  std::vector<std::unique_ptr<objectdb::TXiClientServeur_>> FTables;
  std::vector<std::unique_ptr<objectdb::TRequetesXi, core::TLibereur>> FRequetes;
  std::vector<objectdb::TXi*> FListe;
  objectdb::TAssocParGenreValeurEtTable FInfoParGenre;

  model::params::TParametresGrille* FParametresGrille = nullptr;
  model::params::TParametresAnnee* FParametresAnnee = nullptr;
  model::params::TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
  model::params::TParametresContact* FParametresContact = nullptr;
  model::params::TParametresRessources* FParametresRessources = nullptr;
  sh::TXiFichierExterne* FFichierExterne = nullptr;
  sh::TXiAHE* FAHE = nullptr;
  sh::TXiAlternance* FAlternance = nullptr;
  sh::TXiCalendrier* FCalendrier = nullptr;
  sh::TXiPeriodeCalendrier* FPeriodeCalendrier = nullptr;
  sh::TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationAlternancePeriodeCalendrierCalendrier = nullptr;
  sh::TXiAlternanceGEP* FAlternanceGEP = nullptr;
  sh::TXiConstanteGEP* FConstanteGEP = nullptr;
  sh::TXiDisciplineGEP* FDisciplineGEP = nullptr;
  sh::TXiFonctionProf* FFonctionProf = nullptr;
  sh::TXiActeMedical* FActeMedical = nullptr;
  sh::TXiAvisOrientation* FAvisOrientation = nullptr;
  sh::TXiControleDemiPension* FControleDemiPension = nullptr;
  sh::TXiEtiquetteCours* FEtiquetteCours = nullptr;
  sh::TXiDomaineProfessionnel* FDomaineProfessionnel = nullptr;
  sh::TXiInternetAliment* FInternetAliment = nullptr;
  sh::TXiInternetEnumere* FInternetEnumere = nullptr;
  sh::TXiInternetRepas* FInternetRepas = nullptr;
  sh::TXiInternetRelationRepasAliment* FInternetRelationRepasAliment = nullptr;
  sh::TXiInternetEvenement* FInternetEvenement = nullptr;
  sh::TXiInternetListeReponse* FInternetListeReponse = nullptr;
  sh::TXiOption* FOption = nullptr;
  sh::TXiOrientation* FOrientation = nullptr;
  sh::TXiLV1* FLV1 = nullptr;
  sh::TXiPalier* FPalier = nullptr;
  sh::TXiPilierDeCompetence* FPilierDeCompetence = nullptr;
  sh::TXiSequence* FSequence = nullptr;
  sh::TXiSequenceGrille* FSequenceGrille = nullptr;
  sh::TXiStatsPageInternet* FStatsPageInternet = nullptr;
  sh::TXiSujetDeStage* FSujetDeStage = nullptr;
  sh::TXiSurMatiere* FSurMatiere = nullptr;
  sh::TXiPays* FPays = nullptr;
  sh::TXiDepartement* FDepartement = nullptr;
  sh::TXiVille* FVille = nullptr;
  sh::TXiDossierMedical* FDossierMedical = nullptr;
  sh::TXiElementPilierDeCompetence* FElementPilierDeCompetence = nullptr;
  sh::TXiMEFStat4GEP* FMEFStat4GEP = nullptr;
  sh::TXiMEFGEP* FMEFGEP = nullptr;
  sh::TXiSalleGEP* FSalleGEP = nullptr;
  sh::TXiModaliteGEP* FModaliteGEP = nullptr;
  sh::TXiInfoMedicale* FInfoMedicale = nullptr;
  sh::TXiRelationDossierInfoMedical* FRelationDossierInfoMedical = nullptr;
  sh::TXiActeurDossier* FActeurDossier = nullptr;
  sh::TXiLieuDossier* FLieuDossier = nullptr;
  sh::TXiObjetDossier* FObjetDossier = nullptr;
  sh::TXiCivilite* FCivilite = nullptr;
  sh::TXiCoordonnees* FCoordonnees = nullptr;
  sh::TXiProfession* FProfession = nullptr;
  sh::TXiSite* FSite = nullptr;
  sh::TXiTrajetSite* FTrajetSite = nullptr;
  sh::TXiAuthentifiant* FAuthentifiant = nullptr;
  sh::TXiSalle* FSalle = nullptr;
  sh::TXiRelationSalles* FRelationSalles = nullptr;
  sh::TXiSituation* FSituation = nullptr;
  sh::TXiRegimeSortie* FRegimeSortie = nullptr;
  sh::TXiMotifDeSortie* FMotifDeSortie = nullptr;
  sh::TXiRegimeEleve* FRegimeEleve = nullptr;
  sh::TXiRelationProfessionSituation* FRelationProfessionSituation = nullptr;
  sh::TXiContraintesClasse* FContraintesClasse = nullptr;
  sh::TXiContrat* FContrat = nullptr;
  sh::TXiExamenScolaire* FExamenScolaire = nullptr;
  sh::TXiProvenance* FProvenance = nullptr;
  sh::TXiZone* FZone = nullptr;
  sh::TXiStatutEleve* FStatutEleve = nullptr;
  sh::TXiGenreEtablissement* FGenreEtablissement = nullptr;
  sh::TXiEtablissement* FEtablissement = nullptr;
  sh::TXiEtablissementBase* FEtablissementBase = nullptr;
  sh::TXiDiscipline* FDiscipline = nullptr;
  sh::TXiFonctionEntreprise* FFonctionEntreprise = nullptr;
  sh::TXiFonctionPersonnel* FFonctionPersonnel = nullptr;
  sh::TXiStructureClassePrev* FStructureClassePrev = nullptr;
  sh::TXiNiveau* FNiveau = nullptr;
  sh::TXiResponsable* FResponsable = nullptr;
  sh::TXiResponsableGEP* FResponsableGEP = nullptr;
  sh::TXiClassePrev* FClassePrev = nullptr;
  sh::TXiContraintesProfesseur* FContraintesProfesseur = nullptr;
  sh::TXiLettreTypeQDR* FLettreType = nullptr;
  sh::TXiLettreEnvoyeeQDR* FLettreEnvoyee = nullptr;
  sh::TXiSMSTypeQDR* FSMSType = nullptr;
  sh::TXiSMSEnvoyeQDR* FSMSEnvoye = nullptr;
  sh::TXiGroupeGEP* FGroupeGEP = nullptr;
  sh::TXiProfesseurGEP* FProfesseurGEP = nullptr;
  sh::TXiProfesseurHistorique* FProfesseurHistorique = nullptr;
  sh::TXiClasseHistorique* FClasseHistorique = nullptr;
  sh::TXiInspecteurPedagogique* FInspecteurPedagogique = nullptr;
  sh::TXiCompetence* FCompetence = nullptr;
  sh::TXiEleveHistorique* FEleveHistorique = nullptr;
  sh::TXiRelationPalierPilierDeCompetence* FRelationPalierPilierDeCompetence = nullptr;
  sh::TXiSousItem* FSousItem = nullptr;
  sh::TXiMatiereGEP* FMatiereGEP = nullptr;
  sh::TXiDivisionGEP* FDivisionGEP = nullptr;
  sh::TXiGrade* FGrade = nullptr;
  sh::TXiStatut* FStatut = nullptr;
  sh::TXiModaliteAffectation* FModaliteAffectation = nullptr;
  sh::TXiMetaMatiere* FMetaMatiere = nullptr;
  sh::TXiAutorisationProfesseur* FAutorisationProfesseur = nullptr;
  sh::TXiModaliteService* FModaliteService = nullptr;
  sh::TXiNatureSupport* FNatureSupport = nullptr;
  sh::TXiMatiere* FMatiere = nullptr;
  sh::TXiRelationMatiereMatiereGEP* FRelationMatiereMatiereGEP = nullptr;
  sh::TXiLienParente* FLienParente = nullptr;
  sh::TXiAutorisationPersonnel* FAutorisationPersonnel = nullptr;
  sh::TXiPersonnel* FPersonnel = nullptr;
  sh::TXiProfesseur* FProfesseur = nullptr;
  sh::TXiPonderation* FPonderation = nullptr;
  sh::TXiMEF* FMEF = nullptr;
  TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
  TRequetesEtablissement* FRequetesEtablissement = nullptr;
  TRequetesAuthentifiant* FRequetesAuthentifiant = nullptr;
  TRequetesPersonne* FRequetesPersonne = nullptr;
  TRequetesSconet* FRequetesSconet = nullptr;
  TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
  TRequetesSousItem* FRequetessousItem = nullptr;
  TRequetesMessageCP* FRequetesMessage = nullptr;
  TRequetesVisuAuthentifiants* FRequetesVisuAuthentifiants = nullptr;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement = nullptr;
  TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
  TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuDepartement* FRequetesVisuDepartement = nullptr;
  TRequetesVisuProfession* FRequetesVisuProfession = nullptr;
  TRequetesVisuSituation* FRequetesVisuSituation = nullptr;
  TRequetesVisuLienParente* FRequetesVisuLienParente = nullptr;
  TRequetesVisuPays* FRequetesVisuPays = nullptr;
  TRequetesVisuVille* FRequetesVisuVille = nullptr;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
  TRequetesVisuResponsable* FRequetesVisuResponsable = nullptr;
  TRequetesVisuPersonnel* FRequetesVisuPersonnel = nullptr;
  TRequetesVisuProfils* FRequetesVisuProfils = nullptr;
  TRequetesVisuProfesseur* FRequetesVisuProfesseur = nullptr;
  TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel = nullptr;
  model::params::TParametresConfiguration* FParametresConfiguration = nullptr;
  model::params::TParametresAbsence* FParametresAbsence = nullptr;
  model::params::TParametresBrevet* FParametresBrevet = nullptr;
  model::params::TParametresZkt* FParametresZkt = nullptr;
  model::params::TParametresExport* FParametresExport = nullptr;
  model::params::TParametresNotation* FParametresNotation = nullptr;
  model::params::TParametresImpression* FParametresImpression = nullptr;
  model::params::TParametresPropriete* FParametresPropriete = nullptr;
  model::params::TParametresIdentite* FParametresIdentite = nullptr;
  model::params::TParametresMonoposte* FParametresMonoposte = nullptr;
  model::params::TParametresLibelleHeure* FParametresLibelleHeure = nullptr;
  model::params::TParametresBrisquet* FParametresBrisquet = nullptr;
  as::TXiFamille* FFamille = nullptr;
  as::TXiSousFamille* FSousFamille = nullptr;
  as::TXiFiliere* FFiliere = nullptr;
  as::TXiBulletin* FBulletin = nullptr;
  as::TXiMaquetteReleve* FMaquetteReleve = nullptr;
  as::TXiMention* FMention = nullptr;
  as::TXiClasse* FClasse = nullptr;
  as::TXiGroupe* FGroupe = nullptr;
  as::TXiSousMatiere* FSousMatiere = nullptr;
  as::TXiRelationNiveauMetaMatiere* FRelationNiveauMetaMatiere = nullptr;
  as::TXiRelationExamenScolaireMetaMatiere* FRelationExamenScolaireMetaMatiere = nullptr;
  as::TXiRelationProfMetaMatiere* FRelationProfMetaMatiere = nullptr;
  as::TXiRelationClasseMEF* FRelationClasseMEF = nullptr;
  as::TXiRelationMatiereMEF* FRelationMatiereMEF = nullptr;
  sl::TXiLieu* FLieu = nullptr;
  sl::TXiEntreprise* FEntreprise = nullptr;
  sl::TXiMaitreDeStage* FMaitreDeStage = nullptr;
  as::TXiPeriodeNotation* FPeriodeNotation = nullptr;
  as::TXiJeuCoefficient* FJeuCoefficient = nullptr;
  as::TXiEleve* FEleve = nullptr;
  as::TXiRelationEleveResponsable* FRelationEleveResponsable = nullptr;
  as::TXiRelationEleveJeuCoefficient* FRelationEleveJeuCoefficient = nullptr;
  as::TXiTelephoneEleve* FTelephoneEleve = nullptr;
  as::TXiRelationFamille* FRelationFamille = nullptr;
  as::TXiRelationMatiereEleve* FRelationMatiereEleve = nullptr;
  as::TXiRelationMetaMatiereEleve* FRelationMetaMatiereEleve = nullptr;
  as::TXiRelationClasseEleve* FRelationClasseEleve = nullptr;
  as::TXiService* FService = nullptr;
  as::TXiRelationPeriodeNotationService* FRelationPeriodeNotationService = nullptr;
  as::TXiRelationEleveService* FRelationEleveService = nullptr;
  as::TXiDevoir* FDevoir = nullptr;
  as::TXiRelationDevoirService* FRelationDevoirService = nullptr;
  as::TXiRelationGroupeClasse* FRelationGroupeClasse = nullptr;
  as::TXiRelationGroupeEleve* FRelationGroupeEleve = nullptr;
  as::TXiNoteDEleve* FNoteDEleve = nullptr;
  as::TXiAppreciation* FAppreciation = nullptr;
  as::TXiAppreciationAnnuelle* FAppreciationAnnuelle = nullptr;
  as::TXiSimulation* FSimulation = nullptr;
  as::TXiCoefficientGeneral* FCoefficientGeneral = nullptr;
  as::TXiRelationClasseSimulation* FRelationClasseSimulation = nullptr;
  as::TXiJourFerie* FJourFerie = nullptr;
  sl::TXiSequenceAbsence* FSequenceAbsence = nullptr;
  sl::TXiMotifAbsenceEleve* FMotifAbsenceEleve = nullptr;
  sl::TXiAbsenceEleve* FAbsenceEleve = nullptr;
  sl::TXiAbsenceInternat* FAbsenceInternat = nullptr;
  as::TXiRelationPeriodeNotationClasse* FRelationPeriodeNotationClasse = nullptr;
  sl::TXiMotifRetard* FMotifRetard = nullptr;
  sl::TXiAbsenceFormatGEP* FAbsenceFormatGEP = nullptr;
  sl::TXiRetard* FRetard = nullptr;
  as::TXiCours* FCours = nullptr;
  as::TXiRelationCoursRessource* FRelationCoursRessource = nullptr;
  as::TXiRelationCoursSubstitut* FRelationCoursSubstitut = nullptr;
  as::TXiRelationCoursEtiquette* FRelationCoursEtiquette = nullptr;
  sl::TXiAbsenceRepas* FAbsenceRepas = nullptr;
  as::TXiCorrespondance* FCorrespondance = nullptr;
  sl::TXiNature* FNature = nullptr;
  sl::TXiRelationOrientationNiveau* FRelationOrientationNiveau = nullptr;
  sl::TXiSecteurDActivite* FSecteurDActivite = nullptr;
  sl::TXiSpecialite* FSpecialite = nullptr;
  sl::TXiCommentaireOrientation* FCommentaireOrientation = nullptr;
  sl::TXiOrientationEleve* FOrientationEleve = nullptr;
  as::TXiRelationEtablissementLV1* FRelationEtablissementLV1 = nullptr;
  sl::TXiRelationOrientationEtablissement* FRelationOrientationEtablissement = nullptr;
  sl::TXiRelationSpecialiteEtablissement* FRelationSpecialiteEtablissement = nullptr;
  sl::TXiRelationSpecialiteOption* FRelationSpecialiteOption = nullptr;
  sl::TXiRelationOptionEtablissement* FRelationOptionEtablissement = nullptr;
  sl::TXiModeleOrientation* FModeleOrientation = nullptr;
  as::TXiBasesProfesseurs* FBasesProfesseurs = nullptr;
  as::TXiHistorique* FHistorique = nullptr;
  as::TXiRelationInspecteurDiscipline* FRelationInspecteurDiscipline = nullptr;
  sl::TXiMedia* FMedia = nullptr;
  sl::TXiSuiviAbsenceRetard* FSuiviAbsenceRetard = nullptr;
  as::TXiCorrespondanceMetaMatiere* FCorrespondanceMetaMatiere = nullptr;
  as::TXiFamilleGenerique* FFamilleGenerique = nullptr;
  as::TXiAppreciationGenerique* FAppreciationGenerique = nullptr;
  as::TXiInformationBase* FInformationBase = nullptr;
  sl::TXiDispense* FDispense = nullptr;
  sl::TXiInternetCategorie* FInternetCategorie = nullptr;
  sl::TXiInternetInfosDiverses* FInternetInfosDiverses = nullptr;
  sl::TXiInternetReponseQuest* FInternetReponseQuest = nullptr;
  sl::TXiDocJointEtablissement* FDocJointEtablissement = nullptr;
  sl::TXiInternetRelationActualiteDocJointEtablissement* FInternetRelationActualiteDocJointEtablissement = nullptr;
  sl::TXiInternetRelationEvenementDocJointEtablissement* FInternetRelationEvenementDocJointEtablissement = nullptr;
  sl::TXiInternetRelationActualitePublic* FInternetRelationActualitePublic = nullptr;
  sl::TXiInternetRelationClasseInfosDiverses* FInternetRelationClasseInfosDiverses = nullptr;
  sl::TXiInternetRelationGroupeInfosDiverses* FInternetRelationGroupeInfosDiverses = nullptr;
  sl::TXiStatsUtilisateurInternet* FStatsUtilisateurInternet = nullptr;
  sl::TXiDossier* FDossier = nullptr;
  sl::TXiCommunication* FCommunication = nullptr;
  sl::TXiNaturePunition* FNaturePunition = nullptr;
  sl::TXiPunition* FPunition = nullptr;
  sl::TXiReportPunition* FReportPunition = nullptr;
  sl::TXiProgrammationPunition* FProgrammationPunition = nullptr;
  sl::TXiNatureSanction* FNatureSanction = nullptr;
  sl::TXiSanction* FSanction = nullptr;
  sl::TXiElementDossier* FElementDossier = nullptr;
  sl::TXiInternetRelationEvenementPublic* FInternetRelationEvenementPublic = nullptr;
  sl::TXiPublicationSurInternet* FPublicationSurInternet = nullptr;
  sl::TXiCategorieCahierDeTexte* FCategorieCahierDeTexte = nullptr;
  sl::TXiCahierDeTexte* FCahierDeTexte = nullptr;
  sl::TXiModeleTravailAFaire* FModeleTravailAFaire = nullptr;
  sl::TXiTravailAFaire* FTravailAFaire = nullptr;
  sl::TXiRelationTravailAFaireEleve* FRelationTravailAFaireEleve = nullptr;
  sl::TXiDocumentJoint* FDocumentJoint = nullptr;
  sl::TXiRelationDocumentJointTAF* FRelationDocumentJointTAF = nullptr;
  sl::TXiMotifAbsenceRessource* FMotifAbsenceRessource = nullptr;
  sl::TXiAbsenceRessource* FAbsenceRessource = nullptr;
  as::TXiAnnulationCours* FAnnulationCours = nullptr;
  as::TXiRelationNiveauPeriodeNotation* FRelationNiveauPeriodeNotation = nullptr;
  sl::TXiSymptomeMedical* FSymptomeMedical = nullptr;
  sl::TXiPassageInfirmerie* FPassageInfirmerie = nullptr;
  as::TXiRelationPeriodeNotationEleve* FRelationPeriodeNotationEleve = nullptr;
  sl::TXiTypeDeStage* FTypeDeStage = nullptr;
  sl::TXiSessionDeStage* FSessionDeStage = nullptr;
  sl::TXiRelationSessionDeStageClasse* FRelationSessionDeStageClasse = nullptr;
  sl::TXiOffreDeStage* FOffreDeStage = nullptr;
  sl::TXiStage* FStage = nullptr;
  sl::TXiRelationStageMaitreDeStage* FRelationStageMaitreDeStage = nullptr;
  sl::TXiRelationStageProfesseur* FRelationStageProfesseur = nullptr;
  sl::TXiSuiviStage* FSuiviStage = nullptr;
  as::TXiCorrespondanceENT* FCorrespondanceENT = nullptr;
  as::TXiRelationClassePilierDeCompetence* FRelationClassePilierDeCompetence = nullptr;
  as::TXiRelationElevePilierDeCompetence* FRelationElevePilierDeCompetence = nullptr;
  as::TXiInfosBrevetEleve* FInfosBrevetEleve = nullptr;
  as::TXiRelationEleveElementPilier* FRelationEleveElementPilier = nullptr;
  as::TXiRelationEleveCompetence* FRelationEleveCompetence = nullptr;
  as::TXiEvaluation* FEvaluation = nullptr;
  as::TXiRelationEvaluationSousItem* FRelationEvaluationSousItem = nullptr;
  as::TXiRelationEvaluationEleve* FRelationEvaluationEleve = nullptr;
  as::TXiRelationEleveSousItem* FRelationEleveSousItem = nullptr;
  TRequetesPlaces* FRequetesPlaces = nullptr;
  TRequetesAppreciation* FrequetesAppreciation = nullptr;
  TRequetesAppreciationAnnuelle* FrequetesAppreciationAnnuelle = nullptr;
  TRequetesAppreciationGenerique* FrequetesAppreciationGenerique = nullptr;
  TRequetesCalculMoyenne* FRequetesCalculMoyenne = nullptr;
  TRequetesCours* FRequetesCours = nullptr;
  TRequetesClasse* FRequetesClasse = nullptr;
  TRequetesEleve* FRequetesEleve = nullptr;
  TRequetesPunition* FRequetesPunition = nullptr;
  TRequetesServiceNotation* FRequetesServiceNotation = nullptr;
  TRequetesGroupe* FRequetesGroupe = nullptr;
  TRequetesVlqAutorisation* FRequetesAutorisation = nullptr;
  TRequetesCompetence* FRequetesCompetence = nullptr;
  TRequetesCompetenceEleve* FRequetesCompetenceEleve = nullptr;
  TRequeteSuppressionArticleBrisquet* FRequeteSuppressionArticleBrisquet = nullptr;
  TRequetesSousItemEleve* FRequetesSousItemEleve = nullptr;
  TRequetesRelationClassePilierDeCompetence* FRequetesRelationClassePilierDeCompetence = nullptr;
  TRequetesCahierDeTexte* FRequetesCahierDeTexte = nullptr;
  TRequetesVlqSconet* FRequetesVlqSconet = nullptr;
  TRequetesPhoto* FRequetesPhoto = nullptr;
  TRequetesRelationElevePilierDeCompetence* FRequetesRelationElevePilierDeCompetence = nullptr;
  TRequetesVisuDevoir* FRequetesVisuDevoir = nullptr;
  TRequetesVisuStage* FRequetesVisuStage = nullptr;
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation = nullptr;
  TRequetesVisuCompetence* FRequetesVisuCompetence = nullptr;
  TRequetesVisuEleve* FRequetesVisuEleve = nullptr;
  TRequetesVisuMaitreDeStage* FRequetesVisuMaitreDeStage = nullptr;
  TRequetesVisuEvaluation* FRequetesVisuEvaluation = nullptr;
  TRequetesVisuCahierDeTexte* FRequetesVisuCahierDeTexte = nullptr;
  TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
  TRequetesVisuEntreprise* FRequetesVisuEntreprise = nullptr;
  TRequetesVisuPlaces* FRequetesVisuPlaces = nullptr;
  TRequetesVisuPunition* FRequetesVisuPunition = nullptr;
};

void BM_BaseProduit(benchmark::State& AEtat) {
  for (auto _ : AEtat)
    for (int i = 0; i < kBases; ++i) {
      auto base = TBaseXiVlq::Creer(0);
      benchmark::DoNotOptimize(base.get());
    }
  const size_t avant = OctetsAlloues();
  {
    auto base = TBaseXiVlq::Creer(0);
    AEtat.counters["octets_base_vide"] = static_cast<double>(OctetsAlloues() - avant);
  }
}
BENCHMARK(BM_BaseProduit)->Unit(benchmark::kMillisecond);

void BM_MemesObjetsSansBase(benchmark::State& AEtat) {
  for (auto _ : AEtat)
    for (int i = 0; i < kBases; ++i) {
      TObjetsSansBase objets;
      benchmark::DoNotOptimize(&objets);
    }
  const size_t avant = OctetsAlloues();
  {
    TObjetsSansBase objets;
    AEtat.counters["octets_objets"] = static_cast<double>(OctetsAlloues() - avant);
  }
}
BENCHMARK(BM_MemesObjetsSansBase)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace model::queries

BENCHMARK_MAIN();
