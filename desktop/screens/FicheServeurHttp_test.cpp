#include "desktop/screens/FicheServeurHttp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/Application.h"
#include "app/Journaux.h"
#include "app/ParametresApplication.h"
#include "desktop/widgets/GestionSkin.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxSkinFrame.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"
#include "core/BoiteMessage.h"
#include "core/EssaiModuleFrancais_test.h"
#include "desktop/screens/EssaiEcrans_test.h"
#include "core/DictionnaireExtensions.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "desktop/screens/EcnHttpParametres.h"
#include "desktop/screens/EcnHttpParametresSecurite.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "platform/BoucleEvenements.h"
#include "platform/Guid.h"
#include "platform/ServiceSystemd.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"
#include "app/options/OptionsWrapper.h"
#include "webserver/PublicationServeurHttp.h"

namespace desktop::screens::ficheserveurhttp_test {

namespace fs = std::filesystem;
using core::String;

// Answers the login with the queued answers (refused once they run out).
class TAuthentificationFactice : public core::TObjetInterfacable, public virtual IAdministrationAuthentification {
 public:
  bool AuthentifierSuperUtilisateur() override {
    ++Appels;
    if (Reponses.empty()) return false;
    const bool r = Reponses.front();
    Reponses.pop_front();
    return r;
  }
  bool VerifierAffectationMotDePasseSPR() override { return true; }
  std::deque<bool> Reponses;
  int Appels = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IAdministrationAuthentification>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

struct Message {
  String Texte, Titre;
  core::TZkTMsgDlgType Genre;
};

class FicheServeurHttp : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    FDossier = fs::temp_directory_path() / ("fiche-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(FDossier / "racine");
    // The skin file beside the "program": skin 0 as the window draws it.
    FAncienDossier = core::TChangementDeLangue::DossierProgramme();
    fs::copy_file(QUORVEL_SKIN_GENERE, FDossier / "VelmareSkin2010.skn");
    core::TChangementDeLangue::DefinirDossierProgramme(FDossier);
    desktop::widgets::InstallerGestionSkin();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String& ATitre,
                                                 core::TZkTMsgDlgType AGenre, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      FMessages.push_back({AMessage, ATitre, AGenre});
      return core::mrOk;
    };
    FAuthentification = core::CreerRef<TAuthentificationFactice>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(IAdministrationAuthentification::IID, FAuthentification.Get());
    FEnv.RepertoireProgramme = FDossier;
    FEnv.RepertoireDonnees = FDossier / "donnees";
    FEnv.FichierParametres = FDossier / "serveurhttp.xcfg";
    FEnv.RepertoireConfiguration = FDossier / "conf";
    FEnv.RacineSysteme = FDossier / "racine";
    FEnv.Executable = "/opt/quorvel/serveurhttp";
    FEnv.AvecSyslog = false;
  }
  void TearDown() override {
    FFiche.reset();
    desktop::rules::FonctionSaisieEnCours = desktop::rules::SaisieEnCours;
    FabriqueFicheParametresENT() = FabriqueFicheParametresENTParDefaut();
    RoutineAfficherParametrageNonModal() = RoutineAfficherParametrageNonModalParDefaut();
    for (const auto& g : {webserver::IGestionPublicationServeurHttp::IID, IAdministrationAuthentification::IID,
                          desktop::widgets::IGestionSkin::IID})
      core::TSingletonDictionnaireExtensions::SupprimerExtension(g);
    FAdmin = nullptr;
    FPersistance = nullptr;
    if (FApplication && FInitialisee) FApplication->Finalize();
    FApplication.reset();
    core::ReinitialiserRoutinesMessages();
    app::TCustomJournal::LibererJournaux();
    core::TChangementDeLangue::DefinirDossierProgramme(FAncienDossier);
    fs::remove_all(FDossier);
  }
  // The application (initialised unless it runs as the service) and the
  // real publication manager over its settings file, both registered.
  void Demarrer(std::vector<String> AArguments = {}) {
    FApplication = std::make_unique<app::TApplicationServeurHttp>(
        FEnv, app::TCmdLine(std::move(AArguments)), FBoucle,
        [](platform::BoucleEvenements&, const fs::path&) -> std::unique_ptr<app::IServeurHttpApplication> { return nullptr; });
    linkmanager::TypeEnvironnementPublication publication;
    if (!FApplication->EstLanceCommeServiceNT()) {
      FApplication->Initialize();
      FInitialisee = true;
      publication.Trace = &FApplication->TraceApplication();
    }
    FPersistance = core::CreerRef<app::TPersistanceParametresApplicatif>(FDossier / "publication.xcfg");
    ASSERT_TRUE(FPersistance->Charger());
    FAdmin = core::CreerRef<linkmanager::TAdminGestionPublicationServeurHttp>(FPersistance.Get(), publication);
    core::TSingletonDictionnaireExtensions::AjouterExtension(webserver::IGestionPublicationServeurHttp::IID, FAdmin.Get());
  }
  void Creer(TypeContexteFicheServeurHttp AContexte = {}) {
    AContexte.Application = FApplication.get();
    FFiche = std::make_unique<TFicheServeurHttp>(std::move(AContexte));
    FFiche->show();
  }
  core::TJeuxCouleurs Skin0() { return desktop::widgets::ObtenirGestionSkin()->GetSkinData(0)->SkinJeuxCouleurs(); }
  // The module's text, else the window's own (never empty).
  static QString Tr(const char16_t* ACle, const char16_t* ADefaut) {
    const String t = core::Traduire(ACle);
    return QString::fromStdU16String(t.empty() ? String(ADefaut) : t);
  }
  std::vector<QWidget*> Commandes() {
    return {FFiche->BtnActivation, FFiche->BtnParametres, FFiche->BtnParametresSecurite, FFiche->BtnParametresENT};
  }
  std::string Trace() {
    app::TCustomJournal::ViderTampons();
    std::ifstream f(FApplication->TraceApplication().CheminCourant());
    return {std::istreambuf_iterator<char>(f), {}};
  }
  static QColor Couleur(QWidget* AControle, QPalette::ColorRole ARole) { return AControle->palette().color(ARole); }

