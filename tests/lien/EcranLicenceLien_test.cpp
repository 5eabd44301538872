// The login screen over a live link: the interactive web server started on
// the simulated database server given as its two arguments shows the real
// login form once the connection is ready; a password longer than the
// stored one is refused there, a wrong one comes back to it enabled, the
// right one (typed in lower case) hides it, the demo school's base loads and
// the site then publishes.
#include <gtest/gtest.h>

#include <QApplication>
#include <future>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/Traduction.h"
#include "desktop/screens/EcranLicence.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "linkmanager/InstallationLien.h"
#include "platform/Collation.h"
#include "platform/Texte.h"
#include "tests/lien/EssaiLien_test.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"
#include "webserver/PublicationServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace tests::lien::ecranlicencelien_test {
namespace {

using namespace std::chrono_literals;
using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;

class EcranLicenceLien : public TEssaiLien {
 protected:
  EcranLicenceLien() : TEssaiLien("licence_") {}
  void SetUp() override {
    TEssaiLien::SetUp();
    if (HasFatalFailure()) return;
    desktop::widgets::tests::ApplicationTest();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String& ATitre,
                                                 core::TZkTMsgDlgType, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      FMessages.push_back(ATitre + u"|" + AMessage);
      return core::mrOk;
    };
    // As the interactive program installs it.
    FEcran.reset(desktop::screens::CreerEcranLicence());
    auto& fenetre = linkmanager::FenetrePrincipaleLien();
    fenetre.MontrerEcranLogin = [this] {
      ++FMontres;
      if (!FEcran->GestionClient())
        FEcran->SetGestionClient(core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(
                                     linkmanager::IGestionClient::IID)
                                     .Get());
      FEcran->Montrer();
    };
    fenetre.CacherEcranLogin = [this] { FEcran->hide(); };
  }
  void TearDown() override {
    if (FBanc) FBanc->ArreterServeurWeb();
    linkmanager::FenetrePrincipaleLien() = {};
    if (FEcran) FEcran->SetGestionClient(nullptr);
    FEcran.reset();
    core::ReinitialiserRoutinesMessages();
    TEssaiLien::TearDown();
  }
  // The link's loop and the screen's events, until AFait.
  bool Pomper(const std::function<bool()>& AFait, std::chrono::milliseconds ADelai = 60s) {
    return FBanc->Pomper(
        [&] {
          QApplication::processEvents();
          return AFait();
        },
        ADelai);
  }
  void Taper(const String& AMotDePasse) {
    FEcran->EditMotDePasse->setText(QString::fromStdU16String(AMotDePasse));
    FEcran->BtnValider->ButtonClick();
  }
  bool Affiche() const { return FEcran->isVisible() && FEcran->isEnabled() && FEcran->BtnValider->isEnabled(); }

  std::unique_ptr<desktop::screens::TEcranLicence> FEcran;
  std::vector<String> FMessages;
  int FMontres = 0;
};

