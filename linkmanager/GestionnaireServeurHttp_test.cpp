#include "linkmanager/GestionnaireServeurHttp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/Type_LoginCrypte.h"
#include "linkmanager/EcnNetClient.h"
#include "platform/BoucleEvenements.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/FichiersPublies.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace linkmanager::gestionnaire_serveur_http_test {
namespace {

using core::String;
using E = TypeEtatVelmareServeurHttp;

class GestionnaireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FTrace.SetFichierFixe(FDossier.Chemin() / "trace.txt");
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& m, const String& t, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      FAlertes.push_back(t + u"|" + m);
      return core::mrOk;
    };
    core::RoutineAfficherMessageAvecDelai() = [this](const String& m, const String& t, core::Cardinal,
                                                     core::TZkTMsgDlgType, core::Byte, core::Integer,
                                                     bool) { FAlertes.push_back(t + u"|" + m); };
  }
  void TearDown() override {
    core::ReinitialiserRoutinesMessages();
    platform::InstallerHorloge(nullptr);
  }
  TypeEnvironnementGestionnaire Tracee() {
    TypeEnvironnementGestionnaire e;
    e.Trace = &FTrace;
    return e;
  }
  TypeEnvironnementGestionnaire Environnement() {
    TypeEnvironnementGestionnaire e;
    e.Trace = &FTrace;
    e.ServeurHttp = &FServeur;
    e.DossierProgramme = FDossier.Chemin();
    e.SetStopperPublicationUrgence = [this](bool v) { FUrgence.push_back(v); };
    e.Terminer = [this] { ++FTerminer; };
    return e;
  }
  std::string LireTrace() {
    app::TCustomJournal::ViderTampons();
    std::ifstream f(FTrace.CheminCourant());
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // One published file on disk, sound.
  void Publier() {
    FDossier.Ecrire("site/a.js", "var a;");
    FServeur.ListeChemins.Add(FDossier.Chemin() / "site");
    FServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<webserver::TInfosPublicationFichierEspaces>(
        u"a.js", u"", 6, platform::U16(webserver::Md5FichierHex(FDossier.Chemin() / "site/a.js")), 1, u"", u"", webserver::TypeGenresEspace()));
  }

  webserver::test::DossierTemporaire FDossier;
  platform::BoucleEvenements FBoucle;
  webserver::TKxServeurHttp FServeur{&FBoucle};
  app::TCustomJournal FTrace{u"TraceEssaiGestionnaire"};
  std::vector<String> FAlertes;
  std::vector<bool> FUrgence;
  int FTerminer = 0;
};

TEST_F(GestionnaireTest, EveryStateChangeIsTracedEvenWhenUnchanged) {
  TGestionnaireServeurHttp g(Tracee(), nullptr);
  EXPECT_EQ(g.GetEtat(), E::EPS_DeconnecteDuServeur);
  g.SetEtat(E::EPS_Logue);
  g.SetEtat(E::EPS_EnCoursDeChargementBase);
  g.SetEtat(E::EPS_EnCoursDeChargementBase);
  g.SetEtat(static_cast<E>(40));
  const std::string t = LireTrace();
  const auto a = t.find("Changement d'\xC3\xA9tat (EPS_DeconnecteDuServeur -> EPS_Logue)");
  const auto b = t.find("Changement d'\xC3\xA9tat (EPS_Logue -> EPS_EnCoursDeChargementBase)");
  const auto c = t.find("Changement d'\xC3\xA9tat (EPS_EnCoursDeChargementBase -> EPS_EnCoursDeChargementBase)");
  const auto d = t.find("Changement d'\xC3\xA9tat (EPS_EnCoursDeChargementBase -> ?\?\?)");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(c, std::string::npos);
  ASSERT_NE(d, std::string::npos);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_LT(c, d);
}