  fs::path FDossier, FAncienDossier;
  app::TypeEnvironnementApplication FEnv;
  platform::BoucleEvenements FBoucle;
  std::unique_ptr<app::TApplicationServeurHttp> FApplication;
  bool FInitialisee = false;
  core::TRef<app::TPersistanceParametresApplicatif> FPersistance;
  core::TRef<linkmanager::TAdminGestionPublicationServeurHttp> FAdmin;
  core::TRef<TAuthentificationFactice> FAuthentification;
  std::vector<Message> FMessages;
  std::unique_ptr<TFicheServeurHttp> FFiche;
};

TEST_F(FicheServeurHttp, CommandsWaitForThePublicationEventOrTheHomeButtonAndTheStateUsesSkin0) {
  Demarrer();
  Creer();
  EXPECT_EQ(TFicheServeurHttp::Instance(), FFiche.get());
  for (QWidget* c : Commandes()) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(FFiche->BtnAccueil->isEnabled());
  // Unpublished: the label already shows it, in skin 0's light colour.
  EXPECT_EQ(FFiche->LabelEtat1->text(), Tr(u"EcnPrincipalServeurHttpArrete", u"BASE NON PUBLIEE"));
  EXPECT_EQ(FFiche->BtnActivation->Caption(), Tr(u"EcnprincipalserveurhttpActiverLeServeur", u"Publier"));
  EXPECT_EQ(Couleur(FFiche->LabelEtat1, QPalette::WindowText), desktop::widgets::VersQColor(Skin0().CouleurLegere));
  EXPECT_EQ(Couleur(FFiche->PanelTitre, QPalette::Window), desktop::widgets::VersQColor(Skin0().CouleurFoncee));
  EXPECT_EQ(Couleur(FFiche->PanelInfoBase, QPalette::Window), desktop::widgets::VersQColor(Skin0().CouleurMoyen1));
  EXPECT_NE(Skin0().CouleurLegere, Skin0().CouleurFoncee);
  FFiche->BtnAccueilClick();
  for (QWidget* c : Commandes()) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_TRUE(FFiche->BtnAccueil->Down());
  EXPECT_EQ(FAuthentification->Appels, 0);  // home asks no login

  // The publication event alone enables them as well.
  FFiche.reset();
  EXPECT_EQ(TFicheServeurHttp::Instance(), nullptr);
  Creer();
  webserver::TPublisherServeurHttp::NotifierEvenementServeurHttp(
      webserver::TypeEvenementServeurHttp::ESHTTP_OnChangementPublication);
  for (QWidget* c : Commandes()) EXPECT_TRUE(c->isEnabled()) << c->objectName().toStdString();
}

