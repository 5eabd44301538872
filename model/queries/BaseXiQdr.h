#pragma once
// TBaseXiQdr: the shared layer of the in-memory school base. It creates,
// wires and owns (through the lists of TBaseXi) the 5 parameter sets, the
// 106 shared tables, the genre entries of the message recipients and the 25
// shared query objects; each object is handed to TBaseXi before the next is
// created, and each is published by a read-only property. The creation
// order and constructor arguments are the contract the rest of the system
// is written against: a table only ever receives objects created before it.
//
// The concrete base calls Construire() once constructed (see TBaseXi);
// TBaseXiQdr::Creer does both for a shared base alone. A derived base runs
// each step of this class first.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/queries/TablesQdrDeclarees.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

namespace sh = model::shared;

// Sees every object the assembly creates, in creation order, with the
// addresses of the objects it was given (nullptr for a value that is not
// an object): how the tests check the wiring. None by default.
using TObservateurAssemblage = std::function<void(const void* AObjet, const std::vector<const void*>& AArguments)>;
class TContexteAssemblage {
 public:
  static TObservateurAssemblage& Observateur();
};

class TBaseXiQdr : public objectdb::TBaseXi {
 public:
  static std::unique_ptr<TBaseXiQdr> Creer(core::Cardinal ARangBase);

  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;

 private:
  // InstancierTables in parts, each in its own file (BaseXiQdr_TablesK.cpp),
  // so that they compile in parallel.
  void InstancierTablesTranche1();
  void InstancierTablesTranche2();