TEST_F(GestionnaireTest, ConstructionDeclaresTheTableAndAnAlteredFileEndsTheProgram) {
  // No web-client file beside the program: every declared file is missing.
  TGestionnaireServeurHttp g(Environnement(), nullptr);
  EXPECT_EQ(FServeur.Aiguilleur().FichiersPublies().size(), 226u);
  EXPECT_EQ(FUrgence, std::vector<bool>{false});
  ASSERT_EQ(FAlertes.size(), 1u);
  EXPECT_EQ(FTerminer, 1);
}

TEST_F(GestionnaireTest, ThePeriodicCheckOnlyRaisesAndClearsTheEmergencyStop) {
  Publier();
  auto e = Environnement();
  e.ServeurHttp = nullptr;  // construction without declarations
  TGestionnaireServeurHttp g(std::move(e), nullptr);
  g.SetEnvironnement(Environnement());
  FUrgence.clear();
  g.SurTimerControleFichiersAlteres();
  FDossier.Ecrire("site/a.js", "var b;");
  g.SurTimerControleFichiersAlteres();
  FDossier.Ecrire("site/a.js", "var a;");
  g.SurTimerControleFichiersAlteres();
  EXPECT_EQ(FUrgence, (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(FAlertes.empty());
  EXPECT_EQ(FTerminer, 0);
}

TEST_F(GestionnaireTest, AsAServiceTheStoredServerIsRetriedNoSoonerThanFiveSecondsApart) {
  auto* horloge = new platform::HorlogeManuelle(45000.0, 1000000);
  platform::InstallerHorloge(std::unique_ptr<platform::Horloge>(horloge));
  auto info = core::CreerRef<TInformationConnexion>();
  TGestionnaireServeurHttp g(Tracee(), nullptr);
  TypeEnvironnementNetClient en;
  en.GestionServeurHttp = &g;
  en.EstService = true;
  auto fiche = core::CreerRef<TFicheNetClient>(FBoucle, std::move(en));
  fiche->ClientDonnees->FDiffuser = false;
  fiche->ClientDonnees->FAdresseServeur = u"127.0.0.1";
  std::vector<uint32_t> reveils;
  TypeEnvironnementGestionnaire e;
  e.Trace = &FTrace;
  e.NetClient = fiche.Get();
  e.InformationConnexion = info.Get();
  e.EstService = true;
  e.AdresseServeurService = [] { return String(u"127.0.0.1"); };
  e.PortServeurService = [] { return String(u"1"); };  // nothing listens there
  e.Reveiller = [&](uint32_t ms) { reveils.push_back(ms); };
  g.SetEnvironnement(std::move(e));

  auto pas = [&] {
    bool fait = true;
    g.SurIdle(nullptr, fait);
    return fait;
  };
  EXPECT_FALSE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_EnRechercheServeurs);
  EXPECT_FALSE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_ServeurSelectionne);
  EXPECT_EQ(info->GetAdresseServeur(), u"127.0.0.1");
  EXPECT_FALSE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_EnCoursDeConnexion);

  // The attempt failed: back to the start, and the next one waits.
  g.SetEtat(E::EPS_DeconnecteDuServeur);
  pas();
  pas();
  EXPECT_EQ(g.GetEtat(), E::EPS_ServeurSelectionne);
  horloge->Avancer(1000);
  EXPECT_TRUE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_ServeurSelectionne);
  ASSERT_EQ(reveils.size(), 1u);
  EXPECT_EQ(reveils[0], 4000u);
  horloge->Avancer(4000);
  EXPECT_FALSE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_EnCoursDeConnexion);

  // A black-listing holds the next attempt until the server's time.
  fiche->ClientDeconnexionApplicatif(1, serverlink::TypeModeDeconnexionApplicatif::MDA_AdresseIpBlacklistee,
                                     60.0 / 86400.0);
  g.SetEtat(E::EPS_ServeurSelectionne);
  horloge->Avancer(30000);
  EXPECT_TRUE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_ServeurSelectionne);
  horloge->Avancer(30001);
  EXPECT_FALSE(pas());
  EXPECT_EQ(g.GetEtat(), E::EPS_EnCoursDeConnexion);
  fiche->ClientDonnees->Desactiver();
}