TEST_F(FicheServeurHttp, TheWindowIsSizedTitledAndShowsTheBaseName) {
  Demarrer();
  Creer();
  FFiche->FormActivate();
  EXPECT_EQ(FFiche->frameGeometry().size(), QSize(800, 585));
  EXPECT_EQ(FFiche->PanelClient->size(), QSize(794, 542));
  EXPECT_TRUE(FFiche->windowTitle().contains(QStringLiteral(".net"))) << FFiche->windowTitle().toStdString();
  EXPECT_EQ(FFiche->LabelTitreBase->text(), QStringLiteral(" Base : "));
  EXPECT_TRUE(FFiche->LabelNomBase->text().isEmpty());
  EXPECT_TRUE(FFiche->LabelNomBase->font().bold());
  FFiche->SetNomBase(QStringLiteral("Demo.vlq"));
  EXPECT_EQ(FFiche->LabelNomBase->text(), QStringLiteral("Demo.vlq"));
  // The banner from the right: security 4 pixels from the edge, then ENT,
  // publication and home, each touching the next.
  EXPECT_EQ(FFiche->BtnParametresSecurite->geometry().right() + 1, FFiche->PanelTitre->width() - 4);
  EXPECT_EQ(FFiche->BtnParametresENT->geometry().right() + 1, FFiche->BtnParametresSecurite->x());
  EXPECT_EQ(FFiche->BtnParametres->geometry().right() + 1, FFiche->BtnParametresENT->x());
  EXPECT_EQ(FFiche->BtnAccueil->geometry().right() + 1, FFiche->BtnParametres->x());
  const std::vector<desktop::widgets::TKxFlatBoutonImage*> ordre{FFiche->BtnAccueil, FFiche->BtnParametres,
                                                       FFiche->BtnParametresSecurite, FFiche->BtnParametresENT};
  EXPECT_EQ(FFiche->ListeSpeedBouton(), ordre);
}

// The home picture is the program's own, whole inside the body.
TEST_F(FicheServeurHttp, TheHomePictureShowsWholeInTheBody) {
  Demarrer();
  Creer();
  FFiche->FormActivate();
  FFiche->show();
  QCoreApplication::processEvents();
  const QPixmap image = FFiche->Image1->pixmap();
  ASSERT_FALSE(image.isNull());
  EXPECT_EQ(image.size(), QSize(400, 250));  // not the empty stand-in
  EXPECT_TRUE(FFiche->Image1->isVisibleTo(FFiche.get()));
  EXPECT_GE(FFiche->Image1->width(), image.width());
  EXPECT_GE(FFiche->Image1->height(), image.height());
  // Drawn: more than the ground's colours.
  const QImage i = image.toImage();
  EXPECT_NE(i.pixel(200, 125), i.pixel(5, 125));
  FFiche->hide();
}

TEST_F(FicheServeurHttp, TheActivationAsksTheSuperUserThenTracesAndReportsTheManagersFailure) {
  Demarrer();
  Creer();
  FFiche->BtnAccueilClick();
  // Refused: nothing happens.
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FAuthentification->Appels, 1);
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(Trace().find("D\xC3\xA9marrage manuel de la publication"), std::string::npos);
  // Accepted: traced, and the manager's refusal (no database link) shown as
  // an alert without heading; the state stays unpublished.
  FAuthentification->Reponses = {true};
  FFiche->Activerleserveur1Click();
  EXPECT_NE(Trace().find("D\xC3\xA9marrage manuel de la publication"), std::string::npos);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte, u"Le Serveur HTTP n'est pas connect\u00E9 au Serveur.");
  EXPECT_EQ(FMessages[0].Titre, u"");
  EXPECT_EQ(FMessages[0].Genre, core::TZkTMsgDlgType::MDTAlerte);
  EXPECT_FALSE(FAdmin->GetSitePublie());
  EXPECT_EQ(FFiche->LabelEtat1->text(), Tr(u"EcnPrincipalServeurHttpArrete", u"BASE NON PUBLIEE"));
}

