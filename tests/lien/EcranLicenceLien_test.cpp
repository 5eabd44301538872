// The login screen over a live link: the interactive web server started on
// the simulated database server given as its two arguments shows the real
// login form once the connection is ready; a wrong super-user password
// comes back to it enabled, the right one (typed in lower case) hides it,
// the demo school's base loads and the site then publishes.
#include <gtest/gtest.h>

#include <QApplication>
#include <future>
#include <memory>
#include <vector>

#include "app/Application.h"
#include "bureau/KxbsSkinButton.h"
#include "bureau/OutilsTestsBureau.h"
#include "core/BoiteMessage.h"
#include "core/DictionnaireExtensions.h"
#include "ecrans/EcranLicence.h"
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
    bureau::tests::ApplicationTest();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String& ATitre,
                                                 core::TZkTMsgDlgType, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      FMessages.push_back(ATitre + u"|" + AMessage);
      return core::mrOk;
    };
    // As the interactive program installs it.
    FEcran.reset(ecrans::CreerEcranLicence());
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

  std::unique_ptr<ecrans::TEcranLicence> FEcran;
  std::vector<String> FMessages;
  int FMontres = 0;
};

TEST_F(EcranLicenceLien, AWrongPasswordComesBackToTheScreenAndTheRightOneHidesItAndPublishes) {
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
  Taper(u"faux");
  EXPECT_FALSE(FEcran->isEnabled()) << "disabled while the link logs in";
  ASSERT_TRUE(Pomper([&] { return FMontres == 2 && Affiche(); })) << FBanc->Trace();
  EXPECT_EQ(FBanc->Etat(), E::EPS_EnCoursDeSaisieDuLogin);
  EXPECT_TRUE(FEcran->EditMotDePasse->text().isEmpty());
  EXPECT_EQ(FMessages.size(), 1u) << "the refusal reported once";
  EXPECT_EQ(FBanc->BaseWeb(), nullptr) << "no base without the login";

  // The screen sends it upper-cased: typed in lower case, it still logs in.
  const String minuscules = platform::EnMinuscules(motDePasse);
  Taper(platform::EnMajuscules(minuscules) == motDePasse ? minuscules : motDePasse);
  ASSERT_TRUE(Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition; }))
      << "state " << static_cast<int>(FBanc->Etat()) << "\n"
      << FBanc->Trace();
  QApplication::processEvents();
  EXPECT_FALSE(FEcran->isVisible()) << "hidden once logged in";
  EXPECT_EQ(FMontres, 2);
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