TEST_F(GestionnaireTest, InteractivelyTheSearchWaitsForAScreen) {
  TGestionnaireServeurHttp g(Tracee(), nullptr);
  g.SetEtat(E::EPS_EnRechercheServeurs);
  bool fait = true;
  g.SurIdle(nullptr, fait);
  EXPECT_TRUE(fait);
  EXPECT_EQ(g.GetEtat(), E::EPS_EnRechercheServeurs);
}

// Interactively the ready connection hands over to the login screen, which
// alone sets the login state; without one the link waits there.
TEST_F(GestionnaireTest, InteractivelyTheReadyConnectionShowsTheLoginScreen) {
  TInformationConnexion info;
  auto e = Tracee();
  e.InformationConnexion = &info;
  int montre = 0;
  e.MontrerEcranLogin = [&] { ++montre; };
  TGestionnaireServeurHttp g(e, nullptr);
  g.SetEtat(E::EPS_ConnexionPrete);
  bool fait = true;
  g.SurIdle(nullptr, fait);
  EXPECT_EQ(montre, 1);
  EXPECT_EQ(g.GetEtat(), E::EPS_EnCoursDeSaisieDuLogin);
  EXPECT_FALSE(core::LoginsCryptesEgaux(info.GetLoginEtendu(), core::ChaineVersLoginCrypte(u"SPR")))
      << "the service's login is not prepared interactively";
  g.SurIdle(nullptr, fait);
  EXPECT_EQ(montre, 1) << "shown once per ready connection";

  e.MontrerEcranLogin = nullptr;
  TGestionnaireServeurHttp sans(e, nullptr);
  sans.SetEtat(E::EPS_ConnexionPrete);
  sans.SurIdle(nullptr, fait);
  sans.SurIdle(nullptr, fait);
  EXPECT_EQ(sans.GetEtat(), E::EPS_EnCoursDeSaisieDuLogin);

  e.EstService = true;
  e.MontrerEcranLogin = [&] { ++montre; };
  TGestionnaireServeurHttp service(e, nullptr);
  service.SetEtat(E::EPS_ConnexionPrete);
  service.SurIdle(nullptr, fait);
  EXPECT_EQ(montre, 1) << "the service never shows it";
  EXPECT_EQ(service.GetEtat(), E::EPS_LoginSaisi);
}

// The lost link's step leaves its state at once: interactively it shows the
// server choice screen itself, before the search starts.
TEST_F(GestionnaireTest, InteractivelyALostLinkShowsTheServerChoiceScreen) {
  for (const bool service : {false, true}) {
    auto e = Tracee();
    e.EstService = service;
    std::vector<E> vus;
    TGestionnaireServeurHttp* lien = nullptr;
    e.MontrerEcranClient = [&] { vus.push_back(lien->GetEtat()); };
    TGestionnaireServeurHttp g(e, nullptr);
    lien = &g;
    g.SetEtat(E::EPS_EnEdition);
    g.SetEtat(E::EPS_DeconnecteDuServeur);
    bool fait = true;
    g.SurIdle(nullptr, fait);
    EXPECT_EQ(g.GetEtat(), E::EPS_EnRechercheServeurs);
    if (service)
      EXPECT_TRUE(vus.empty()) << "the service has no screen";
    else
      EXPECT_EQ(vus, std::vector<E>{E::EPS_DeconnecteDuServeur});
  }
}

TEST_F(GestionnaireTest, TheIdleStepShowsTheWaitingMessages) {
  TGestionnaireServeurHttp g(Tracee(), nullptr);
  g.SetEtat(E::EPS_EnRechercheServeurs);
  int affichages = 0;
  core::InstallerCrochetsMessages([] { return core::Integer(1); }, [&] { ++affichages; });
  bool fait = true;
  g.SurIdle(nullptr, fait);
  EXPECT_EQ(affichages, 1);
  core::InstallerCrochetsMessages(nullptr, nullptr);
}