TEST_F(FicheServeurHttp, SettingsButtonsOpenTheirScreenOnlyAfterTheLoginAndARefusalGoesHome) {
  Demarrer();
  Creer();
  FFiche->BtnAccueilClick();
  auto enJaune = [](desktop::widgets::TKxFlatBoutonImage* b) { return Couleur(b, QPalette::ButtonText) == QColor(Qt::yellow); };
  FAuthentification->Reponses = {true};
  FFiche->BtnParametresClick();
  ASSERT_TRUE(dynamic_cast<TFicheParametres*>(FFiche->FrameSkinnee()));
  EXPECT_EQ(FFiche->FrameSkinnee()->parentWidget(), FFiche->PanelPere);
  EXPECT_EQ(FFiche->FrameSkinnee()->geometry(), FFiche->PanelPere->rect());
  EXPECT_TRUE(FFiche->BtnParametres->Down());
  EXPECT_TRUE(enJaune(FFiche->BtnParametres));
  EXPECT_FALSE(enJaune(FFiche->BtnAccueil));
  // A shown screen is refreshed with the window.
  FFiche->Actualiser();
  // Refused: the screen goes, the home picture shows, home highlighted.
  FFiche->BtnParametresSecuriteClick();
  EXPECT_EQ(FFiche->FrameSkinnee(), nullptr);
  EXPECT_TRUE(FFiche->BtnAccueil->Down());
  EXPECT_TRUE(enJaune(FFiche->BtnAccueil));
  EXPECT_FALSE(enJaune(FFiche->BtnParametresSecurite));
  FAuthentification->Reponses = {true};
  FFiche->BtnParametresSecuriteClick();
  EXPECT_TRUE(dynamic_cast<TFicheParametresSecurite*>(FFiche->FrameSkinnee()));
  // The ENT screen comes from its factory, anew at each opening.
  int creees = 0;
  FabriqueFicheParametresENT() = [&](QWidget* AOwner) {
    ++creees;
    return new desktop::widgets::TKxSkinFrame(AOwner);
  };
  FAuthentification->Reponses = {true, true};
  FFiche->BtnParametresENTClick();
  desktop::widgets::TKxSkinFrame* premier = FFiche->FrameSkinnee();
  ASSERT_NE(premier, nullptr);
  FFiche->BtnParametresENTClick();
  EXPECT_EQ(creees, 2);
  EXPECT_TRUE(FFiche->BtnParametresENT->Down());
  EXPECT_EQ(FAuthentification->Appels, 5);
}

