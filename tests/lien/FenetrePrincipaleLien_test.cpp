// The interactive program's main window over a live link: the web server
// started on the simulated database server given as its two arguments, the
// login typed on the login screen, the base of the demo school loaded; then
// the window's activation button, behind the real super-user's dialog (typed
// into here), opens the site or reports why it cannot.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <memory>
#include <optional>

#include <QLabel>

#include "app/Application.h"
#include "app/Journaux.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "desktop/screens/AdministrationAuthentification.h"
#include "desktop/screens/EcranClient.h"
#include "desktop/screens/EcranClientLien.h"
#include "desktop/screens/FicheServeurHttp.h"
#include "desktop/screens/PasswordDlgSkinee.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/ControleurEcranLicence.h"
#include "linkmanager/InstallationLien.h"
#include "platform/Texte.h"
#include "tests/lien/EssaiLien_test.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace tests::lien::fenetreprincipalelien_test {
namespace {

using namespace std::chrono_literals;
using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;

struct Message {
  String Texte, Titre;
  core::TZkTMsgDlgType Genre;
};

// A listening socket on every address, holding its port.
class PortOccupe {
 public:
  explicit PortOccupe(uint16_t APort) : FSocket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(APort);
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    Tenu = FSocket >= 0 && ::bind(FSocket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(FSocket, 1) == 0;
  }
  ~PortOccupe() {
    if (FSocket >= 0) ::close(FSocket);
  }
  bool Tenu = false;

 private:
  int FSocket;
};

class FenetrePrincipaleLien : public TEssaiLien {
 protected:
  FenetrePrincipaleLien() : TEssaiLien("fenetre_") {}
  void SetUp() override {
    TEssaiLien::SetUp();
    if (HasFatalFailure()) return;
    desktop::widgets::tests::ApplicationTest();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String& ATitre,
                                                 core::TZkTMsgDlgType AGenre, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      FMessages.push_back({AMessage, ATitre, AGenre});
      return core::mrOk;
    };
    // The login screen, as the administrator fills it in.
    linkmanager::TEnvironnementEcranLicence e;
    e.Presenter = [this] {
      ++FLoginsMontres;
      FEcranLogin->MotDePasse = FBanc->MotDePasseSuperviseur();
      FEcranLogin->Valider();
    };
    FEcranLogin = std::make_unique<linkmanager::TControleurEcranLicence>(std::move(e));
    linkmanager::FenetrePrincipaleLien().MontrerEcranLogin = [this] {
      FEcranLogin->SetGestionClient(core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(
                                        linkmanager::IGestionClient::IID)
                                        .Get());
      FEcranLogin->Montrer();
    };
    // The program's own super-user check; the administrator types into its
    // dialog and validates, or cancels when nothing is left to type.
    FAfficherAvant = desktop::screens::TPasswordDlgSkinee::AfficherModal();
    FAutoLoginAvant = desktop::screens::TPasswordDlgSkinee::AutoLogin();
    desktop::screens::TPasswordDlgSkinee::AutoLogin() = [] { return false; };
    desktop::screens::TPasswordDlgSkinee::AfficherModal() = [this](desktop::screens::TPasswordDlgSkinee& d) {
      ++FDialogues;
      d.show();
      EXPECT_FALSE(d.EditLogin->isEnabled()) << "only the password is typed";
      EXPECT_EQ(d.EditLogin->text(), QStringLiteral("SPR"));
      if (FSaisies.empty()) {
        d.CancelBtn->ButtonClick();
        return d.result();
      }
      d.EditMotDePasse->setText(FSaisies.front());
      FSaisies.erase(FSaisies.begin());
      d.OKBtn->ButtonClick();
      return d.result();
    };
    desktop::screens::InstallerAuthentificationSuperUtilisateur();
  }
  void TearDown() override {
    FFiche.reset();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(desktop::screens::IAdministrationAuthentification::IID);
    desktop::screens::TPasswordDlgSkinee::AfficherModal() = FAfficherAvant;
    desktop::screens::TPasswordDlgSkinee::AutoLogin() = FAutoLoginAvant;
    if (FBanc) FBanc->ArreterServeurWeb();
    linkmanager::FenetrePrincipaleLien() = {};
    FEcranLogin.reset();
    core::ReinitialiserRoutinesMessages();
    TEssaiLien::TearDown();
  }
  // Interactive: the server as the two arguments, up to the base loaded.
  void Connecter() {
    FBanc->SetArguments({u"127.0.0.1", platform::U16(std::to_string(FBanc->Serveur().PortTcp()))});
    std::string erreur;
    ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
    ASSERT_FALSE(FBanc->Application().EstLanceCommeServiceNT());
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition; }, 60s))
        << "state " << static_cast<int>(FBanc->Etat()) << "\n"
        << FBanc->Trace();
    desktop::screens::TypeContexteFicheServeurHttp c;
    c.Application = &FBanc->Application();
    FFiche = std::make_unique<desktop::screens::TFicheServeurHttp>(std::move(c));
    FFiche->show();
    FFiche->BtnAccueilClick();
    auto publication = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
        webserver::IGestionPublicationServeurHttp::IID);
    FPublication = linkmanager::GestionPublication(publication.Get());
    ASSERT_NE(FPublication, nullptr);
  }
  std::string Get(uint16_t APort, const std::string& AChemin) {
    auto r = std::async(std::launch::async, [APort, AChemin] {
      return webserver::test::EnvoyerBrut(APort, "GET " + AChemin + " HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
    });
    FBanc->Pomper([&] { return r.wait_for(0ms) == std::future_status::ready; }, 10s);
    return r.get();
  }
  size_t Compter(const std::string& AMotif) {
    const std::string t = FBanc->Trace();
    size_t n = 0;
    for (size_t p = t.find(AMotif); p != std::string::npos; p = t.find(AMotif, p + 1)) ++n;
    return n;
  }

  std::unique_ptr<linkmanager::TControleurEcranLicence> FEcranLogin;
  std::unique_ptr<desktop::screens::TFicheServeurHttp> FFiche;
  linkmanager::IGestionPublicationServeurHttp* FPublication = nullptr;
  std::vector<Message> FMessages;
  std::vector<QString> FSaisies;
  int FDialogues = 0;
  desktop::screens::TPasswordDlgSkinee::TAfficherModal FAfficherAvant;
  std::function<bool()> FAutoLoginAvant;
  int FLoginsMontres = 0;
};

