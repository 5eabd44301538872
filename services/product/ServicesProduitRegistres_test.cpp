// The registries that make the product services, and the proxies they list, on
// a whole product base.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/DictionnaireExtensions.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/shared/TableQdr_Departement.h"
#include "serverlink/InvocationService.h"
#include "serverlink/LienBouclage.h"
#include "serverlink/OrdreDeclencherException.h"
#include "serverlink/ProxiesBaseCliente.h"
#include "services/product/RegistresServicesVlq.h"
#include "services/product/ServiceCategorieCahierDeTexte.h"
#include "services/product/ServicePublicationSurInternet.h"
#include "services/product/ServiceRelationNiveauPeriodeNotation.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/ImplServiceQdr_ParametresAnnee.h"
#include "services/shared/Bouclage_test.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Discipline.h"
#include "services/shared/ImplServiceQdr_Etablissement.h"
#include "services/shared/ImplServiceQdr_InspecteurPedagogique.h"
#include "services/shared/ImplServiceQdr_Ville.h"

namespace services::product::essai {

// Stores what the registries' proxies name (companion file: each table
// instantiates the stored-table template).
void PersisterTablesRegistres(TCoteVlq& C);

namespace {

class Registres : public ::testing::Test {
 protected:
  Registres() {
    PersisterTablesRegistres(C);
  }
  TCoteVlq C;
};

TEST_F(Registres, TheProductRegistryBuildsTheLandedServicesInOrderAndReportsTheRest) {
  const std::vector<String> crees = shared::ClassesDuRegistre(ServicesLocauxVlq(), true);
  const std::vector<String> attente = shared::ClassesDuRegistre(ServicesLocauxVlq(), false);
  const std::vector<String> attendus = {
      // The parameter services, first in the registry.
      u"TServiceParametresConfiguration", u"TServiceParametresAbsence", u"TServiceParametresBrevet",
      u"TServiceParametresZkt", u"TServiceParametresExport", u"TServiceParametresNotation",
      u"TServiceParametresImpression", u"TServiceParametresPropriete", u"TServiceParametresIdentite",
      u"TServiceLibelleHeure", u"TServiceAbsenceEleve", u"TServiceAbsenceFormatGEP", u"TServiceAbsenceInternat",
      u"TServiceAbsenceRepas", u"TServiceAbsenceRessource", u"TServiceAnnulationCours", u"TServiceAppreciation",
      u"TServiceAppreciationAnnuelle", u"TServiceAppreciationGenerique", u"TServiceBasesProfesseurs", u"TServiceBulletin",
      u"TServiceCahierDeTexte", u"TServiceCategorieCahierDeTexte", u"TServiceClasse", u"TServiceCoefficientGeneral",
      u"TServiceCommentaireOrientation", u"TServiceCommunication", u"TServiceCorrespondance", u"TServiceCorrespondanceENT",
      u"TServiceCorrespondanceMetaMatiere", u"TServiceCours", u"TServiceDevoir", u"TServiceDispense",
      u"TServiceDocJointEtablissement", u"TServiceDocumentJoint", u"TServiceDossier", u"TServiceElementDossier",
      u"TServiceEleve", u"TServiceEntreprise", u"TServiceEvaluation", u"TServiceFamille",
      u"TServiceFamilleGenerique", u"TServiceFiliere", u"TServiceGroupe", u"TServiceHistorique",
      u"TServiceInformationBase", u"TServiceInfosBrevetEleve", u"TServiceInternetCategorie", u"TServiceInternetInfosDiverses",
      u"TServiceInternetRelationActualiteDocJointEtablissement", u"TServiceInternetRelationActualitePublic", u"TServiceInternetRelationEvenementDocJointEtablissement", u"TServiceInternetRelationEvenementPublic",
      u"TServiceInternetReponseQuest", u"TServiceJeuCoefficient", u"TServiceJourFerie", u"TServiceLieu",
      u"TServiceMaitreDeStage", u"TServiceMaquetteReleve", u"TServiceMedia", u"TServiceMention",
      u"TServiceModeleOrientation", u"TServiceModeleTravailAFaire", u"TServiceMotifAbsenceEleve", u"TServiceMotifAbsenceRessource",
      u"TServiceMotifRetard", u"TServiceNature", u"TServiceNaturePunition", u"TServiceNatureSanction",
      u"TServiceNoteDEleve", u"TServiceOffreDeStage", u"TServiceOrientationEleve", u"TServicePassageInfirmerie",
      u"TServicePeriodeNotation", u"TServiceProgrammationPunition", u"TServicePublicationSurInternet",
      u"TServicePunition", u"TServiceRelationClasseEleve",
      u"TServiceRelationClasseMEF", u"TServiceRelationClassePilierDeCompetence", u"TServiceRelationClasseSimulation", u"TServiceRelationCoursEtiquette",
      u"TServiceRelationCoursRessource", u"TServiceRelationCoursSubstitut", u"TServiceRelationDevoirService",
      u"TServiceRelationDocumentJointTAF",
      u"TServiceRelationEleveCompetence", u"TServiceRelationEleveElementPilier", u"TServiceRelationEleveJeuCoefficient",
      u"TServiceRelationElevePilierDeCompetence",
      u"TServiceRelationEleveResponsable",
      u"TServiceRelationEleveService", u"TServiceRelationEleveSousItem", u"TServiceRelationEtablissementLV1",
      u"TServiceRelationEvaluationEleve", u"TServiceRelationEvaluationSousItem",
      u"TServiceRelationExamenScolaireMetaMatiere", u"TServiceRelationFamille",
      u"TServiceRelationGroupeClasse", u"TServiceRelationGroupeEleve",
      u"TServiceRelationInspecteurDiscipline", u"TServiceRelationMatiereEleve", u"TServiceRelationMatiereMEF",
      u"TServiceRelationMetaMatiereEleve", u"TServiceRelationNiveauMetaMatiere",
      u"TServiceRelationNiveauPeriodeNotation", u"TServiceRelationOptionEtablissement",
      u"TServiceRelationOrientationEtablissement", u"TServiceRelationOrientationNiveau", u"TServiceRelationPeriodeNotationClasse",
      u"TServiceRelationPeriodeNotationEleve", u"TServiceRelationPeriodeNotationService",
      u"TServiceRelationProfMetaMatiere", u"TServiceRelationSessionDeStageClasse", u"TServiceRelationSpecialiteEtablissement", u"TServiceRelationSpecialiteOption",
      u"TServiceRelationStageMaitreDeStage", u"TServiceRelationStageProfesseur", u"TServiceRelationTravailAFaireEleve", u"TServiceReportPunition",
      u"TServiceRetard", u"TServiceSanction", u"TServiceSecteurDActivite", u"TServiceSequenceAbsence",
      u"TServiceService", u"TServiceSessionDeStage", u"TServiceSimulation", u"TServiceSousFamille",
      u"TServiceSousMatiere", u"TServiceSpecialite", u"TServiceStage", u"TServiceStatsUtilisateurInternet",
      u"TServiceSuiviAbsenceRetard", u"TServiceSuiviStage", u"TServiceSymptomeMedical", u"TServiceTelephoneEleve",
      u"TServiceTravailAFaire", u"TServiceTypeDeStage",
      u"TServicePhotos", u"TServiceMessagesALire",
      u"TServiceRozozUva", u"TServiceFichiersHebergement"};
  EXPECT_EQ(crees, attendus);
  EXPECT_EQ(crees.size() + attente.size(), 143u);
  EXPECT_EQ(attente.front(), u"TServiceImportBrisquet");
  EXPECT_EQ(attente.back(), u"TServiceImportBrisquet");
  const String rapport = shared::RapportRegistre(ServicesLocauxVlq());
  String creesTexte = u"créés : ";
  for (size_t i = 0; i < attendus.size(); ++i) creesTexte += (i ? u", " : u"") + attendus[i];
  EXPECT_EQ(rapport.substr(0, rapport.find(u'\n')), creesTexte);
  // The one waiting entry is named with what it waits for.
  ASSERT_EQ(attente.size(), 1u);
  const String enAttente = u"en attente : TServiceImportBrisquet (service non construit dans ce programme)";
  // Two of the teaching services' hand-overs, which nothing defines, are
  // the only hooks left empty.
  EXPECT_EQ(rapport.substr(rapport.find(u'\n') + 1),
            enAttente +
                u"\ncrochets vides : "
                u"TServiceService.AffecterCoefficientGeneralSelonChoixNotation, "
                u"TServiceService.ReexaminerServicePere");
  // The shared layer makes all of its 108.
  EXPECT_EQ(shared::ClassesDuRegistre(shared::ServicesLocauxQdr(), false), std::vector<String>{});

  // Building the product's local services installs the school-life rows the
  // year service moves.
  shared::InstallerLignesVieScolaireAnnee({});
  TProxiesServicesLocauxVlq registre(C.Base.get(), &C.Net);
  EXPECT_TRUE(shared::LignesVieScolaireAnneeInstallees());
  for (const core::TGUID& g :
       {model::contracts::IServiceCategorieCahierDeTexte::IID, model::contracts::IServicePublicationSurInternet::IID,
        model::contracts::IServiceMessagesALire::IID, model::contracts::IServiceRozozUva::IID,
        model::contracts::IServiceFichiersHebergement::IID, model::contracts::IServiceFichiersHebergementServeur::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceRelationNiveauPeriodeNotation::IID, model::contracts::IServiceMaquetteReleve::IID,
        model::contracts::IServiceHistorique::IID,
        model::contracts::IServiceInternetCategorie::IID, model::contracts::IServiceInternetCategorieServeur::IID,
        model::contracts::IServicePeriodeNotation::IID, model::contracts::IServiceRelationPeriodeNotationService::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  // The shared layer's built services publish to the web server too.
  for (const core::TGUID& g :
       {model::contracts::IServiceLV1::IID, model::contracts::IServiceMatiere::IID,
        model::contracts::IServiceNiveau::IID,
        model::contracts::IServiceOption::IID, model::contracts::IServicePonderation::IID,
        model::contracts::IServiceSurMatiere::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceEleve::IID, model::contracts::IServiceRelationClasseEleve::IID,
        model::contracts::IServiceRelationMatiereEleve::IID, model::contracts::IServiceRelationMetaMatiereEleve::IID,
        model::contracts::IServiceRelationEleveService::IID, model::contracts::IServiceRelationPeriodeNotationEleve::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceParametresAbsence::IID, model::contracts::IServiceLibelleHeure::IID,
        model::contracts::IServiceJourFerie::IID, model::contracts::IServiceBasesProfesseurs::IID,
        model::contracts::IServiceSousMatiere::IID, model::contracts::IServiceSymptomeMedical::IID,
        model::contracts::IServiceClasse::IID, model::contracts::IServiceGroupe::IID,
        model::contracts::IServiceRelationGroupeEleve::IID, model::contracts::IServiceRelationPeriodeNotationClasse::IID,
        model::contracts::IServiceRelationClasseMEF::IID, model::contracts::IServiceInformationBase::IID,
        model::contracts::IServiceCours::IID, model::contracts::IServiceAnnulationCours::IID,
        model::contracts::IServiceRelationCoursEtiquette::IID, model::contracts::IServiceRelationCoursRessource::IID,
        model::contracts::IServiceRelationCoursSubstitut::IID, model::contracts::IServiceService::IID,
        model::contracts::IServiceSimulation::IID, model::contracts::IServiceTravailAFaire::IID,
        model::contracts::IServiceRetard::IID, model::contracts::IServiceSuiviAbsenceRetard::IID,
        model::contracts::IServiceSequenceAbsence::IID, model::contracts::IServiceDossier::IID,
        model::contracts::IServiceElementDossier::IID, model::contracts::IServiceProgrammationPunition::IID,
        model::contracts::IServiceReportPunition::IID, model::contracts::IServiceSanction::IID,
        model::contracts::IServiceCommunication::IID, model::contracts::IServicePassageInfirmerie::IID,
        model::contracts::IServiceLieu::IID, model::contracts::IServiceMedia::IID,
        model::contracts::IServiceMotifAbsenceEleve::IID, model::contracts::IServiceMotifRetard::IID,
        model::contracts::IServiceMotifAbsenceRessource::IID, model::contracts::IServiceNaturePunition::IID,
        model::contracts::IServiceNatureSanction::IID, model::contracts::IServiceJeuCoefficient::IID,
        model::contracts::IServiceCoefficientGeneral::IID, model::contracts::IServiceRelationEleveJeuCoefficient::IID,
        model::contracts::IServiceCorrespondance::IID, model::contracts::IServiceCorrespondanceENT::IID,
        model::contracts::IServiceCorrespondanceMetaMatiere::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g :
       {model::contracts::IServiceBulletin::IID, model::contracts::IServiceMention::IID,
        model::contracts::IServiceAppreciation::IID, model::contracts::IServiceAppreciationAnnuelle::IID,
        model::contracts::IServiceAppreciationGenerique::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  // The diary's and the attached documents' services, the two downloads included.
  for (const core::TGUID& g :
       {model::contracts::IServiceCahierDeTexte::IID, model::contracts::IServiceModeleTravailAFaire::IID,
        model::contracts::IServiceRelationTravailAFaireEleve::IID, model::contracts::IServiceDocumentJoint::IID,
        model::contracts::IServiceDocumentJointServeur::IID, model::contracts::IServiceRelationDocumentJointTAF::IID,
        model::contracts::IServiceDocJointEtablissement::IID, model::contracts::IServiceDocJointEtablissementServeur::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  for (const core::TGUID& g : {model::contracts::IServiceDevoir::IID, model::contracts::IServiceNoteDEleve::IID,
                               model::contracts::IServiceRelationDevoirService::IID})
    EXPECT_TRUE(registre.ProxyRecense(g)) << g.EnTexte16().size();
  // The competence evaluations' and validations' services, each under its own contract.
  const std::vector<std::pair<core::TGUID, core::TGUID>> competences = {
      {model::contracts::IServiceEvaluation::IID, core::GuidDe("{7DCD553A-50F2-4783-AE5A-0A8BA0CC7B7A}")},
      {model::contracts::IServiceRelationEvaluationSousItem::IID, core::GuidDe("{78F46208-22FE-4B0D-8C23-C12A9EDA154C}")},
      {model::contracts::IServiceRelationEvaluationEleve::IID, core::GuidDe("{7C72B8D3-0597-4A80-9FF9-3D9C9763192A}")},
      {model::contracts::IServiceRelationElevePilierDeCompetence::IID, core::GuidDe("{1851F5E9-3102-4322-BED1-89C3B71EFADB}")},
      {model::contracts::IServiceRelationClassePilierDeCompetence::IID, core::GuidDe("{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}")},
      {model::contracts::IServiceRelationEleveCompetence::IID, core::GuidDe("{F6490704-911A-4759-8785-02A41875EBB1}")},
      {model::contracts::IServiceRelationEleveElementPilier::IID, core::GuidDe("{8D049E8D-1408-46D4-9AE5-B4E500A2BF31}")},
      {model::contracts::IServiceRelationEleveSousItem::IID, core::GuidDe("{3FB3E4B8-BF53-4E1E-BBB4-285CA2BA99D3}")}};
  for (const auto& c : competences) {
    EXPECT_EQ(c.first, c.second);
    EXPECT_TRUE(registre.ProxyRecense(c.second)) << c.second.EnTexte16().size();
  }
  // With the shared layer's (its reference lists, rooms, sites and calendars
  // included), the letter and SMS services', the parameter, holiday and small
  // reference services', the eighteen of the class structure, the five of the
  // lessons, the teaching services' and those of the simulations and homework;
  // then one each for the acts, medical files, medical items and their links,
  // file actors, places and objects (128 before them); then the lateness,
  // follow-up and absence-sequence services, each one contract of its own
  // (135 before them); then the half-board check and leaving-reason
  // services (138 before them); then the student-absence service and the
  // meal, boarding, teacher-absence, imported-absence and exemption
  // services, one contract each (140 before them); then the disciplinary
  // files' and their elements', the punishments', and the punishment
  // sessions', postponements' and sanctions' (146 before them); then the
  // family contacts' and the infirmary visits', the places' and the media's,
  // the reasons' and the kinds' (152 before them); then the coefficient
  // sets', general coefficients' and students' sets', the weightings', the
  // groupings', the three correspondence services, the five of the
  // report-card models, distinctions and appraisals and the brevet
  // information's (161 before them); then the assignments', the marks' and
  // the assignment links' (175 before them); then the three of the competence
  // evaluations and the five of the students' competence validations, and the
  // six of the competence framework; then the three guidance and exam
  // services of the shared base; then the six web publication services of
  // the shared base and the seven of the news items, their audiences,
  // documents and answers, and the usage statistics; then the three diary
  // services and the three document services with their two downloads; then
  // the twelve of the internships; then the nine of the students' guidance
  // and its reference frame (195 before them); then the hosted-files
  // service's two; then the shared base's nine reference lists and its
  // meta-subjects; then its professional fields', schools', base schools',
  // company functions', page statistics' and internship subjects'.
  EXPECT_EQ(registre.TableauProxies(8).size(), 255u);
}

// The department service the registry makes runs the places' step the
// product's registry installs: the places named by a department it deletes
// are kept, without department.
TEST_F(Registres, DeletingADepartmentNamedByTwoPlacesThroughTheRegistryKeepsThemWithout) {
  TProxiesServicesLocauxVlq registre(C.Base.get(), &C.Net);
  C.Base->SetListeProxies(&registre);
  const core::Cardinal rhone =
      model::queries::essai::Ligne(C.Base->XiDepartement(), [](model::shared::TypeDepartement& d) { d.Code = u"069"; });
  const auto lieu = [&](const char16_t* ALibelle) {
    return model::queries::essai::Ligne(C.Base->XiLieu(), [&](model::schoollife::TypeLieu& l) {
      l.Libelle = ALibelle;
      l.NumeroDepartement = rhone;
    });
  };
  const core::Cardinal lyon = lieu(u"Lyon"), bron = lieu(u"Bron");
  const auto r = model::contracts::Acceder<model::contracts::IServiceDepartement>(registre)->Supprimer(rhone);
  EXPECT_FALSE(r && r->GetEstUneErreur());
  EXPECT_FALSE(C.Base->XiDepartement()->Existe(rhone));
  ASSERT_TRUE(C.Base->XiLieu()->Existe(lyon));
  ASSERT_TRUE(C.Base->XiLieu()->Existe(bron));
  EXPECT_EQ(C.Base->XiLieu()->Get(lyon).NumeroDepartement, 0u);
  EXPECT_EQ(C.Base->XiLieu()->Get(bron).NumeroDepartement, 0u);
  C.Base->SetListeProxies(nullptr);
  registre.Vider();
}

// A client's own four: the database server's proxies of their contracts,
// already listed, stay; each service adds its local-only interface.
TEST_F(Registres, TheClientsLocalListMakesItsFourServicesBesideTheServersProxies) {
  const String rapport = shared::RapportRegistre(ServicesLocauxClientVlq());
  EXPECT_EQ(rapport.substr(0, rapport.find(u'\n')),
            u"créés : TServiceEtablissement, TServiceDiscipline, TServiceInspecteurPedagogique, TServiceVille");
  EXPECT_TRUE(shared::ClassesDuRegistre(ServicesLocauxClientVlq(), false).empty());
  namespace mc = model::contracts;
  const core::TGUID distants[] = {mc::IServiceEtablissement::IID, mc::IServiceDiscipline::IID,
                                  mc::IServiceInspecteurPedagogique::IID, mc::IServiceVille::IID};
  const core::TGUID locaux[] = {shared::IServiceEtablissementLocal::IID, shared::IServiceDisciplineLocal::IID,
                                shared::IServiceInspecteurPedagogiqueLocal::IID, shared::IServiceVilleLocal::IID};
  {
    objectdb::TListeProxiesServicesInvocables vide{false};
    shared::CreerServicesDuRegistre(ServicesLocauxClientVlq(), vide, C.Base.get(), &C.Net);
    for (const core::TGUID& g : distants) EXPECT_TRUE(vide.ProxyRecense(g)) << g.EnTexte16().size();
    for (const core::TGUID& g : locaux) EXPECT_TRUE(vide.ProxyRecense(g)) << g.EnTexte16().size();
    vide.Vider();
  }
  objectdb::TListeProxiesServicesInvocables client{false};
  shared::essai::TFauxServices faux{client};
  faux.Recenser<mc::IServiceEtablissement>();
  faux.Recenser<mc::IServiceDiscipline>();
  faux.Recenser<mc::IServiceInspecteurPedagogique>();
  faux.Recenser<mc::IServiceVille>();
  std::vector<objectdb::IProxyServiceInvocable*> avant;
  for (const core::TGUID& g : distants) avant.push_back(client.GetProxy(g).Get());
  shared::CreerServicesDuRegistre(ServicesLocauxClientVlq(), client, C.Base.get(), &C.Net);
  for (size_t i = 0; i < std::size(distants); ++i) EXPECT_EQ(client.GetProxy(distants[i]).Get(), avant[i]);
  for (const core::TGUID& g : locaux) {
    ASSERT_TRUE(client.ProxyRecense(g));
    EXPECT_EQ(client.GetProxy(g)->GetVisibilite(), shared::kVisibiliteLocale);
  }
  for (const core::TGUID& g : locaux) client.SetProxy(g, {});
}

TEST_F(Registres, TheWebServerAloneRunsTheExternalFilesServiceAndOnlyLocally) {
  EXPECT_EQ(shared::ClassesDuRegistre(ServicesLocauxServeurHttpVlq(), true),
            std::vector<String>{u"TServiceFichierExterneVlq"});
  EXPECT_EQ(shared::ClassesDuRegistre(ServicesLocauxClientVlq(), true).size() +
                shared::ClassesDuRegistre(ServicesLocauxClientVlq(), false).size(),
            4u);
  objectdb::TListeProxiesServicesInvocables client{false}, serveurHttp{false};
  shared::CreerServicesDuRegistre(ServicesLocauxClientVlq(), client, C.Base.get(), &C.Net);
  EXPECT_FALSE(client.ProxyRecense(model::contracts::IServiceFichierExterne::IID));
  shared::CreerServicesDuRegistre(ServicesLocauxServeurHttpVlq(), serveurHttp, C.Base.get(), &C.Net);
  ASSERT_TRUE(serveurHttp.ProxyRecense(model::contracts::IServiceFichierExterne::IID));
  auto proxy = serveurHttp.GetProxy(model::contracts::IServiceFichierExterne::IID);
  EXPECT_EQ(proxy->GetVisibilite(), shared::kVisibiliteLocale);
  EXPECT_TRUE(model::contracts::Acceder<model::contracts::IServiceFichierExterne>(serveurHttp));
  // An order that asks for it from afar is refused before anything runs.
  core::TMemoryStream donnees;
  EXPECT_THROW(proxy->InvoquerLocalement(0, nullptr, donnees), shared::EInvocationDistanteRefusee);
  client.Vider();
  serveurHttp.Vider();
}

}  // namespace
}  // namespace services::product::essai