// The window at its size with its home body and each settings screen in it,
// in French: no text of a control is cut.
TEST_F(FicheServeurHttp, EachScreenReadsWholeInTheWindowInFrench) {
  if (!std::getenv("QUORVEL_SOURCE")) GTEST_SKIP() << "QUORVEL_SOURCE names the source tree (its texts)";
  core::essai::TModuleFrancais textes;
  Demarrer();
  // Every address shown, at the longest port.
  FAdmin->SetPort(u"65535");
  for (auto g : {webserver::TypeGenreEspace::Espace_Professeur, webserver::TypeGenreEspace::Mobile_Professeur,
                 webserver::TypeGenreEspace::Espace_Parent, webserver::TypeGenreEspace::Mobile_Parent,
                 webserver::TypeGenreEspace::Espace_Eleve, webserver::TypeGenreEspace::Mobile_Eleve,
                 webserver::TypeGenreEspace::Espace_Etablissement, webserver::TypeGenreEspace::Espace_Entreprise,
                 webserver::TypeGenreEspace::Espace_Academie})
    FAdmin->SetPublierEspace(g, true);
  Creer();
  FFiche->BtnAccueilClick();
  QApplication::processEvents();
  EXPECT_EQ(essai::TextesCoupes(*FFiche), std::vector<std::string>{}) << "home";
  const std::pair<const char*, void (TFicheServeurHttp::*)()> ecrans[] = {
      {"publication", &TFicheServeurHttp::BtnParametresClick},
      {"ENT", &TFicheServeurHttp::BtnParametresENTClick},
      {"security", &TFicheServeurHttp::BtnParametresSecuriteClick}};
  for (const auto& [nom, ouvrir] : ecrans) {
    FAuthentification->Reponses = {true};
    (FFiche.get()->*ouvrir)();
    QApplication::processEvents();
    ASSERT_TRUE(FFiche->FrameSkinnee()) << nom;
    EXPECT_EQ(essai::TextesCoupes(*FFiche), std::vector<std::string>{}) << nom;
    // Its boxes inside the body, one under the other, their rows inside them.
    QWidget* corps = FFiche->FrameSkinnee();
    std::vector<QRect> boites;
    for (QWidget* g : corps->findChildren<QWidget*>()) {
      if (!dynamic_cast<desktop::widgets::TKxCustomGroupBox*>(g) || !g->isVisibleTo(corps) ||
          g->parentWidget() != corps)
        continue;
      const QRect r(g->mapTo(corps, QPoint(0, 0)), g->size());
      EXPECT_TRUE(corps->rect().contains(r)) << nom << " " << g->objectName().toStdString();
      for (const QRect& autre : boites)
        EXPECT_FALSE(r.intersects(autre))
            << nom << " " << g->objectName().toStdString() << " " << r.y() << "+" << r.height() << " over " << autre.y()
            << "+" << autre.height() << " in " << corps->height();
      boites.push_back(r);
      for (QWidget* ligne : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (ligne->isVisibleTo(g) && !ligne->objectName().isEmpty())
          EXPECT_TRUE(g->rect().contains(ligne->geometry())) << nom << " " << ligne->objectName().toStdString();
    }
  }
}

TEST_F(FicheServeurHttp, AnOpenInCellEditMakesTheFirstClickOfEveryGuardedButtonOnlyEndIt) {
  Demarrer();
  Creer();
  FFiche->BtnAccueilClick();
  struct Cas {
    const char* Nom;
    void (TFicheServeurHttp::*Clic)();
  };
  bool enCours = false;
  desktop::rules::FonctionSaisieEnCours = [&] { return enCours; };
  for (const Cas& c : {Cas{"activation", &TFicheServeurHttp::Activerleserveur1Click},
                       Cas{"publication", &TFicheServeurHttp::BtnParametresClick},
                       Cas{"ENT", &TFicheServeurHttp::BtnParametresENTClick},
                       Cas{"security", &TFicheServeurHttp::BtnParametresSecuriteClick}}) {
    enCours = true;
    desktop::rules::EtatSaisie = 0;
    const int avant = FAuthentification->Appels;
    (FFiche.get()->*c.Clic)();
    EXPECT_EQ(FAuthentification->Appels, avant) << c.Nom;
    EXPECT_TRUE(desktop::rules::EtatSaisie & desktop::rules::esValidee) << c.Nom;  // the edit is told to end, accepted
    EXPECT_FALSE(desktop::rules::EtatSaisie & desktop::rules::esAbandonnee) << c.Nom;
    enCours = false;
    (FFiche.get()->*c.Clic)();
    EXPECT_EQ(FAuthentification->Appels, avant + 1) << c.Nom;
  }
  // Home is guarded too: during an edit it does not switch the body.
  FAuthentification->Reponses = {true};
  FFiche->BtnParametresClick();
  ASSERT_NE(FFiche->FrameSkinnee(), nullptr);
  desktop::rules::FonctionSaisieEnCours = [] { return true; };
  FFiche->BtnAccueilClick();
  EXPECT_NE(FFiche->FrameSkinnee(), nullptr);
}

TEST_F(FicheServeurHttp, RegisteringTheServiceStoresTheConnectionAndRemovingItReportsItsState) {
  Demarrer();
  TypeContexteFicheServeurHttp contexte;
  contexte.ConnexionCourante = [] {
    return std::optional(TypeConnexionService{u"192.0.2.7", u"49201", core::ChaineVersMotDePasseCrypte(u"SECRET")});
  };
  Creer(std::move(contexte));
  // Shown as on a machine that runs systemd (a hidden action reads disabled).
  EXPECT_EQ(FFiche->CmdEnregistrerLeService->isVisible(), platform::TServiceControlManager::ServicesNTDisponibles());
  FFiche->CmdEnregistrerLeService->setVisible(true);
  FFiche->CmdDesEnregistrerLeService->setVisible(true);
  EXPECT_TRUE(FFiche->CmdEnregistrerLeService->isEnabled());
  EXPECT_FALSE(FFiche->CmdDesEnregistrerLeService->isEnabled());
  // Refused: nothing installed.
  FFiche->CmdEnregistrerLeServiceClick();
  EXPECT_FALSE(FApplication->ServiceNTEstInstalle());
  EXPECT_TRUE(FMessages.empty());
  FAuthentification->Reponses = {true};
  FFiche->CmdEnregistrerLeServiceClick();
  ASSERT_TRUE(FApplication->ServiceNTEstInstalle());
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte,
            u"Au prochain d\u00E9marrage de l'ordinateur Velmare .net sera ex\u00E9cut\u00E9 comme un service Windows.");
  EXPECT_EQ(FMessages[0].Titre, u"");
  auto& p = FApplication->ParametresServiceNT();
  EXPECT_EQ(p.GetAdresseIPServeur(), u"192.0.2.7");
  EXPECT_EQ(p.GetPortTCPServeur(), u"49201");
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(p.GetMotDePasse()), u"SECRET");
  // In the settings file, which only its owner reads; never the clear password.
  std::ifstream f(FEnv.FichierParametres);
  const std::string contenu{std::istreambuf_iterator<char>(f), {}};
  EXPECT_NE(contenu.find("PARAMETRESSERVICENT"), std::string::npos);
  EXPECT_NE(contenu.find("192.0.2.7"), std::string::npos);
  EXPECT_EQ(contenu.find("SECRET"), std::string::npos);
  EXPECT_EQ(fs::status(FEnv.FichierParametres).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_FALSE(FFiche->CmdEnregistrerLeService->isEnabled());
  EXPECT_TRUE(FFiche->CmdDesEnregistrerLeService->isEnabled());

  FAuthentification->Reponses = {true};
  FFiche->CmdDesEnregistrerLeServiceClick();
  EXPECT_FALSE(FApplication->ServiceNTEstInstalle());
  ASSERT_EQ(FMessages.size(), 2u);
  EXPECT_EQ(FMessages[1].Texte, u"Le service " + FApplication->TitreServiceNT() +
                                    u" a \u00E9t\u00E9 supprim\u00E9, il n'est plus enregistr\u00E9 comme service Windows ...");
  EXPECT_TRUE(FFiche->CmdEnregistrerLeService->isEnabled());
  EXPECT_FALSE(FFiche->CmdDesEnregistrerLeService->isEnabled());
}