const std::string kDemarrageManuel = "D\xC3\xA9marrage manuel de la publication";

TEST_F(FenetrePrincipaleLien, TheLoginScreenConnectsAndTheActivationPublishesOrReportsABusyPort) {
  Connecter();
  if (HasFatalFailure()) return;
  EXPECT_EQ(FLoginsMontres, 1) << "the login screen, once the connection was ready";
  EXPECT_NE(FBanc->BaseWeb(), nullptr);
  ASSERT_FALSE(FPublication->GetSitePublie()) << "interactively the base waits for the administrator";
  const QString nonPublie = FFiche->LabelEtat1->text();
  const QString activer = FFiche->BtnActivation->Caption();

  // The right password, typed in lower case, on a busy port: the alert is
  // headed with the publication's own title and the site stays closed.
  const QString motDePasse = QString::fromStdU16String(FBanc->MotDePasseSuperviseur());
  ASSERT_FALSE(motDePasse.isEmpty());
  const uint16_t occupe = PortLibre();
  PortOccupe tenu(occupe);
  ASSERT_TRUE(tenu.Tenu);
  FPublication->SetPort(platform::U16(std::to_string(occupe)));
  FSaisies = {motDePasse.toLower()};
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FDialogues, 1) << "the super-user was asked once";
  EXPECT_TRUE(FSaisies.empty());
  EXPECT_EQ(Compter(kDemarrageManuel), 1u);
  ASSERT_EQ(FMessages.size(), 1u) << platform::U8(FMessages.empty() ? String() : FMessages[0].Texte);
  EXPECT_EQ(FMessages[0].Genre, core::TZkTMsgDlgType::MDTAlerte);
  EXPECT_NE(FMessages[0].Titre.find(u"\"" + platform::U16(std::to_string(occupe)) + u"\""), String::npos)
      << platform::U8(FMessages[0].Titre);
  EXPECT_FALSE(FPublication->GetSitePublie());
  EXPECT_EQ(FFiche->LabelEtat1->text(), nonPublie);
  EXPECT_EQ(FFiche->BtnActivation->Caption(), activer);

  // Three wrong passwords (one differing from the right one by its first
  // character, one empty): three refusals, and nothing else happens.
  QString presque = motDePasse;
  presque[0] = presque[0] == u'A' ? u'B' : u'A';
  FMessages.clear();
  FDialogues = 0;
  FSaisies = {QStringLiteral("FAUX"), presque, QString()};
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FDialogues, 3);
  ASSERT_EQ(FMessages.size(), 3u);
  for (const auto& m : FMessages) EXPECT_EQ(m.Texte, u"Identifiant ou mot de passe incorrect !") << platform::U8(m.Texte);
  EXPECT_EQ(Compter(kDemarrageManuel), 1u);
  EXPECT_FALSE(FPublication->GetSitePublie());

  // A free port and the right password: published there, the journal line
  // followed by the manager's own, indented; the label and caption change.
  FMessages.clear();
  const uint16_t libre = PortLibre();
  FPublication->SetPort(platform::U16(std::to_string(libre)));
  FDialogues = 0;
  FSaisies = {motDePasse};
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FDialogues, 1);
  EXPECT_TRUE(FMessages.empty()) << platform::U8(FMessages.empty() ? String() : FMessages[0].Texte);
  EXPECT_TRUE(FPublication->GetSitePublie());
  EXPECT_EQ(Compter(kDemarrageManuel), 2u);
  const std::string trace = FBanc->Trace();
  const size_t ligne = trace.rfind(kDemarrageManuel);
  ASSERT_NE(ligne, std::string::npos);
  // The manager's lines come indented under the window's, its own inner
  // lines further still.
  EXPECT_NE(trace.find(kDemarrageManuel + "\r\n", ligne), std::string::npos);
  EXPECT_NE(trace.find("   TAdminGestionPublicationServeurHttp.Publier", ligne), std::string::npos) << trace.substr(ligne);
  EXPECT_NE(trace.find("     D\xC3\xA9marrage du ServeurHttp sur le port \"" + std::to_string(libre) + "\"", ligne),
            std::string::npos)
      << trace.substr(ligne);
  EXPECT_EQ(FBanc->PortHttp(), libre);
  const std::string page = Get(libre, "/index.html");
  EXPECT_EQ(webserver::test::Statut(page), 200) << page;
  EXPECT_NE(FFiche->LabelEtat1->text(), nonPublie);
  EXPECT_NE(FFiche->BtnActivation->Caption(), activer);
}

