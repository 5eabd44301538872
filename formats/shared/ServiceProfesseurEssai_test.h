#pragma once
// A teacher service for the tests, the fuzz target and the benchmark: every
// operation does nothing, but the creation of a full teacher and the change
// of a teacher-edition password, which are recorded and can raise; the
// creation gives the number the test chose.
#include <stdexcept>

#include "model/contracts/Contrats.h"

namespace model::contracts {

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
class TServiceProfesseurEssai : public core::TObjetInterfacable, public virtual IServiceProfesseur {
 public:
  TServiceProfesseurEssai() : core::TObjetInterfacable(true) {}

  int Creations = 0, ChangementsMotDePasse = 0;
  bool LeverALaCreation = false, LeverAuChangement = false;
  core::Cardinal DernierNumero = 0;
  core::String DernierMotDePasse;
  bool DernierMasquer = true;
  core::Cardinal NombreDoccurencesRecu = 0;
  core::String NomRecu = u"?", PrenomRecu = u"?";
  core::Cardinal NumeroARendre = 0;

  void CreerAvecInfosCompletAvecAuthEtContraintesDef(
      const core::String& ANom, const core::String& APrenom, const core::String&, const core::String&,
      core::Cardinal ANombreDoccurences, core::Cardinal, core::Cardinal, const core::String&, core::Cardinal,
      const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&,
      const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, const core::TypeDuree&, bool, bool,
      core::Cardinal, core::Cardinal, core::TDateTime, const core::String&, const core::String&, core::Cardinal,
      const core::String&, const core::String&, core::TDateTime, double, core::Cardinal, core::Cardinal,
      core::Cardinal, core::Cardinal, const core::String&, core::Cardinal, core::Cardinal, core::Cardinal,
      core::Cardinal, core::Cardinal, core::Cardinal, core::Cardinal, TypeSupport, core::TDateTime, core::TDateTime,
      core::TDateTime, core::Cardinal, const core::String&, const core::String&, bool, const core::String&,
      core::TDateTime, const std::array<core::Word, 11>&, bool, bool, core::Cardinal& ANumeroCree) override {
    ++Creations;
    NombreDoccurencesRecu = ANombreDoccurences;
    if (LeverALaCreation) throw std::runtime_error("service indisponible");
    NomRecu = ANom;
    PrenomRecu = APrenom;
    ANumeroCree = NumeroARendre;
  }
  void ModifierMotDePasseBrisquet(core::Cardinal ANumeroProfesseur, const core::String& AMotDePasse,
                                  bool AMasquerLeMot) override {
    ++ChangementsMotDePasse;
    DernierNumero = ANumeroProfesseur;
    DernierMotDePasse = AMotDePasse;
    DernierMasquer = AMasquerLeMot;
    if (LeverAuChangement) throw std::runtime_error("refus");
  }
  void Creer(const core::String& ANom, const core::String& APrenom, core::Cardinal& ANumeroCree) override {}
  void ModifierSurModele(core::Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) override {}
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(core::Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur, const TypeCoordonnees& ACoordonnees, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override {}
  void ModifierSurModeleAvecAuthentifiant(core::Cardinal ANumeroProfesseur, const TypeProfesseur& AProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override {}
  void ModifierNom(core::Cardinal ANumeroProfesseur, const core::String& ANom) override {}
  void ModifierPrenom(core::Cardinal ANumeroProfesseur, const core::String& APrenom) override {}
  void ModifierAbreviationNom(core::Cardinal ANumeroProfesseur, const core::String& AAbreviationNom) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAbreviationNomTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::String& AAbreviationNom, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierInfos(core::Cardinal ANumeroProfesseur, const core::String& AInfos) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierInfosTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::String& AInfos, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierNumeroCoordonnees(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroCoordonnees, bool AAvecSuppression) override {}
  void ModifierCoordonnees(core::Cardinal ANumeroProfesseur, const TypeCoordonnees& ACoordonnees) override {}
  void ModifierAdresse1(core::Cardinal ANumeroProfesseur, const core::String& AAdresse) override {}
  void ModifierAdresse2(core::Cardinal ANumeroProfesseur, const core::String& AAdresse) override {}
  void ModifierAdresse3(core::Cardinal ANumeroProfesseur, const core::String& AAdresse) override {}
  void ModifierAdresse4(core::Cardinal ANumeroProfesseur, const core::String& AAdresse) override {}
  void ModifierCodePostal(core::Cardinal ANumeroProfesseur, const core::String& ACodePostal) override {}
  void ModifierVille(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroVille) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierVilleTableau(const core::TCardinalDynArray& ATableauProfesseur, core::Cardinal ANumeroVille, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierPays(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroPays) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierPaysTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroPays, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierTelephoneFixe(core::Cardinal ANumeroProfesseur, const core::String& ATelephoneFixe) override {}
  void ModifierTelephonePortable(core::Cardinal ANumeroProfesseur, const core::String& ATelephonePortable) override {}
  void ModifierIndicatif(core::Cardinal ANumeroProfesseur, const core::String& AAIndicatif) override {}
  void ModifierEmail(core::Cardinal ANumeroProfesseur, const core::String& AEmail) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierEmailTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::String& AEmail, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierCivilite(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroCivilite) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierCiviliteTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroCivilite, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDiscipline(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroDiscipline) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDisciplineTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroDiscipline, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierTravailEnDemiJournee(core::Cardinal ANumeroProfesseur, bool ATravailEnDemiJournee) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierTravailEnDemiJourneeTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool ATravailEnDemiJournee, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierQuotiteAnnuelle(core::Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteAnnuelle) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierQuotiteAnnuelleTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::TypeDuree& AQuotiteAnnuelle, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierQuotiteService(core::Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteService) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierQuotiteServiceTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::TypeDuree& AQuotiteService, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierQuotiteServiceRendu(core::Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteServiceRendu) override {}
  void ModifierMaxHeuresParJour(core::Cardinal ANumeroProfesseur, core::Cardinal AMaxHeuresParJour) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxHeuresParJourTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AMaxHeuresParJour, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMaxHeuresMatin(core::Cardinal ANumeroProfesseur, core::Cardinal AMaxHeuresMatin) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxHeuresMatinTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AMaxHeuresMatin, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMaxHeuresApresMidi(core::Cardinal ANumeroProfesseur, core::Cardinal AMaxHeuresApresMidi) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxHeuresApresMidiTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AMaxHeuresApresMidi, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMaxHeuresServices(core::Cardinal ANumeroProfesseur, const core::TypeDuree& AMaxHeuresServices) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxHeuresServicesTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::TypeDuree& AMaxHeuresServices, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMaxMatinsTravailles(core::Cardinal ANumeroProfesseur, core::Cardinal AMaxMatinsTravailles) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxMatinsTravaillesTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AMaxMatinsTravailles, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMaxApresMidisTravailles(core::Cardinal ANumeroProfesseur, core::Cardinal AMaxApresMidisTravailles) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMaxApresMidisTravaillesTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AMaxApresMidisTravailles, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierJoursLibresGarantis(core::Cardinal ANumeroProfesseur, core::Cardinal AJoursLibresGarantis) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierJoursLibresGarantisTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AJoursLibresGarantis, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDemiJoursLibresGarantis(core::Cardinal ANumeroProfesseur, core::Cardinal ADemiJoursLibresGarantis) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDemiJoursLibresGarantisTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ADemiJoursLibresGarantis, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierStatut(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroStatut) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierStatutTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroStatut, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierRemplacantPotentiel(core::Cardinal ANumeroProfesseur, bool ARemplacantPotentiel) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierRemplacantPotentielTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool ARemplacantPotentiel, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierNombreHeuresP1(core::Cardinal ANumeroProfesseur, core::Cardinal ANombreHeuresP1) override {}
  void ModifierDateNaissance(core::Cardinal ANumeroProfesseur, core::TDateTime ADateNaissance) override {}
  void ModifierLieuNaissance(core::Cardinal ANumeroProfesseur, const core::String& ALieuNaissance) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierLieuNaissanceTableau(const core::TCardinalDynArray& ATableauProfesseur, const core::String& ALieuNaissance, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDiplome(core::Cardinal ANumeroProfesseur, const core::String& ADiplome) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDiplomeTableau(const core::TCardinalDynArray& ATableauProfesseur, const core::String& ADiplome, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierEtablissementVS(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroEtablissementVS) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierEtablissementVSTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroEtablissementVS, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierCommentaire(core::Cardinal ANumeroProfesseur, const core::String& ACommentaire) override {}
  void ModifierDateEntreeEchelon(core::Cardinal ANumeroProfesseur, core::TDateTime ADateEntreeEchelon) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateEntreeEchelonTableau(const core::TCardinalDynArray& ATableauProfesseur, core::TDateTime ADateEntreeEchelon, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierNoteInspection(core::Cardinal ANumeroProfesseur, double ANoteInspection) override {}
  void ModifierInspecteur(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroInspecteur) override {}
  void ModifierNumeroInsee(core::Cardinal ANumeroProfesseur, const core::String& AInsee) override {}
  void ModifierMatierePref(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroMatiere) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMatierePrefTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroMatiere, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierAccepteSMS(core::Cardinal ANumeroProfesseur, bool AAccepteSMS) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAccepteSMSTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool AAccepteSMS, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierJoursEcourtesMatin(core::Cardinal ANumeroProfesseur, core::Cardinal AJoursEcourtesMatin) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierJoursEcourtesMatinTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AJoursEcourtesMatin, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierHeuresEcourteesMatin(core::Cardinal ANumeroProfesseur, core::Cardinal AHeuresEcourteesMatin) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierHeuresEcourteesMatinTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AHeuresEcourteesMatin, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierJoursEcourtesApresMidi(core::Cardinal ANumeroProfesseur, core::Cardinal AJoursEcourtesApresMidi) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierJoursEcourtesApresMidiTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AJoursEcourtesApresMidi, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierHeuresEcourteesApresMidi(core::Cardinal ANumeroProfesseur, core::Cardinal AHeuresEcourteesApresMidi) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierHeuresEcourteesApresMidiTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AHeuresEcourteesApresMidi, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierJoursConcernesDemiPension(core::Cardinal ANumeroProfesseur, const TypeJoursSemaine& AJoursConcernesDemiPension) override {}
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(core::Cardinal ANumeroProfesseur, const TypeJoursSemaine& AJours, bool AAjout) override {}
  void ModifierAutorisation(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroAutorisation) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutorisationTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroAutorisationProfesseur, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void AffecterContraintesInitiales(core::Cardinal ANumeroProfesseur) override {}
  void ModifierLoginInternet(core::Cardinal ANumeroProfesseur, const core::String& ALogin) override {}
  void ModifierLoginInternetSelonMode(core::Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginInternetSelonModeTableau(const core::TCardinalDynArray& ATableauProfesseurs, TypeModeCalculLogin AModeLogin, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierMotDePasseInternet(core::Cardinal ANumeroProfesseur, const core::String& AMotDePasseInternet, bool AMasquerLeMot) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMotDePasseInternetTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::String& AMotDePasseInternet, bool AMasquerLeMot, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierAleatoirementMotDePasseInternet(core::Cardinal ANumeroProfesseur, bool AMasquerLeMot, core::Cardinal ATailleMotDePasse) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAleatoirementMotDePasseInternetTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool AMasquerLeMot, core::Cardinal ATailleMotDePasse, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierAuthentifiant(core::Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override {}
  void ModifierAuthentifiantENT(core::Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDate) override {}
  void ModifierAuthentifiantCAS(core::Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) override {}
  void ModifierAuthentifiantBrisquet(core::Cardinal ANumeroProfesseur, const TypeAuthentifiant& AAuthentifiantBrisquet, bool AActualiserDate) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierMotDePasseBrisquetTableau(const core::TCardinalDynArray& ATableauProfesseurs, const core::String& AMotDePasse, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierLoginENT(core::Cardinal ANumeroProfesseur, const core::String& ALogin) override {}
  void ModifierLoginENTSelonMode(core::Cardinal ANumeroProfesseur, TypeModeCalculLogin AModeLogin) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginENTSelonModeTableau(const core::TCardinalDynArray& ATableauProfesseurs, TypeModeCalculLogin AModeLogin, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginCAS(core::Cardinal ANumeroProfesseur, const core::String& ALoginCAS) override { return {}; }
  void AffecterAuthentifiantInitialDeGenre(core::Cardinal ANumeroProfesseur, TypeGenreAuthentifiant AGenreAuthentifiant) override {}
  void ModifierNomJeuneFille(core::Cardinal ANumeroProfesseur, const core::String& ANomJeuneFille) override {}
  void ModifierGrade(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroGrade) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierGradeTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroGrade, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierEchelonGrade(core::Cardinal ANumeroProfesseur, core::Cardinal AEchelonGrade) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierEchelonGradeTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal AEchelonGrade, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierModaliteAffectation(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroModaliteAffectation) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierModaliteAffectationTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroModaliteAffectation, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierModaliteService(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroModaliteService) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierModaliteServiceTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroModaliteService, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierFonctionProf(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroFonctionProf) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierFonctionProfTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroFonctionProf, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierNatureSupport(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroNatureSupport) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierNatureSupportTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroNatureSupport, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDisciplineRecrut(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroDisciplineRecrut) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDisciplineRecrutTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ANumeroDisciplineRecrut, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierSupport(core::Cardinal ANumeroProfesseur, TypeSupport ASupport) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierSupportTableau(const core::TCardinalDynArray& ATableauProfesseurs, TypeSupport ASupport, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDateGrade(core::Cardinal ANumeroProfesseur, core::TDateTime ADateGrade) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateGradeTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::TDateTime ADateGrade, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDateAffectation(core::Cardinal ANumeroProfesseur, core::TDateTime ADateAffectation) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateAffectationTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::TDateTime ADateAffectation, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDateInspection(core::Cardinal ANumeroProfesseur, core::TDateTime ADateInspection) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierDateInspectionTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::TDateTime ADateInspection, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierNumeroGeneration(core::Cardinal ANumeroProfesseur, core::Cardinal ANumeroGeneration) override {}
  void ModifierNUMEN(core::Cardinal ANumeroProfesseur, const core::String& ANUMEN) override {}
  void ModifierAutorisationConsultationCDT(core::Cardinal ANumeroProfesseur, bool AAutoriser) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutorisationConsultationCDTTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool AAutoriser, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierParametresInternet(core::Cardinal ANumeroProfesseur, const core::String& AParametresInternet) override {}
  void ModifierDateDerniereModificationMotDePasseInternet(core::Cardinal ANumeroProfesseur, core::TDateTime ADateDerniereModificationMotDePasse) override {}
  void ModifierDateDerniereConnexionInternet(core::Cardinal ANumeroProfesseur, core::TDateTime ADate) override {}
  void ModifierDateDerniereTentativeConnexionCompteAvecEchec(core::Cardinal ANumeroProfesseur, core::TDateTime ADateDerniereTentative) override {}
  void ModifierAccepteEmail(core::Cardinal ANumeroProfesseur, bool AAccepteEMail) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAccepteEmailTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool AAccepte, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierAccepteCourrier(core::Cardinal ANumeroProfesseur, bool AAccepteCourrier) override {}
  [[nodiscard]] core::TRef<core::IResultat> ModifierAccepteCourrierTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool AAccepte, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  void ModifierDestinataireInfosGenerales(core::Cardinal ANumeroProfesseur, bool ADestinataireInfosGenerales) override {}
  void ModifierDestinataireInfosParent(core::Cardinal ANumeroProfesseur, bool ADestinataireInfosParent) override {}
  [[nodiscard]] core::TRef<core::IResultat> ReInitialiserContraintesTableau(const core::TCardinalDynArray& ATableauProfesseurs, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierJoursConcernesDemiPensionTableau(const core::TCardinalDynArray& ATableauProfesseurs, const TypeJoursSemaine& AJoursConcernesDemiPension, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(const core::TCardinalDynArray& ATableauProfesseurs, const TypeJoursSemaine& AJours, bool AAjout, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> InitialiserMotDePasseBrisquetTableau(const core::TCardinalDynArray& ATableauProfesseurs) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> AffecterMotDePasseBrisquetAleatoireTableau(const core::TCardinalDynArray& ATableauProfesseurs, core::Cardinal ATailleMotDePasse, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> RemplirTableauSansPhoto(core::TCardinalDynArray& ATableauProfesseurs) override { return {}; }
  void Supprimer(core::Cardinal ANumeroProfesseur) override {}
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauProfesseurs, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTous(objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDestinataireInfosGeneralesTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool ADestinataireInfosGenerales, objectdb::TypeOptionOperationTableau AOption) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDestinataireInfosParentTableau(const core::TCardinalDynArray& ATableauProfesseurs, bool ADestinataireInfosParent, objectdb::TypeOptionOperationTableau AOption) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IServiceProfesseur>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};
#pragma GCC diagnostic pop

}  // namespace model::contracts