 public:
  model::params::TParametresGrille* ParametresGrille() const { return FParametresGrille; }
  model::params::TParametresAnnee* ParametresAnnee() const { return FParametresAnnee; }
  model::params::TParametresPrevisionnel* ParametresPrevisionnel() const { return FParametresPrevisionnel; }
  model::params::TParametresContact* ParametresContact() const { return FParametresContact; }
  model::params::TParametresRessources* ParametresRessources() const { return FParametresRessources; }
  sh::TXiFichierExterne* XiFichierExterne() const { return FFichierExterne; }
  sh::TXiAHE* XiAHE() const { return FAHE; }
  sh::TXiAlternance* XiAlternance() const { return FAlternance; }
  sh::TXiCalendrier* XiCalendrier() const { return FCalendrier; }
  sh::TXiPeriodeCalendrier* XiPeriodeCalendrier() const { return FPeriodeCalendrier; }
  sh::TXiRelationAlternancePeriodeCalendrierCalendrier* XiRelationAlternancePeriodeCalendrierCalendrier() const {
    return FRelationAlternancePeriodeCalendrierCalendrier;
  }
  sh::TXiAlternanceGEP* XiAlternanceGEP() const { return FAlternanceGEP; }
  sh::TXiConstanteGEP* XiConstanteGEP() const { return FConstanteGEP; }
  sh::TXiDisciplineGEP* XiDisciplineGEP() const { return FDisciplineGEP; }
  sh::TXiFonctionProf* XiFonctionProf() const { return FFonctionProf; }
  sh::TXiActeMedical* XiActeMedical() const { return FActeMedical; }
  sh::TXiAvisOrientation* XiAvisOrientation() const { return FAvisOrientation; }
  sh::TXiControleDemiPension* XiControleDemiPension() const { return FControleDemiPension; }
  sh::TXiEtiquetteCours* XiEtiquetteCours() const { return FEtiquetteCours; }
  sh::TXiDomaineProfessionnel* XiDomaineProfessionnel() const { return FDomaineProfessionnel; }
  sh::TXiInternetAliment* XiInternetAliment() const { return FInternetAliment; }
  sh::TXiInternetEnumere* XiInternetEnumere() const { return FInternetEnumere; }
  sh::TXiInternetRepas* XiInternetRepas() const { return FInternetRepas; }
  sh::TXiInternetRelationRepasAliment* XiInternetRelationRepasAliment() const { return FInternetRelationRepasAliment; }
  sh::TXiInternetEvenement* XiInternetEvenement() const { return FInternetEvenement; }
  sh::TXiInternetListeReponse* XiInternetListeReponse() const { return FInternetListeReponse; }
  sh::TXiOption* XiOption() const { return FOption; }
  sh::TXiOrientation* XiOrientation() const { return FOrientation; }
  sh::TXiLV1* XiLV1() const { return FLV1; }
  sh::TXiPalier* XiPalier() const { return FPalier; }
  sh::TXiPilierDeCompetence* XiPilierDeCompetence() const { return FPilierDeCompetence; }
  sh::TXiSequence* XiSequence() const { return FSequence; }
  sh::TXiSequenceGrille* XiSequenceGrille() const { return FSequenceGrille; }
  sh::TXiStatsPageInternet* XiStatsPageInternet() const { return FStatsPageInternet; }
  sh::TXiSujetDeStage* XiSujetDeStage() const { return FSujetDeStage; }
  sh::TXiSurMatiere* XiSurMatiere() const { return FSurMatiere; }
  sh::TXiPays* XiPays() const { return FPays; }
  sh::TXiDepartement* XiDepartement() const { return FDepartement; }
  sh::TXiVille* XiVille() const { return FVille; }
  sh::TXiDossierMedical* XiDossierMedical() const { return FDossierMedical; }
  sh::TXiElementPilierDeCompetence* XiElementPilierDeCompetence() const { return FElementPilierDeCompetence; }
  sh::TXiMEFStat4GEP* XiMEFStat4GEP() const { return FMEFStat4GEP; }
  sh::TXiMEFGEP* XiMEFGEP() const { return FMEFGEP; }
  sh::TXiSalleGEP* XiSalleGEP() const { return FSalleGEP; }
  sh::TXiModaliteGEP* XiModaliteGEP() const { return FModaliteGEP; }
  sh::TXiInfoMedicale* XiInfoMedicale() const { return FInfoMedicale; }
  sh::TXiRelationDossierInfoMedical* XiRelationDossierInfoMedical() const { return FRelationDossierInfoMedical; }
  sh::TXiActeurDossier* XiActeurDossier() const { return FActeurDossier; }
  sh::TXiLieuDossier* XiLieuDossier() const { return FLieuDossier; }
  sh::TXiObjetDossier* XiObjetDossier() const { return FObjetDossier; }
  sh::TXiCivilite* XiCivilite() const { return FCivilite; }
  sh::TXiCoordonnees* XiCoordonnees() const { return FCoordonnees; }
  sh::TXiProfession* XiProfession() const { return FProfession; }
  sh::TXiSite* XiSite() const { return FSite; }
  sh::TXiTrajetSite* XiTrajetSite() const { return FTrajetSite; }
  sh::TXiAuthentifiant* XiAuthentifiant() const { return FAuthentifiant; }
  sh::TXiSalle* XiSalle() const { return FSalle; }
  sh::TXiRelationSalles* XiRelationSalles() const { return FRelationSalles; }
  sh::TXiSituation* XiSituation() const { return FSituation; }
  sh::TXiRegimeSortie* XiRegimeSortie() const { return FRegimeSortie; }
  sh::TXiMotifDeSortie* XiMotifDeSortie() const { return FMotifDeSortie; }
  sh::TXiRegimeEleve* XiRegimeEleve() const { return FRegimeEleve; }
  sh::TXiRelationProfessionSituation* XiRelationProfessionSituation() const { return FRelationProfessionSituation; }
  sh::TXiContraintesClasse* XiContraintesClasse() const { return FContraintesClasse; }
  sh::TXiContrat* XiContrat() const { return FContrat; }
  sh::TXiExamenScolaire* XiExamenScolaire() const { return FExamenScolaire; }
  sh::TXiProvenance* XiProvenance() const { return FProvenance; }
  sh::TXiZone* XiZone() const { return FZone; }
  sh::TXiStatutEleve* XiStatutEleve() const { return FStatutEleve; }
  sh::TXiGenreEtablissement* XiGenreEtablissement() const { return FGenreEtablissement; }
  sh::TXiEtablissement* XiEtablissement() const { return FEtablissement; }
  sh::TXiEtablissementBase* XiEtablissementBase() const { return FEtablissementBase; }
  sh::TXiDiscipline* XiDiscipline() const { return FDiscipline; }
  sh::TXiFonctionEntreprise* XiFonctionEntreprise() const { return FFonctionEntreprise; }
  sh::TXiFonctionPersonnel* XiFonctionPersonnel() const { return FFonctionPersonnel; }
  sh::TXiStructureClassePrev* XiStructureClassePrev() const { return FStructureClassePrev; }
  sh::TXiNiveau* XiNiveau() const { return FNiveau; }
  sh::TXiResponsable* XiResponsable() const { return FResponsable; }
  sh::TXiResponsableGEP* XiResponsableGEP() const { return FResponsableGEP; }
  sh::TXiClassePrev* XiClassePrev() const { return FClassePrev; }
  sh::TXiContraintesProfesseur* XiContraintesProfesseur() const { return FContraintesProfesseur; }
  sh::TXiLettreTypeQDR* XiLettreType() const { return FLettreType; }
  sh::TXiLettreEnvoyeeQDR* XiLettreEnvoyee() const { return FLettreEnvoyee; }
  sh::TXiSMSTypeQDR* XiSMSType() const { return FSMSType; }
  sh::TXiSMSEnvoyeQDR* XiSMSEnvoye() const { return FSMSEnvoye; }
  sh::TXiGroupeGEP* XiGroupeGEP() const { return FGroupeGEP; }
  sh::TXiProfesseurGEP* XiProfesseurGEP() const { return FProfesseurGEP; }
  sh::TXiProfesseurHistorique* XiProfesseurHistorique() const { return FProfesseurHistorique; }
  sh::TXiClasseHistorique* XiClasseHistorique() const { return FClasseHistorique; }
  sh::TXiInspecteurPedagogique* XiInspecteurPedagogique() const { return FInspecteurPedagogique; }
  sh::TXiCompetence* XiCompetence() const { return FCompetence; }
  sh::TXiEleveHistorique* XiEleveHistorique() const { return FEleveHistorique; }
  sh::TXiRelationPalierPilierDeCompetence* XiRelationPalierPilierDeCompetence() const {
    return FRelationPalierPilierDeCompetence;
  }
  sh::TXiSousItem* XiSousItem() const { return FSousItem; }
  sh::TXiMatiereGEP* XiMatiereGEP() const { return FMatiereGEP; }
  sh::TXiDivisionGEP* XiDivisionGEP() const { return FDivisionGEP; }
  sh::TXiGrade* XiGrade() const { return FGrade; }
  sh::TXiStatut* XiStatut() const { return FStatut; }
  sh::TXiModaliteAffectation* XiModaliteAffectation() const { return FModaliteAffectation; }
  sh::TXiMetaMatiere* XiMetaMatiere() const { return FMetaMatiere; }
  sh::TXiAutorisationProfesseur* XiAutorisationProfesseur() const { return FAutorisationProfesseur; }
  sh::TXiModaliteService* XiModaliteService() const { return FModaliteService; }
  sh::TXiNatureSupport* XiNatureSupport() const { return FNatureSupport; }
  sh::TXiMatiere* XiMatiere() const { return FMatiere; }
  sh::TXiRelationMatiereMatiereGEP* XiRelationMatiereMatiereGEP() const { return FRelationMatiereMatiereGEP; }
  sh::TXiLienParente* XiLienParente() const { return FLienParente; }
  sh::TXiAutorisationPersonnel* XiAutorisationPersonnel() const { return FAutorisationPersonnel; }
  sh::TXiPersonnel* XiPersonnel() const { return FPersonnel; }
  sh::TXiProfesseur* XiProfesseur() const { return FProfesseur; }
  sh::TXiPonderation* XiPonderation() const { return FPonderation; }
  sh::TXiMEF* XiMEF() const { return FMEF; }
  TRequetesCoordonnees* RequetesCoordonnees() const { return FRequetesCoordonnees; }
  TRequetesEtablissement* RequetesEtablissement() const { return FRequetesEtablissement; }
  TRequetesAuthentifiant* RequetesAuthentifiant() const { return FRequetesAuthentifiant; }
  TRequetesPersonne* RequetesPersonne() const { return FRequetesPersonne; }
  TRequetesSconet* RequetesSconet() const { return FRequetesSconet; }
  TRequetesEtablissementBase* RequetesEtablissementBase() const { return FRequetesEtablissementBase; }
  TRequetesSousItem* RequetessousItem() const { return FRequetessousItem; }
  TRequetesMessageCP* RequetesMessage() const { return FRequetesMessage; }
  TRequetesVisuAuthentifiants* RequetesVisuAuthentifiants() const { return FRequetesVisuAuthentifiants; }
  TRequetesVisuEtablissement* RequetesVisuEtablissement() const { return FRequetesVisuEtablissement; }
  TRequetesVisuEtablissementBase* RequetesVisuEtablissementBase() const { return FRequetesVisuEtablissementBase; }
  TRequetesVisuCivilite* RequetesVisuCivilite() const { return FRequetesVisuCivilite; }
  TRequetesVisuInspecteurPedagogique* RequetesVisuInspecteurPedagogique() const {
    return FRequetesVisuInspecteurPedagogique;
  }
  TRequetesVisuDepartement* RequetesVisuDepartement() const { return FRequetesVisuDepartement; }
  TRequetesVisuProfession* RequetesVisuProfession() const { return FRequetesVisuProfession; }
  TRequetesVisuSituation* RequetesVisuSituation() const { return FRequetesVisuSituation; }
  TRequetesVisuLienParente* RequetesVisuLienParente() const { return FRequetesVisuLienParente; }
  TRequetesVisuPays* RequetesVisuPays() const { return FRequetesVisuPays; }
  TRequetesVisuVille* RequetesVisuVille() const { return FRequetesVisuVille; }
  TRequetesVisuCoordonnees* RequetesVisuCoordonnees() const { return FRequetesVisuCoordonnees; }
  TRequetesVisuResponsable* RequetesVisuResponsable() const { return FRequetesVisuResponsable; }
  TRequetesVisuPersonnel* RequetesVisuPersonnel() const { return FRequetesVisuPersonnel; }
  TRequetesVisuProfils* RequetesVisuProfils() const { return FRequetesVisuProfils; }
  TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
  TRequetesVisuDomaineProfessionnel* RequetesVisuDomaineProfessionnel() const {
    return FRequetesVisuDomaineProfessionnel;
  }