TEST_F(EcranLicenceLien, AWrongPasswordComesBackToTheScreenAndTheRightOneHidesItAndPublishes) {
  const core::essai::TModuleFrancais francais;
  ASSERT_TRUE(francais.Charge);
  FBanc->SetArguments({u"127.0.0.1", platform::U16(std::to_string(FBanc->Serveur().PortTcp()))});
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  ASSERT_FALSE(FBanc->Application().EstLanceCommeServiceNT());
  ASSERT_TRUE(Pomper([&] { return FBanc->Etat() == E::EPS_EnCoursDeSaisieDuLogin && Affiche(); }))
      << "state " << static_cast<int>(FBanc->Etat()) << "\n"
      << FBanc->Trace();
  EXPECT_EQ(FMontres, 1);
  EXPECT_EQ(FEcran->EditLogin->text(), QStringLiteral("SPR"));
  EXPECT_FALSE(FEcran->EditLogin->isEnabled());

  const String motDePasse = FBanc->MotDePasseSuperviseur();
  ASSERT_FALSE(motDePasse.empty());
  ASSERT_NE(motDePasse, u"FAUX");
  // As the link words a refused login, titled.
  const String refus = core::Traduire(u"EcnNetClientAccesBaseImpossible") + u"|" +
                       core::Traduire(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects") + u"\r" +
                       core::Traduire(u"EcnLicencesVeuillezRecommencer");
  ASSERT_FALSE(core::Traduire(u"EcnLicencesIdentifiantsOuMotsDePasseIncorrects").empty());
  ASSERT_FALSE(core::Traduire(u"EcnNetClientAccesBaseImpossible").empty());

  // One character more than the right password: the stored password could
  // not tell them apart, so the screen refuses it before anything is sent.
  Taper(motDePasse + u"X");
  EXPECT_TRUE(Affiche()) << "refused at once, the screen stays enabled";
  EXPECT_EQ(FMontres, 1);
  EXPECT_EQ(FBanc->Etat(), E::EPS_EnCoursDeSaisieDuLogin);
  EXPECT_TRUE(FEcran->EditMotDePasse->text().isEmpty());
  EXPECT_EQ(FMessages, std::vector<String>{refus});

  // Other wrong passwords, the right one's beginning among them, go to the
  // server, which refuses them.
  for (const String& faux : {String(u"faux"), motDePasse.substr(0, motDePasse.size() - 1)}) {
    const int montres = FMontres;
    const size_t messages = FMessages.size();
    Taper(faux);
    EXPECT_FALSE(FEcran->isEnabled()) << "disabled while the link logs in";
    ASSERT_TRUE(Pomper([&] { return FMontres == montres + 1 && Affiche(); })) << FBanc->Trace();
    EXPECT_EQ(FBanc->Etat(), E::EPS_EnCoursDeSaisieDuLogin);
    EXPECT_TRUE(FEcran->EditMotDePasse->text().isEmpty());
    ASSERT_EQ(FMessages.size(), messages + 1) << "the refusal reported once";
    EXPECT_EQ(FMessages.back(), refus);
    EXPECT_EQ(FBanc->BaseWeb(), nullptr) << "no base without the login";
  }
  const int montres = FMontres;

  // The screen sends it upper-cased: typed in lower case, it still logs in.
  const String minuscules = platform::EnMinuscules(motDePasse);
  Taper(platform::EnMajuscules(minuscules) == motDePasse ? minuscules : motDePasse);
  ASSERT_TRUE(Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition; }))
      << "state " << static_cast<int>(FBanc->Etat()) << "\n"
      << FBanc->Trace();
  QApplication::processEvents();
  EXPECT_FALSE(FEcran->isVisible()) << "hidden once logged in";
  EXPECT_EQ(FMontres, montres);
  EXPECT_NE(FBanc->BaseWeb(), nullptr);
  // The password typed never reaches the trace.
  EXPECT_EQ(FBanc->Trace().find(platform::U8(motDePasse)), std::string::npos);

  auto publication = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  auto* gestion = linkmanager::GestionPublication(publication.Get());
  ASSERT_NE(gestion, nullptr);
  const uint16_t port = PortLibre();
  gestion->SetPort(platform::U16(std::to_string(port)));
  gestion->Publier();
  EXPECT_TRUE(gestion->GetSitePublie());
  auto reponse = std::async(std::launch::async, [port] {
    return webserver::test::EnvoyerBrut(port, "GET /index.html HTTP/1.1\r\nHost: t\r\nConnection: close\r\n\r\n");
  });
  Pomper([&] { return reponse.wait_for(0ms) == std::future_status::ready; }, 10s);
  const std::string page = reponse.get();
  EXPECT_EQ(webserver::test::Statut(page), 200) << page;
}

}  // namespace
}  // namespace tests::lien::ecranlicencelien_test