TEST_F(FicheServeurHttp, AFailedRegistrationIsTitledAndStoresNothing) {
  // The system root is a file: no unit can be written under it.
  FEnv.RacineSysteme = FDossier / "racine-fichier";
  std::ofstream(FEnv.RacineSysteme) << "x";
  Demarrer();
  bool demande = false;
  TypeContexteFicheServeurHttp contexte;
  contexte.ConnexionCourante = [&] {
    demande = true;
    return std::optional(TypeConnexionService{u"192.0.2.7", u"49201", {}});
  };
  Creer(std::move(contexte));
  FAuthentification->Reponses = {true};
  FFiche->CmdEnregistrerLeServiceClick();
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Titre, u"Ex\u00E9cution en tant que service impossible !");
  EXPECT_EQ(FMessages[0].Texte, u"La configuration de votre syst\u00E8me d'exploitation ne vous permet pas de cr\u00E9er des "
                                u"services Windows.");
  EXPECT_FALSE(demande);
  EXPECT_TRUE(FApplication->ParametresServiceNT().GetAdresseIPServeur().empty());
}

TEST_F(FicheServeurHttp, RunningAsTheServiceRemovalOnlyExplains) {
  // A unit is installed; the program then runs as that service.
  Demarrer();
  ASSERT_TRUE(FApplication->InstallerServiceNT());
  FAdmin = nullptr;
  core::TSingletonDictionnaireExtensions::SupprimerExtension(webserver::IGestionPublicationServeurHttp::IID);
  FApplication->Finalize();
  FInitialisee = false;
  Demarrer({u"-svc"});
  ASSERT_TRUE(FApplication->EstLanceCommeServiceNT());
  Creer();
  FMessages.clear();
  FAuthentification->Reponses = {true};
  FFiche->CmdDesEnregistrerLeServiceClick();
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte.rfind(u"Cette commande n\u00E9cessite que Velmare .net ne soit pas d\u00E9marr\u00E9 en tant "
                                     u"que service Windows.",
                                     0),
            0u);
  EXPECT_TRUE(FApplication->ServiceNTEstInstalle());
}

