#include "services/shared/RegistreServices.h"

#include "services/shared/DefinitionProxiesTables.h"

#include "services/shared/ImplServiceQdr_ActeMedical.h"
#include "services/shared/ImplServiceQdr_ActeurDossier.h"
#include "services/shared/ImplServiceQdr_AHE.h"
#include "services/shared/ImplServiceQdr_Alternance.h"
#include "services/shared/ImplServiceQdr_AlternanceGEP.h"
#include "services/shared/ImplServiceQdr_Authentifiant.h"
#include "services/shared/ImplServiceQdr_AutorisationPersonnel.h"
#include "services/shared/ImplServiceQdr_AutorisationProfesseur.h"
#include "services/shared/ImplServiceQdr_AvisOrientation.h"
#include "services/shared/ImplServiceQdr_Calendrier.h"
#include "services/shared/ImplServiceQdr_ClasseHistorique.h"
#include "services/shared/ImplServiceQdr_ClassePrev.h"
#include "services/shared/ImplServiceQdr_ConstanteGEP.h"
#include "services/shared/ImplServiceQdr_ControleDemiPension.h"
#include "services/shared/ImplServiceQdr_Coordonnees.h"
#include "services/shared/ImplServiceQdr_Discipline.h"
#include "services/shared/ImplServiceQdr_DomaineProfessionnel.h"
#include "services/shared/ImplServiceQdr_DossierMedical.h"
#include "services/shared/ImplServiceQdr_Etablissement.h"
#include "services/shared/ImplServiceQdr_EtablissementBase.h"
#include "services/shared/ImplServiceQdr_FonctionEntreprise.h"
#include "services/shared/ImplServiceQdr_Civilite.h"
#include "services/shared/ImplServiceQdr_Contrat.h"
#include "services/shared/ImplServiceQdr_Departement.h"
#include "services/shared/ImplServiceQdr_FonctionPersonnel.h"
#include "services/shared/ImplServiceQdr_FonctionProf.h"
#include "services/shared/ImplServiceQdr_GenreEtablissement.h"
#include "services/shared/ImplServiceQdr_Grade.h"
#include "services/shared/ImplServiceQdr_LienParente.h"
#include "services/shared/ImplServiceQdr_Pays.h"
#include "services/shared/ImplServiceQdr_DisciplineGEP.h"
#include "services/shared/ImplServiceQdr_DivisionGEP.h"
#include "services/shared/ImplServiceQdr_EleveHistorique.h"
#include "services/shared/ImplServiceQdr_EtiquetteCours.h"
#include "services/shared/ImplServiceQdr_ExamenScolaire.h"
#include "services/shared/ImplServiceQdr_GroupeGEP.h"
#include "services/shared/ImplServiceQdr_InfoMedicale.h"
#include "services/shared/ImplServiceQdr_InspecteurPedagogique.h"
#include "services/shared/ImplServiceQdr_InternetEnumere.h"
#include "services/shared/ImplServiceQdr_InternetEvenement.h"
#include "services/shared/ImplServiceQdr_InternetRepas.h"
#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"
#include "services/shared/ImplServiceQdr_LettreType.h"
#include "services/shared/ImplServiceQdr_LieuDossier.h"
#include "services/shared/ImplServiceQdr_MEF.h"
#include "services/shared/ImplServiceQdr_MEFGEP.h"
#include "services/shared/ImplServiceQdr_MEFStat4GEP.h"
#include "services/shared/ImplServiceQdr_MatiereGEP.h"
#include "services/shared/ImplServiceQdr_ModaliteAffectation.h"
#include "services/shared/ImplServiceQdr_ModaliteGEP.h"
#include "services/shared/ImplServiceQdr_ModaliteService.h"
#include "services/shared/ImplServiceQdr_MotifDeSortie.h"
#include "services/shared/ImplServiceQdr_NatureSupport.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"
#include "services/shared/ImplServiceQdr_ParametresContact.h"
#include "services/shared/ImplServiceQdr_ParametresGrille.h"
#include "services/shared/ImplServiceQdr_ParametresPrevisionnel.h"
#include "services/shared/ImplServiceQdr_ParametresRessources.h"
#include "services/shared/ImplServiceQdr_PeriodeCalendrier.h"
#include "services/shared/ImplServiceQdr_Ponderation.h"
#include "services/shared/ImplServiceQdr_Matiere.h"
#include "services/shared/ImplServiceQdr_MetaMatiere.h"
#include "services/shared/ImplServiceQdr_Niveau.h"
#include "services/shared/ImplServiceQdr_ObjetDossier.h"
#include "services/shared/ImplServiceQdr_Option.h"
#include "services/shared/ImplServiceQdr_Orientation.h"
#include "services/shared/ImplServiceQdr_Personnel.h"
#include "services/shared/ImplServiceQdr_Professeur.h"
#include "services/shared/ImplServiceQdr_ProfesseurGEP.h"
#include "services/shared/ImplServiceQdr_ProfesseurHistorique.h"
#include "services/shared/ImplServiceQdr_Profession.h"
#include "services/shared/ImplServiceQdr_Responsable.h"
#include "services/shared/ImplServiceQdr_Situation.h"
#include "services/shared/ImplServiceQdr_SMSEnvoye.h"
#include "services/shared/ImplServiceQdr_SMSType.h"
#include "services/shared/ImplServiceQdr_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/shared/ImplServiceQdr_RelationDossierInfoMedical.h"
#include "services/shared/ImplServiceQdr_RelationMatiereMatiereGEP.h"
#include "services/shared/ImplServiceQdr_RelationSalles.h"
#include "services/shared/ImplServiceQdr_Salle.h"
#include "services/shared/ImplServiceQdr_SalleGEP.h"
#include "services/shared/ImplServiceQdr_Sequence.h"
#include "services/shared/ImplServiceQdr_SequenceGrille.h"
#include "services/shared/ImplServiceQdr_Site.h"
#include "services/shared/ImplServiceQdr_StructureClassePrev.h"
#include "services/shared/ImplServiceQdr_SurMatiere.h"
#include "services/shared/ImplServiceQdr_TrajetSite.h"
#include "services/shared/ImplServiceQdr_Provenance.h"
#include "services/shared/ImplServiceQdr_RegimeEleve.h"
#include "services/shared/ImplServiceQdr_RegimeSortie.h"
#include "services/shared/ImplServiceQdr_Statut.h"
#include "services/shared/ImplServiceQdr_StatutEleve.h"
#include "services/shared/ImplServiceQdr_SujetDeStage.h"
#include "services/shared/ImplServiceQdr_Ville.h"
#include "services/shared/ImplServiceQdr_Zone.h"
#include "services/shared/ImplServiceQdr_StatsPageInternet.h"
#include "services/shared/ImplServiceQdr_Competence.h"
#include "services/shared/ImplServiceQdr_ElementPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_Palier.h"
#include "services/shared/ImplServiceQdr_PilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_RelationPalierPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_SousItem.h"

