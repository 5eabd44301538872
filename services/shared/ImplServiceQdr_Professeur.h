#pragma once
// The teachers' service: every write to the teacher table, and the rows a
// teacher owns (timetable constraints, contact row, up to four login
// records) created, changed and replaced with it. Logins and passwords are
// encoded here from clear text or taken as the hexadecimal text of their
// encoded bytes; none is ever returned, and a clear password is wiped once
// encoded. A login record the teacher stops naming goes in the same
// transaction when nothing else names it: left behind, it would keep a
// working login and password.
//
// The failed-login counters (entries 0 to 9 per day, 10 since the last
// password change) stop at 65535 rather than wrapping to 0.
#include <array>

#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/shared/ServiceMarvix.h"

namespace model::queries {
class TBaseXiVlq;
}  // namespace model::queries

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

// The counters after a failed login dated ADate, read at AMaintenant: the
// daily entries move by the whole days between the two (cleared from ten
// on), then entries 0 and 10 count one more, each stopping at 65535.
void CompterTentativeAvecEchec(std::array<core::Word, 11>& ACompteurs, core::TDateTime ADate,
                               core::TDateTime AMaintenant);
// The web settings with the date of the last connection in their first 19
// characters (padded with blanks) and the rest kept from the 20th on.
String ParametresAvecDateDeConnexion(const String& AParametres, core::TDateTime ADate);

// The history of a past-year teacher of the same name and first name (case
// and accents ignored) handed back to teacher ANumero, and that past-year
// teacher deleted; nothing when there is none or the base is no product
// base.
void RattacherHistoriqueProfesseur(TServiceMarvix& AService, Cardinal ANumero, const String& ANom,
                                   const String& APrenom);