TEST_F(FicheServeurHttp, ClosingWhileLinkedAsksTheSuperUserAndCancellingKeepsTheWindow) {
  Demarrer();
  bool lie = true;
  TypeContexteFicheServeurHttp contexte;
  contexte.LienActif = [&] { return lie; };
  Creer(std::move(contexte));
  EXPECT_FALSE(FFiche->close());
  EXPECT_TRUE(FFiche->isVisible());
  EXPECT_EQ(FAuthentification->Appels, 1);
  // While an edit runs, closing is refused without asking.
  desktop::rules::FonctionSaisieEnCours = [] { return true; };
  EXPECT_FALSE(FFiche->close());
  EXPECT_EQ(FAuthentification->Appels, 1);
  desktop::rules::FonctionSaisieEnCours = desktop::rules::SaisieEnCours;
  FAuthentification->Reponses = {true};
  EXPECT_TRUE(FFiche->close());
  EXPECT_EQ(FAuthentification->Appels, 2);
  // The close ends the program's loop.
  FBoucle.Tour(false);
  EXPECT_TRUE(FBoucle.Termine());
  // Without a link nothing is asked.
  FBoucle.Reprendre();
  lie = false;
  FFiche->show();
  EXPECT_TRUE(FFiche->close());
  EXPECT_EQ(FAuthentification->Appels, 2);
}

TEST_F(FicheServeurHttp, TheBusyLoopCommandChecksItsAnswer) {
  Demarrer();
  std::optional<QString> reponse;
  QString titre, invite, defaut;
  TypeContexteFicheServeurHttp contexte;
  contexte.Saisie = [&](const QString& ATitre, const QString& AInvite, const QString& ADefaut) {
    titre = ATitre;
    invite = AInvite;
    defaut = ADefaut;
    return reponse;
  };
  Creer(std::move(contexte));
  reponse = QStringLiteral("abc");
  FFiche->CmdBoucleInfinieClick();
  EXPECT_EQ(titre, QStringLiteral("Temps boucle infinie"));
  EXPECT_EQ(invite, QStringLiteral("Saisir un nombre de secondes"));
  EXPECT_EQ(defaut, QStringLiteral("60"));
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Texte, u"Un petit effort (en SECONDES) !!!");
  EXPECT_EQ(FMessages[0].Titre, u"");
  for (const char* r : {"", "0"}) {
    reponse = QString::fromLatin1(r);
    FFiche->CmdBoucleInfinieClick();
    EXPECT_EQ(FMessages.size(), 1u) << r;
  }
}

TEST_F(FicheServeurHttp, DebugOptionsOpenTheFiveRecordsModelessWithTheExample) {
  Demarrer();
  Creer();
  std::vector<String> noms;
  QString caption;
  bool exemple = false;
  RoutineAfficherParametrageNonModal() = [&](std::vector<std::unique_ptr<app::options::TOptionsWrapper>> AOptions, const QString& ACaption,
                                      bool AExemple) {
    for (const auto& o : AOptions) noms.push_back(o->NomClasse());
    caption = ACaption;
    exemple = AExemple;
  };
  FFiche->CmdOptionsDebugClick();
  const std::vector<String> attendus{u"TOptionsWrapperVelmare", u"TOptionsWrapperServeurHttp",
                                     u"TOptionsWrapperImpressionVelmare", u"TOptionsWrapperCommunProduits",
                                     u"TOptionsWrapperLibrairies"};
  EXPECT_EQ(noms, attendus);
  EXPECT_EQ(caption, QStringLiteral("Options dynamiques"));
  EXPECT_TRUE(exemple);
}

}  // namespace desktop::screens::ficheserveurhttp_test