namespace services::shared {

void CreerServicesDuRegistre(std::span<const TEntreeRegistre> ATable, objectdb::TListeProxiesServicesInvocables& AListe,
                             objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase) {
  const TTablesParClassePartagees tables(ABaseXi);
  for (const TEntreeRegistre& e : ATable)
    if (e.Creer) e.Creer(&AListe, ABaseXi, ANetBase);
}

std::vector<String> ClassesDuRegistre(std::span<const TEntreeRegistre> ATable, bool ACrees) {
  std::vector<String> r;
  for (const TEntreeRegistre& e : ATable)
    if ((e.Creer != nullptr) == ACrees) r.emplace_back(e.Classe);
  return r;
}

String RapportRegistre(std::span<const TEntreeRegistre> ATable) {
  auto liste = [](const std::vector<String>& AClasses) {
    String r;
    for (const String& c : AClasses) r += (r.empty() ? u"" : u", ") + c;
    return r;
  };
  std::vector<String> enAttente;
  for (const TEntreeRegistre& e : ATable)
    if (!e.Creer) enAttente.emplace_back(e.Attente ? String(e.Classe) + u" (" + e.Attente + u")" : String(e.Classe));
  String r = u"créés : " + liste(ClassesDuRegistre(ATable, true)) + u"\nen attente : " + liste(enAttente);
  if (const std::vector<String> crochets = CrochetsVides(ATable); !crochets.empty())
    r += u"\ncrochets vides : " + liste(crochets);
  return r;
}


namespace {

// In the order of creation; an entry without creator is not built yet.
constexpr TEntreeRegistre kServicesLocauxQdr[] = {
    {u"TServiceParametresGrille", &Creer<TServiceParametresGrille>},
    {u"TServiceParametresAnnee", &Creer<TServiceParametresAnnee>},
    {u"TServiceParametresPrevisionnel", &Creer<TServiceParametresPrevisionnel>},
    {u"TServiceParametresContact", &Creer<TServiceParametresContact>},
    {u"TServiceParametresRessources", &Creer<TServiceParametresRessources>},
    {u"TServiceLettreEnvoyeeQdr", &Creer<TServiceLettreEnvoyeeQdr>},
    {u"TServiceLettreTypeQdr", &Creer<TServiceLettreTypeQdr>},
    {u"TServiceSMSEnvoyeQdr", &Creer<TServiceSMSEnvoyeQdr>},
    {u"TServiceSMSTypeQdr", &Creer<TServiceSMSTypeQdr>},
    {u"TServiceActeMedical", &Creer<TServiceActeMedical>},
    {u"TServiceActeurDossier", &Creer<TServiceActeurDossier>},
    {u"TServiceAHE", &Creer<TServiceAHE>},
    {u"TServiceAlternance", &Creer<TServiceAlternance>},
    {u"TServiceAlternanceGEP", &Creer<TServiceAlternanceGEP>},
    {u"TServiceAuthentifiant", &Creer<TServiceAuthentifiant>},
    {u"TServiceAutorisationPersonnel", &Creer<TServiceAutorisationPersonnel>},
    {u"TServiceAutorisationProfesseur", &Creer<TServiceAutorisationProfesseur>},
    {u"TServiceAvisOrientation", &Creer<TServiceAvisOrientation>},
    {u"TServiceCalendrier", &Creer<TServiceCalendrier>},
    {u"TServiceCivilite", &Creer<TServiceCivilite>},
    {u"TServiceClasseHistorique", &Creer<TServiceClasseHistorique>},
    {u"TServiceClassePrev", &Creer<TServiceClassePrev>},
    {u"TServiceCompetence", &Creer<TServiceCompetence>},
    {u"TServiceConstanteGEP", &Creer<TServiceConstanteGEP>},
    {u"TServiceContrat", &Creer<TServiceContrat>},
    {u"TServiceControleDemiPension", &Creer<TServiceControleDemiPension>},
    {u"TServiceCoordonnees", &Creer<TServiceCoordonnees>},
    {u"TServiceDepartement", &Creer<TServiceDepartement>},
    {u"TServiceDiscipline", &Creer<TServiceDiscipline>},
    {u"TServiceDisciplineGEP", &Creer<TServiceDisciplineGEP>},
    {u"TServiceDivisionGEP", &Creer<TServiceDivisionGEP>},
    {u"TServiceDomaineProfessionnel", &Creer<TServiceDomaineProfessionnel>},
    {u"TServiceDossierMedical", &Creer<TServiceDossierMedical>},
    {u"TServiceElementPilierDeCompetence", &Creer<TServiceElementPilierDeCompetence>},
    {u"TServiceEleveHistorique", &Creer<TServiceEleveHistorique>},
    {u"TServiceEtablissement", &Creer<TServiceEtablissement>},
    {u"TServiceEtablissementBase", &Creer<TServiceEtablissementBase>},
    {u"TServiceEtiquetteCours", &Creer<TServiceEtiquetteCours>},
    {u"TServiceExamenScolaire", &Creer<TServiceExamenScolaire>},
    {u"TServiceFonctionEntreprise", &Creer<TServiceFonctionEntreprise>},
    {u"TServiceFonctionPersonnel", &Creer<TServiceFonctionPersonnel>},
    {u"TServiceFonctionProf", &Creer<TServiceFonctionProf>},
    {u"TServiceGenreEtablissement", &Creer<TServiceGenreEtablissement>},
    {u"TServiceGrade", &Creer<TServiceGrade>},
    {u"TServiceGroupeGEP", &Creer<TServiceGroupeGEP>},
    {u"TServiceInfoMedicale", &Creer<TServiceInfoMedicale>},
    {u"TServiceInspecteurPedagogique", &Creer<TServiceInspecteurPedagogique>},
    {u"TServiceInternetAliment", &Creer<TServiceInternetAliment>},
    {u"TServiceInternetEnumere", &Creer<TServiceInternetEnumere>},
    {u"TServiceInternetEvenement", &Creer<TServiceInternetEvenement>},
    {u"TServiceInternetListeReponse", &Creer<TServiceInternetListeReponse>},
    {u"TServiceInternetRelationRepasAliment", &Creer<TServiceInternetRelationRepasAliment>},
    {u"TServiceInternetRepas", &Creer<TServiceInternetRepas>},
    {u"TServiceLienParente", &Creer<TServiceLienParente>},
    {u"TServiceLieuDossier", &Creer<TServiceLieuDossier>},
    {u"TServiceLV1", &Creer<TServiceLV1>},
    {u"TServiceMatiere", &Creer<TServiceMatiere>},
    {u"TServiceMatiereGEP", &Creer<TServiceMatiereGEP>},
    {u"TServiceMEF", &Creer<TServiceMEF>},
    {u"TServiceMEFGEP", &Creer<TServiceMEFGEP>},
    {u"TServiceMEFStat4GEP", &Creer<TServiceMEFStat4GEP>},
    {u"TServiceMetaMatiere", &Creer<TServiceMetaMatiere>},
    {u"TServiceModaliteAffectation", &Creer<TServiceModaliteAffectation>},
    {u"TServiceModaliteGEP", &Creer<TServiceModaliteGEP>},
    {u"TServiceModaliteService", &Creer<TServiceModaliteService>},
    {u"TServiceMotifDeSortie", &Creer<TServiceMotifDeSortie>},
    {u"TServiceNatureSupport", &Creer<TServiceNatureSupport>},
    {u"TServiceNiveau", &Creer<TServiceNiveau>},
    {u"TServiceObjetDossier", &Creer<TServiceObjetDossier>},
    {u"TServiceOption", &Creer<TServiceOption>},
    {u"TServiceOrientation", &Creer<TServiceOrientation>},
    {u"TServicePalier", &Creer<TServicePalier>},
    {u"TServicePays", &Creer<TServicePays>},
    {u"TServicePeriodeCalendrier", &Creer<TServicePeriodeCalendrier>},
    {u"TServicePersonnel", &Creer<TServicePersonnel>},
    {u"TServicePilierDeCompetence", &Creer<TServicePilierDeCompetence>},
    {u"TServicePonderation", &Creer<TServicePonderation>},
    {u"TServiceProfesseur", &Creer<TServiceProfesseur>},
    {u"TServiceProfesseurGEP", &Creer<TServiceProfesseurGEP>},
    {u"TServiceProfesseurHistorique", &Creer<TServiceProfesseurHistorique>},
    {u"TServiceProfession", &Creer<TServiceProfession>},
    {u"TServiceProvenance", &Creer<TServiceProvenance>},
    {u"TServiceRegimeEleve", &Creer<TServiceRegimeEleve>},
    {u"TServiceRegimeSortie", &Creer<TServiceRegimeSortie>},
    {u"TServiceRelationAlternancePeriodeCalendrierCalendrier",
     &Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>},
    {u"TServiceRelationDossierInfoMedical", &Creer<TServiceRelationDossierInfoMedical>},
    {u"TServiceRelationMatiereMatiereGEP", &Creer<TServiceRelationMatiereMatiereGEP>},
    {u"TServiceRelationPalierPilierDeCompetence", &Creer<TServiceRelationPalierPilierDeCompetence>},
    {u"TServiceRelationProfessionSituation", &Creer<TServiceRelationProfessionSituation>},
    {u"TServiceRelationSalles", &Creer<TServiceRelationSalles>},
    {u"TServiceResponsable", &Creer<TServiceResponsable>},
    {u"TServiceResponsableGEP", &Creer<TServiceResponsableGEP>},
    {u"TServiceSalle", &Creer<TServiceSalle>},
    {u"TServiceSalleGEP", &Creer<TServiceSalleGEP>},
    {u"TServiceSequence", &Creer<TServiceSequence>},
    {u"TServiceSequenceGrille", &Creer<TServiceSequenceGrille>},
    {u"TServiceSite", &Creer<TServiceSite>},
    {u"TServiceSituation", &Creer<TServiceSituation>},
    {u"TServiceSousItem", &Creer<TServiceSousItem>},
    {u"TServiceStatsPageInternet", &Creer<TServiceStatsPageInternet>},
    {u"TServiceStatut", &Creer<TServiceStatut>},
    {u"TServiceStatutEleve", &Creer<TServiceStatutEleve>},
    {u"TServiceStructureClassePrev", &Creer<TServiceStructureClassePrev>},
    {u"TServiceSujetDeStage", &Creer<TServiceSujetDeStage>},
    {u"TServiceSurMatiere", &Creer<TServiceSurMatiere>},
    {u"TServiceTrajetSite", &Creer<TServiceTrajetSite>},
    {u"TServiceVille", &Creer<TServiceVille>},
    {u"TServiceZone", &Creer<TServiceZone>},
};

}  // namespace

std::span<const TEntreeRegistre> ServicesLocauxQdr() { return kServicesLocauxQdr; }

}  // namespace services::shared
