// The interactive program's main window over a live link: the web server
// started on the simulated database server given as its two arguments, the
// login typed on the login screen, the base of the demo school loaded; then
// the window's activation button, behind the super-user's login (answered
// here), opens the site or reports why it cannot.
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <memory>

#include <QLabel>

#include "app/Application.h"
#include "app/Journaux.h"
#include "bureau/KxbsSkinButton.h"
#include "bureau/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "ecrans/AdministrationAuthentification.h"
#include "ecrans/FicheServeurHttp.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/EcranLicence.h"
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

// The super-user's answer, queued (refused once they run out).
class TAuthentificationFactice : public core::TObjetInterfacable,
                                 public virtual ecrans::IAdministrationAuthentification {
 public:
  bool AuthentifierSuperUtilisateur() override {
    ++Appels;
    if (Reponses.empty()) return false;
    const bool r = Reponses.front();
    Reponses.erase(Reponses.begin());
    return r;
  }
  bool VerifierAffectationMotDePasseSPR() override { return true; }
  std::vector<bool> Reponses;
  int Appels = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<ecrans::IAdministrationAuthentification>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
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
    bureau::tests::ApplicationTest();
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
    FAuthentification = core::CreerRef<TAuthentificationFactice>();
    core::TSingletonDictionnaireExtensions::AjouterExtension(ecrans::IAdministrationAuthentification::IID,
                                                             FAuthentification.Get());
  }
  void TearDown() override {
    FFiche.reset();
    core::TSingletonDictionnaireExtensions::SupprimerExtension(ecrans::IAdministrationAuthentification::IID);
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
    ecrans::TypeContexteFicheServeurHttp c;
    c.Application = &FBanc->Application();
    FFiche = std::make_unique<ecrans::TFicheServeurHttp>(std::move(c));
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
  std::unique_ptr<ecrans::TFicheServeurHttp> FFiche;
  linkmanager::IGestionPublicationServeurHttp* FPublication = nullptr;
  std::vector<Message> FMessages;
  core::TRef<TAuthentificationFactice> FAuthentification;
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

  // A busy port: the alert is headed with the publication's own title and
  // the site stays closed.
  const uint16_t occupe = PortLibre();
  PortOccupe tenu(occupe);
  ASSERT_TRUE(tenu.Tenu);
  FPublication->SetPort(platform::U16(std::to_string(occupe)));
  FAuthentification->Reponses = {true};
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FAuthentification->Appels, 1) << "the super-user was asked";
  EXPECT_EQ(Compter(kDemarrageManuel), 1u);
  ASSERT_EQ(FMessages.size(), 1u);
  EXPECT_EQ(FMessages[0].Genre, core::TZkTMsgDlgType::MDTAlerte);
  EXPECT_NE(FMessages[0].Titre.find(u"\"" + platform::U16(std::to_string(occupe)) + u"\""), String::npos)
      << platform::U8(FMessages[0].Titre);
  EXPECT_FALSE(FPublication->GetSitePublie());
  EXPECT_EQ(FFiche->LabelEtat1->text(), nonPublie);
  EXPECT_EQ(FFiche->BtnActivation->Caption(), activer);

  // A refused login changes nothing.
  FMessages.clear();
  FFiche->Activerleserveur1Click();
  EXPECT_EQ(FAuthentification->Appels, 2);
  EXPECT_TRUE(FMessages.empty());
  EXPECT_EQ(Compter(kDemarrageManuel), 1u);
  EXPECT_FALSE(FPublication->GetSitePublie());

  // A free port and the right password: published there, the journal line
  // followed by the manager's own, indented; the label and caption change.
  FMessages.clear();
  const uint16_t libre = PortLibre();
  FPublication->SetPort(platform::U16(std::to_string(libre)));
  FAuthentification->Reponses = {true};
  FFiche->Activerleserveur1Click();
  EXPECT_TRUE(FMessages.empty()) << platform::U8(FMessages.empty() ? String() : FMessages[0].Texte);
  EXPECT_TRUE(FPublication->GetSitePublie());
  EXPECT_EQ(Compter(kDemarrageManuel), 2u);
  const std::string trace = FBanc->Trace();
  const size_t ligne = trace.rfind(kDemarrageManuel);
  ASSERT_NE(ligne, std::string::npos);
  EXPECT_NE(trace.find("TAdminGestionPublicationServeurHttp.Publier", ligne), std::string::npos);
  EXPECT_NE(trace.find("  D\xC3\xA9marrage du ServeurHttp sur le port \"" + std::to_string(libre) + "\"", ligne),
            std::string::npos)
      << trace.substr(ligne);
  EXPECT_EQ(FBanc->PortHttp(), libre);
  const std::string page = Get(libre, "/index.html");
  EXPECT_EQ(webserver::test::Statut(page), 200) << page;
  EXPECT_NE(FFiche->LabelEtat1->text(), nonPublie);
  EXPECT_NE(FFiche->BtnActivation->Caption(), activer);
}

}  // namespace
}  // namespace tests::lien::fenetreprincipalelien_test