class TServiceProfesseur : public TServiceMarvixDe<mc::IServiceProfesseur> {
 public:
  using TServiceMarvixDe<mc::IServiceProfesseur>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  void CreerAvecInfosCompletAvecAuthEtContraintesDef(const String& ANom, const String& APrenom, const String& AAbreviationNom, const String& AInfos, Cardinal ANombreDoccurences, Cardinal ANumeroCivilite, Cardinal ANumeroDiscipline, const String& ANumeroIndividu, Cardinal ANumeroStatut, const core::TypeDuree& AQuotiteAnnuelle, const core::TypeDuree& AQuotiteService, const core::TypeDuree& AQuotiteServiceRendu, const core::TypeDuree& AMaxHeuresServices, const core::TypeDuree& AOccupationPonderee, const core::TypeDuree& AAHE, const core::TypeDuree& ADecharge, const core::TypeDuree& ADureeRestante, bool AEstExtrait, bool ARemplacantPotentiel, Cardinal ANombreHeuresP1, Cardinal ADemiJourneesAbsence, core::TDateTime ADateNaissance, const String& ALieuNaissance, const String& ADiplome, Cardinal ANumeroEtablissementVS, const String& ACommentaire, const String& ANumeroInsee, core::TDateTime ADateEntreeEchelon, double ANoteInspection, Cardinal ANumeroInspecteur, Cardinal ANumeroMatierePref, Cardinal ANumeroAutorisation, Cardinal ANumeroCoordonnees, const String& ANomJeuneFille, Cardinal ANumeroGrade, Cardinal AEchelonGrade, Cardinal ANumeroModaliteAffectation, Cardinal ANumeroModaliteService, Cardinal ANumeroFonctionProf, Cardinal ANumeroNatureSupport, Cardinal ANumeroDisciplineRecrut, mc::TypeSupport ASupport, core::TDateTime ADateGrade, core::TDateTime ADateAffectation, core::TDateTime ADateInspection, Cardinal ANumeroGeneration, const String& ANUMEN, const String& AParametresInternet, bool AConsultationCDTAutorisee, const String& ACodeProfesseur, core::TDateTime ADateDerniereTentativeAuthentification, const std::array<core::Word,11>& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales, bool ADestinataireInfosParent, Cardinal& ANumeroCree) override;
  void Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) override;
  void ModifierSurModele(Cardinal ANumeroProfesseur, const mc::TypeProfesseur& AProfesseur, bool ATenterDeRestaurer) override;
  void ModifierSurModeleAvecCoordonneesEtAuthentifiant(Cardinal ANumeroProfesseur, const mc::TypeProfesseur& AProfesseur, const mc::TypeCoordonnees& ACoordonnees, const mc::TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override;
  void ModifierSurModeleAvecAuthentifiant(Cardinal ANumeroProfesseur, const mc::TypeProfesseur& AProfesseur, const mc::TypeAuthentifiant& AAuthentifiant, bool AActualiserDateAuthentifiant) override;
  void ModifierNom(Cardinal ANumeroProfesseur, const String& ANom) override;
  void ModifierPrenom(Cardinal ANumeroProfesseur, const String& APrenom) override;
  void ModifierAbreviationNom(Cardinal ANumeroProfesseur, const String& AAbreviationNom) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAbreviationNomTableau(const TNumeros& ATableauProfesseurs, const String& AAbreviationNom, TOption AOption) override;
  void ModifierInfos(Cardinal ANumeroProfesseur, const String& AInfos) override;
  [[nodiscard]] TRef<core::IResultat> ModifierInfosTableau(const TNumeros& ATableauProfesseurs, const String& AInfos, TOption AOption) override;
  void ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees, bool AAvecSuppression) override;
  void ModifierCoordonnees(Cardinal ANumeroProfesseur, const mc::TypeCoordonnees& ACoordonnees) override;
  void ModifierAdresse1(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse2(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse3(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierAdresse4(Cardinal ANumeroProfesseur, const String& AAdresse) override;
  void ModifierCodePostal(Cardinal ANumeroProfesseur, const String& ACodePostal) override;
  void ModifierVille(Cardinal ANumeroProfesseur, Cardinal ANumeroVille) override;
  [[nodiscard]] TRef<core::IResultat> ModifierVilleTableau(const TNumeros& ATableauProfesseur, Cardinal ANumeroVille, TOption AOption) override;
  void ModifierPays(Cardinal ANumeroProfesseur, Cardinal ANumeroPays) override;
  [[nodiscard]] TRef<core::IResultat> ModifierPaysTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroPays, TOption AOption) override;
  void ModifierTelephoneFixe(Cardinal ANumeroProfesseur, const String& ATelephoneFixe) override;
  void ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& ATelephonePortable) override;
  void ModifierIndicatif(Cardinal ANumeroProfesseur, const String& AAIndicatif) override;
  void ModifierEmail(Cardinal ANumeroProfesseur, const String& AEmail) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEmailTableau(const TNumeros& ATableauProfesseurs, const String& AEmail, TOption AOption) override;
  void ModifierCivilite(Cardinal ANumeroProfesseur, Cardinal ANumeroCivilite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCiviliteTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroCivilite, TOption AOption) override;
  void ModifierDiscipline(Cardinal ANumeroProfesseur, Cardinal ANumeroDiscipline) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroDiscipline, TOption AOption) override;
  void ModifierTravailEnDemiJournee(Cardinal ANumeroProfesseur, bool ATravailEnDemiJournee) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTravailEnDemiJourneeTableau(const TNumeros& ATableauProfesseurs, bool ATravailEnDemiJournee, TOption AOption) override;
  void ModifierQuotiteAnnuelle(Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteAnnuelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierQuotiteAnnuelleTableau(const TNumeros& ATableauProfesseurs, const core::TypeDuree& AQuotiteAnnuelle, TOption AOption) override;
  void ModifierQuotiteService(Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteService) override;
  [[nodiscard]] TRef<core::IResultat> ModifierQuotiteServiceTableau(const TNumeros& ATableauProfesseurs, const core::TypeDuree& AQuotiteService, TOption AOption) override;
  void ModifierQuotiteServiceRendu(Cardinal ANumeroProfesseur, const core::TypeDuree& AQuotiteServiceRendu) override;
  void ModifierMaxHeuresParJour(Cardinal ANumeroProfesseur, Cardinal AMaxHeuresParJour) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxHeuresParJourTableau(const TNumeros& ATableauProfesseurs, Cardinal AMaxHeuresParJour, TOption AOption) override;
  void ModifierMaxHeuresMatin(Cardinal ANumeroProfesseur, Cardinal AMaxHeuresMatin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxHeuresMatinTableau(const TNumeros& ATableauProfesseurs, Cardinal AMaxHeuresMatin, TOption AOption) override;
  void ModifierMaxHeuresApresMidi(Cardinal ANumeroProfesseur, Cardinal AMaxHeuresApresMidi) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxHeuresApresMidiTableau(const TNumeros& ATableauProfesseurs, Cardinal AMaxHeuresApresMidi, TOption AOption) override;
  void ModifierMaxHeuresServices(Cardinal ANumeroProfesseur, const core::TypeDuree& AMaxHeuresServices) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxHeuresServicesTableau(const TNumeros& ATableauProfesseurs, const core::TypeDuree& AMaxHeuresServices, TOption AOption) override;
  void ModifierMaxMatinsTravailles(Cardinal ANumeroProfesseur, Cardinal AMaxMatinsTravailles) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxMatinsTravaillesTableau(const TNumeros& ATableauProfesseurs, Cardinal AMaxMatinsTravailles, TOption AOption) override;
  void ModifierMaxApresMidisTravailles(Cardinal ANumeroProfesseur, Cardinal AMaxApresMidisTravailles) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMaxApresMidisTravaillesTableau(const TNumeros& ATableauProfesseurs, Cardinal AMaxApresMidisTravailles, TOption AOption) override;
  void ModifierJoursLibresGarantis(Cardinal ANumeroProfesseur, Cardinal AJoursLibresGarantis) override;
  [[nodiscard]] TRef<core::IResultat> ModifierJoursLibresGarantisTableau(const TNumeros& ATableauProfesseurs, Cardinal AJoursLibresGarantis, TOption AOption) override;
  void ModifierDemiJoursLibresGarantis(Cardinal ANumeroProfesseur, Cardinal ADemiJoursLibresGarantis) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDemiJoursLibresGarantisTableau(const TNumeros& ATableauProfesseurs, Cardinal ADemiJoursLibresGarantis, TOption AOption) override;
  void ModifierStatut(Cardinal ANumeroProfesseur, Cardinal ANumeroStatut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierStatutTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroStatut, TOption AOption) override;
  void ModifierRemplacantPotentiel(Cardinal ANumeroProfesseur, bool ARemplacantPotentiel) override;
  [[nodiscard]] TRef<core::IResultat> ModifierRemplacantPotentielTableau(const TNumeros& ATableauProfesseurs, bool ARemplacantPotentiel, TOption AOption) override;
  void ModifierNombreHeuresP1(Cardinal ANumeroProfesseur, Cardinal ANombreHeuresP1) override;
  void ModifierDateNaissance(Cardinal ANumeroProfesseur, core::TDateTime ADateNaissance) override;
  void ModifierLieuNaissance(Cardinal ANumeroProfesseur, const String& ALieuNaissance) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLieuNaissanceTableau(const TNumeros& ATableauProfesseur, const String& ALieuNaissance, TOption AOption) override;
  void ModifierDiplome(Cardinal ANumeroProfesseur, const String& ADiplome) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDiplomeTableau(const TNumeros& ATableauProfesseur, const String& ADiplome, TOption AOption) override;
  void ModifierEtablissementVS(Cardinal ANumeroProfesseur, Cardinal ANumeroEtablissementVS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEtablissementVSTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroEtablissementVS, TOption AOption) override;
  void ModifierCommentaire(Cardinal ANumeroProfesseur, const String& ACommentaire) override;
  void ModifierDateEntreeEchelon(Cardinal ANumeroProfesseur, core::TDateTime ADateEntreeEchelon) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateEntreeEchelonTableau(const TNumeros& ATableauProfesseur, core::TDateTime ADateEntreeEchelon, TOption AOption) override;
  void ModifierNoteInspection(Cardinal ANumeroProfesseur, double ANoteInspection) override;
  void ModifierInspecteur(Cardinal ANumeroProfesseur, Cardinal ANumeroInspecteur) override;
  void ModifierNumeroInsee(Cardinal ANumeroProfesseur, const String& AInsee) override;
  void ModifierMatierePref(Cardinal ANumeroProfesseur, Cardinal ANumeroMatiere) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMatierePrefTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroMatiere, TOption AOption) override;
  void ModifierAccepteSMS(Cardinal ANumeroProfesseur, bool AAccepteSMS) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAccepteSMSTableau(const TNumeros& ATableauProfesseurs, bool AAccepteSMS, TOption AOption) override;
  void ModifierJoursEcourtesMatin(Cardinal ANumeroProfesseur, Cardinal AJoursEcourtesMatin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierJoursEcourtesMatinTableau(const TNumeros& ATableauProfesseurs, Cardinal AJoursEcourtesMatin, TOption AOption) override;
  void ModifierHeuresEcourteesMatin(Cardinal ANumeroProfesseur, Cardinal AHeuresEcourteesMatin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierHeuresEcourteesMatinTableau(const TNumeros& ATableauProfesseurs, Cardinal AHeuresEcourteesMatin, TOption AOption) override;
  void ModifierJoursEcourtesApresMidi(Cardinal ANumeroProfesseur, Cardinal AJoursEcourtesApresMidi) override;
  [[nodiscard]] TRef<core::IResultat> ModifierJoursEcourtesApresMidiTableau(const TNumeros& ATableauProfesseurs, Cardinal AJoursEcourtesApresMidi, TOption AOption) override;
  void ModifierHeuresEcourteesApresMidi(Cardinal ANumeroProfesseur, Cardinal AHeuresEcourteesApresMidi) override;
  [[nodiscard]] TRef<core::IResultat> ModifierHeuresEcourteesApresMidiTableau(const TNumeros& ATableauProfesseurs, Cardinal AHeuresEcourteesApresMidi, TOption AOption) override;
  void ModifierJoursConcernesDemiPension(Cardinal ANumeroProfesseur, const mc::TypeJoursSemaine& AJoursConcernesDemiPension) override;
  void AjouterOuRetirerJoursDansJoursConcernesDemiPension(Cardinal ANumeroProfesseur, const mc::TypeJoursSemaine& AJours, bool AAjout) override;
  void ModifierAutorisation(Cardinal ANumeroProfesseur, Cardinal ANumeroAutorisation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutorisationTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroAutorisationProfesseur, TOption AOption) override;
  void AffecterContraintesInitiales(Cardinal ANumeroProfesseur) override;
  void ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginInternetSelonMode(Cardinal ANumeroProfesseur, mc::TypeModeCalculLogin AModeLogin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginInternetSelonModeTableau(const TNumeros& ATableauProfesseurs, mc::TypeModeCalculLogin AModeLogin, TOption AOption) override;
  void ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasseInternet, bool AMasquerLeMot) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMotDePasseInternetTableau(const TNumeros& ATableauProfesseurs, const String& AMotDePasseInternet, bool AMasquerLeMot, TOption AOption) override;
  void ModifierAleatoirementMotDePasseInternet(Cardinal ANumeroProfesseur, bool AMasquerLeMot, Cardinal ATailleMotDePasse) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAleatoirementMotDePasseInternetTableau(const TNumeros& ATableauProfesseurs, bool AMasquerLeMot, Cardinal ATailleMotDePasse, TOption AOption) override;
  void ModifierAuthentifiant(Cardinal ANumeroProfesseur, const mc::TypeAuthentifiant& AAuthentifiant, bool AActualiserDate) override;
  void ModifierAuthentifiantENT(Cardinal ANumeroProfesseur, const mc::TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDate) override;
  void ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur, const mc::TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) override;
  void ModifierAuthentifiantBrisquet(Cardinal ANumeroProfesseur, const mc::TypeAuthentifiant& AAuthentifiantBrisquet, bool AActualiserDate) override;
  void ModifierMotDePasseBrisquet(Cardinal ANumeroProfesseur, const String& AMotDePasse, bool AMasquerLeMot) override;
  [[nodiscard]] TRef<core::IResultat> ModifierMotDePasseBrisquetTableau(const TNumeros& ATableauProfesseurs, const String& AMotDePasse, TOption AOption) override;
  void ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALogin) override;
  void ModifierLoginENTSelonMode(Cardinal ANumeroProfesseur, mc::TypeModeCalculLogin AModeLogin) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginENTSelonModeTableau(const TNumeros& ATableauProfesseurs, mc::TypeModeCalculLogin AModeLogin, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALoginCAS) override;
  void AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur, mc::TypeGenreAuthentifiant AGenreAuthentifiant) override;
  void ModifierNomJeuneFille(Cardinal ANumeroProfesseur, const String& ANomJeuneFille) override;
  void ModifierGrade(Cardinal ANumeroProfesseur, Cardinal ANumeroGrade) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGradeTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroGrade, TOption AOption) override;
  void ModifierEchelonGrade(Cardinal ANumeroProfesseur, Cardinal AEchelonGrade) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEchelonGradeTableau(const TNumeros& ATableauProfesseurs, Cardinal AEchelonGrade, TOption AOption) override;
  void ModifierModaliteAffectation(Cardinal ANumeroProfesseur, Cardinal ANumeroModaliteAffectation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierModaliteAffectationTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroModaliteAffectation, TOption AOption) override;
  void ModifierModaliteService(Cardinal ANumeroProfesseur, Cardinal ANumeroModaliteService) override;
  [[nodiscard]] TRef<core::IResultat> ModifierModaliteServiceTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroModaliteService, TOption AOption) override;
  void ModifierFonctionProf(Cardinal ANumeroProfesseur, Cardinal ANumeroFonctionProf) override;
  [[nodiscard]] TRef<core::IResultat> ModifierFonctionProfTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroFonctionProf, TOption AOption) override;
  void ModifierNatureSupport(Cardinal ANumeroProfesseur, Cardinal ANumeroNatureSupport) override;
  [[nodiscard]] TRef<core::IResultat> ModifierNatureSupportTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroNatureSupport, TOption AOption) override;
  void ModifierDisciplineRecrut(Cardinal ANumeroProfesseur, Cardinal ANumeroDisciplineRecrut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineRecrutTableau(const TNumeros& ATableauProfesseurs, Cardinal ANumeroDisciplineRecrut, TOption AOption) override;
  void ModifierSupport(Cardinal ANumeroProfesseur, mc::TypeSupport ASupport) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSupportTableau(const TNumeros& ATableauProfesseurs, mc::TypeSupport ASupport, TOption AOption) override;
  void ModifierDateGrade(Cardinal ANumeroProfesseur, core::TDateTime ADateGrade) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateGradeTableau(const TNumeros& ATableauProfesseurs, core::TDateTime ADateGrade, TOption AOption) override;
  void ModifierDateAffectation(Cardinal ANumeroProfesseur, core::TDateTime ADateAffectation) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateAffectationTableau(const TNumeros& ATableauProfesseurs, core::TDateTime ADateAffectation, TOption AOption) override;
  void ModifierDateInspection(Cardinal ANumeroProfesseur, core::TDateTime ADateInspection) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateInspectionTableau(const TNumeros& ATableauProfesseurs, core::TDateTime ADateInspection, TOption AOption) override;
  void ModifierNumeroGeneration(Cardinal ANumeroProfesseur, Cardinal ANumeroGeneration) override;
  void ModifierNUMEN(Cardinal ANumeroProfesseur, const String& ANUMEN) override;
  void ModifierAutorisationConsultationCDT(Cardinal ANumeroProfesseur, bool AAutoriser) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAutorisationConsultationCDTTableau(const TNumeros& ATableauProfesseurs, bool AAutoriser, TOption AOption) override;
  void ModifierParametresInternet(Cardinal ANumeroProfesseur, const String& AParametresInternet) override;
  void ModifierDateDerniereModificationMotDePasseInternet(Cardinal ANumeroProfesseur, core::TDateTime ADateDerniereModificationMotDePasse) override;
  void ModifierDateDerniereConnexionInternet(Cardinal ANumeroProfesseur, core::TDateTime ADate) override;
  void ModifierDateDerniereTentativeConnexionCompteAvecEchec(Cardinal ANumeroProfesseur, core::TDateTime ADateDerniereTentative) override;
  void ModifierAccepteEmail(Cardinal ANumeroProfesseur, bool AAccepteEMail) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAccepteEmailTableau(const TNumeros& ATableauProfesseurs, bool AAccepte, TOption AOption) override;
  void ModifierAccepteCourrier(Cardinal ANumeroProfesseur, bool AAccepteCourrier) override;
  [[nodiscard]] TRef<core::IResultat> ModifierAccepteCourrierTableau(const TNumeros& ATableauProfesseurs, bool AAccepte, TOption AOption) override;
  void ModifierDestinataireInfosGenerales(Cardinal ANumeroProfesseur, bool ADestinataireInfosGenerales) override;
  void ModifierDestinataireInfosParent(Cardinal ANumeroProfesseur, bool ADestinataireInfosParent) override;
  [[nodiscard]] TRef<core::IResultat> ReInitialiserContraintesTableau(const TNumeros& ATableauProfesseurs, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierJoursConcernesDemiPensionTableau(const TNumeros& ATableauProfesseurs, const mc::TypeJoursSemaine& AJoursConcernesDemiPension, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(const TNumeros& ATableauProfesseurs, const mc::TypeJoursSemaine& AJours, bool AAjout, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> InitialiserMotDePasseBrisquetTableau(const TNumeros& ATableauProfesseurs) override;
  [[nodiscard]] TRef<core::IResultat> AffecterMotDePasseBrisquetAleatoireTableau(const TNumeros& ATableauProfesseurs, Cardinal ATailleMotDePasse, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> RemplirTableauSansPhoto(TNumeros& ATableauProfesseurs) override;
  void Supprimer(Cardinal ANumeroProfesseur) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const TNumeros& ATableauProfesseurs, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTous(TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireInfosGeneralesTableau(const TNumeros& ATableauProfesseurs, bool ADestinataireInfosGenerales, TOption AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDestinataireInfosParentTableau(const TNumeros& ATableauProfesseurs, bool ADestinataireInfosParent, TOption AOption) override;

 private:
  using TProf = model::shared::TypeProfesseur;
  using TGenre = model::shared::TypeGenreAuthentifiant;
  void AffecterAuthentifiantInitial(TProf& AProfesseur, TGenre AGenre);
  void CompleterAuthentifiantsInitiaux(TProf& AProfesseur);
  void SupprimerAuthentifiantsQuittes(const TProf& AAvant);
  void SupprimerDansLaBaseProduit(model::queries::TBaseXiVlq& ABase, Cardinal ANumero, const TProf& AProfesseur);
  void ModifierLoginCrypte(Cardinal ANumero, Cardinal TProf::*AChamp, const core::TypeLoginCrypte& ALogin);
  void ModifierMotDePasseCrypte(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse, bool AMasquer);
  void RemplacerAuthentifiant(Cardinal ANumero, Cardinal TProf::*AChamp, const mc::TypeAuthentifiant& A,
                              bool AActualiserDate, bool ARemettreCompteur);
  template <class F>
  void ModifierContact(Cardinal ANumero, F&& AChamp);
  void ModifierPortable(Cardinal ANumero, String model::shared::TypeTelephonePortable::*AMoitie, const String& AValeur);
  template <class F>
  void ModifierContrainte(Cardinal ANumero, F&& AChanger);
  template <class F>
  void ModifierDemiPension(Cardinal ANumero, F&& AChanger);
};

}  // namespace services::shared