TEST_F(GestionnaireTest, TheExchangeFilesPasswordIsUsedStoredAndGone) {
  auto persistance = core::CreerRef<app::TPersistanceParametresApplicatif>(FDossier.Chemin() / "essai.xcfg");
  auto parametres = core::CreerRef<app::TParametresServiceNTServeurHttp>(persistance);
  const auto stocke = core::ChaineVersMotDePasseCrypte(u"ANCIEN");
  parametres->SetMotDePasse(stocke);
  core::TSingletonDictionnaireExtensions::AjouterExtension(app::IParametresServiceNTServeurHttp::IID, parametres.Get());
  EXPECT_EQ(LireMotDePasseSPRDuService().FValeurCryptee, stocke.FValeurCryptee);

  const auto chemin = FDossier.Chemin() / "mdpspr";
  auto fichier = core::CreerRef<app::TFichierMDPSPRPourServiceNT>(chemin);
  const auto nouveau = core::ChaineVersMotDePasseCrypte(u"NOUVEAU");
  std::string erreur;
  ASSERT_TRUE(fichier->Ecrire(nouveau, erreur)) << erreur;
  core::TSingletonDictionnaireExtensions::AjouterExtension(app::IFichierMDPSPRPourServiceNT::IID, fichier.Get());
  EXPECT_EQ(LireMotDePasseSPRDuService().FValeurCryptee, nouveau.FValeurCryptee);
  EXPECT_FALSE(std::filesystem::exists(chemin));
  EXPECT_EQ(parametres->GetMotDePasse().FValeurCryptee, nouveau.FValeurCryptee);
  EXPECT_EQ(LireMotDePasseSPRDuService().FValeurCryptee, nouveau.FValeurCryptee);  // the file is gone: the stored one
  core::TSingletonDictionnaireExtensions::SupprimerExtension(app::IFichierMDPSPRPourServiceNT::IID);
  core::TSingletonDictionnaireExtensions::SupprimerExtension(app::IParametresServiceNTServeurHttp::IID);
}

TEST(PremieresPagesENT, ErrorWordsAndFramesets) {
  using F = String (*)(const String&, const String&, const String&);
  const F jumeaux[] = {PremierePageENTProfesseur, PremierePageENTParent, PremierePageENTEleve};
  for (F f : jumeaux) {
    EXPECT_EQ(f(u"Erreur Alea", u"h", u"80"),
              u"<HTML><BODY>Erreur dans les aleas. <BR>Connexion impossible.</BODY></HTML>");
    EXPECT_EQ(f(u"Erreur Publication", u"h", u"80"),
              u"<HTML><BODY>Erreur pas de publication. <BR>Connexion impossible.</BODY></HTML>");
  }
  EXPECT_EQ(PremierePageENTEleve(u"Erreur Identification Eleve", u"h", u"80"),
            u"<HTML><BODY>Erreur Identifiant Eleve. <BR>Connexion impossible.</BODY></HTML>");
  // Another twin's error word is an identifier like any other.
  EXPECT_EQ(PremierePageENTParent(u"Erreur Identification Eleve", u"h", u"80").rfind(u"<html>", 0), 0u);

  const String page = PremierePageENTEleve(u"ID42", u"h/p", u"8080");
  EXPECT_EQ(page,
            u"<html>\r\n"
            u" <frameset  rows=\"0,*\" framespacing=\"0\" frameborder=\"0\">\r\n"
            u"  <frame name = \"ID42\" src=\"http://h:8080/p/espaceent\" noresize marginwidth=\"0\" marginheight=\"0\" "
            u"scrolling=\"no\" frameborder=\"0\">\r\n"
            u"  <frame name = \"ajax\" src=\"http://h:8080/p/connexionent?espace=eleve\" noresize marginwidth=\"0\" "
            u"marginheight=\"0\" scrolling=\"yes\" frameborder=\"0\">\r\n"
            u" </frameset>\r\n"
            u"</html>\r\n");
  EXPECT_NE(PremierePageENTProfesseur(u"X", u"hote", u"81").find(u"src=\"http://hote:81/connexionent?espace=professeur\""),
            String::npos);
}

}  // namespace
}  // namespace linkmanager::gestionnaire_serveur_http_test