 protected:
  explicit TBaseXiQdr(core::Cardinal ARangBase) : TBaseXi(ARangBase) {}

  // Each creates the object with its arguments, shows it to the observer
  // and hands it to its owner.
  template <class T, class... A>
  T* CreerParametres(A&&... AArguments) {
    std::unique_ptr<T> p = core::Creer<T>(AArguments...);
    T* r = p.get();
    Observer(r, AArguments...);
    RecevoirParametres(std::move(p));
    return r;
  }
  template <class T, class... A>
  T* CreerTable(A&&... AArguments) {
    auto t = std::make_unique<T>(AArguments...);
    T* r = t.get();
    Observer(r, AArguments...);
    RecevoirTable(std::move(t));
    return r;
  }
  template <class T, class... A>
  T* CreerRequete(A&&... AArguments) {
    std::unique_ptr<T> q = core::Creer<T>(AArguments...);
    T* r = q.get();
    Observer(r, AArguments...);
    RecevoirRequete(std::move(q));
    return r;
  }

  // The owner of the created objects: TBaseXi, whose lists keep them from
  // then on. The benchmark that weighs the same objects without the base
  // keeps them in plain vectors, so that both run this one assembly.
  virtual void RecevoirParametres(std::unique_ptr<objectdb::TParametresBase, core::TLibereur> AParametres) {
    AjouterParametresBase(std::move(AParametres));
  }
  virtual void RecevoirTable(std::unique_ptr<objectdb::TXiClientServeur_> ATable) { AjouterTable(std::move(ATable)); }
  virtual void RecevoirRequete(std::unique_ptr<objectdb::TRequetesXi, core::TLibereur> ARequete) {
    AjouterRequete(std::move(ARequete));
  }
  // The tables the owner holds, in creation order.
  virtual std::vector<objectdb::TXi*> TablesRecues() const { return Tables(); }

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

 private:
  template <class T>
  static const void* Adresse(T* AObjet) {
    return AObjet;
  }
  // An object given by reference is that object; a plain value is none.
  template <class T>
  static const void* Adresse(const T& AValeur) {
    if constexpr (std::is_base_of_v<core::TObject, T>)
      return &AValeur;
    else
      return nullptr;
  }
  template <class... A>
  static void Observer(const void* AObjet, const A&... AArguments) {
    if (const TObservateurAssemblage& o = TContexteAssemblage::Observateur()) o(AObjet, {Adresse(AArguments)...});
  }
};

}  // namespace model::queries