// No server on the command line: the server choice screen shows, in place of
// the main window, while the link waits for a choice, and hides once the
// chosen server's connection is ready; the main window then comes back.
TEST_F(FenetrePrincipaleLien, WithoutAServerTheChoiceScreenShowsInPlaceOfTheMainWindowUntilAServerIsConnected) {
  FBanc->SetArguments({});
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  const auto fabriqueAvant = linkmanager::FabriqueEcranClient();
  InstallerEcranClient();
  {
    std::vector<bool> principale;  // the main window shown, at each change
    desktop::screens::TEcranClientLien ecran(FBanc->Application(), [&](bool AMontre) { principale.push_back(!AMontre); });
    EXPECT_EQ(principale, std::vector<bool>{false}) << "the main window gives way from the start";
    auto* fenetre = dynamic_cast<desktop::screens::TEcranClient*>(ecran.Affichage());
    ASSERT_NE(fenetre, nullptr);
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_EnRechercheServeurs; }, 10s)) << FBanc->Trace();
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_FALSE(FBanc->Pomper([&] { return FBanc->Etat() != E::EPS_EnRechercheServeurs; }, 300ms))
        << "interactively the link waits for the administrator's choice";
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_EQ(FLoginsMontres, 0);
    // The choice the screen's connection makes: the target, then the state.
    auto info = core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IInformationConnexion>(
        linkmanager::IInformationConnexion::IID);
    ASSERT_TRUE(info);
    info->SetAdresseServeur(u"127.0.0.1");
    info->SetPortServeur(platform::U16(std::to_string(FBanc->Serveur().PortTcp())));
    FBanc->Gestion()->SetEtat(E::EPS_ServeurSelectionne);
    ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition; }, 60s)) << FBanc->Trace();
    EXPECT_EQ(FLoginsMontres, 1);
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_EQ(principale, (std::vector<bool>{false, true})) << "the main window is back";
  }
  linkmanager::FabriqueEcranClient() = fabriqueAvant;
}

}  // namespace
}  // namespace tests::lien::fenetreprincipalelien_test
