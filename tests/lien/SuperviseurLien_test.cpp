// The super-user as the link knows him: the web server, run as a service,
// logs in to the database server with the super-user's password, and the
// empty teacher's teacher-edition password is that one while the link
// lives; a link that does not log in as the super-user, or none, leaves
// the teacher edition closed.
#include <gtest/gtest.h>
#include <unistd.h>

#include "core/Type_MotDePasseCrypte.h"
#include "formats/shared/NetXiQdr_Professeur.h"
#include "tests/lien/BancLien.h"
#include "tests/lien/EssaiLien_test.h"

namespace tests::lien {
namespace {

namespace fs = std::filesystem;
using core::String;
using E = linkmanager::TypeEtatVelmareServeurHttp;
using namespace std::chrono_literals;

// The clear text of the teacher-edition password the empty teacher would get now.
String MotDePasseProfesseurVide() {
  return core::MotDePasseCrypteVersChaine(
      core::HexaVersMotDePasseCrypte(formats::shared::MotDePasseBrisquetDuProfesseurVide()));
}

class SuperviseurDuLien : public TEssaiLien {
 protected:
  SuperviseurDuLien() : TEssaiLien("lien_spr_") {}
  // The simulated server's super-user password, as the service is given it (upper case).
  String Superviseur() const {
    return core::MotDePasseCrypteVersChaine(core::ChaineVersMotDePasseCrypte(FBanc->MotDePasseSuperviseur()));
  }

  // Neither the super-user's, nor the empty one, nor the same twice.
  void VerifierFerme(const char* AQuand) {
    SCOPED_TRACE(AQuand);
    const String a = MotDePasseProfesseurVide(), b = MotDePasseProfesseurVide();
    EXPECT_NE(a, u"");
    EXPECT_NE(a, Superviseur());
    EXPECT_NE(a, b);
  }
};

TEST_F(SuperviseurDuLien, TheEmptyTeachersPasswordIsTheSuperUsersWhileTheServiceIsLoggedIn) {
  ASSERT_FALSE(Superviseur().empty());
  VerifierFerme("before the link is installed");
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Etat() == E::EPS_EnEdition; }, 30s)) << FBanc->Trace();
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(FBanc->MotDePasseEchange()), Superviseur());
  EXPECT_EQ(MotDePasseProfesseurVide(), Superviseur());
  FBanc->ArreterServeurWeb();
  VerifierFerme("once the link is removed");
}

// Started as a program, not as a service, the link logs in as no super-user.
TEST_F(SuperviseurDuLien, AProgramThatIsNoServiceLeavesTheTeacherEditionClosed) {
  FBanc->SetArguments({});
  std::string erreur;
  ASSERT_TRUE(FBanc->DemarrerServeurWeb(erreur)) << erreur;
  FBanc->Pomper([] { return false; }, 2s);
  VerifierFerme("with the link installed");
}

}  // namespace
}  // namespace tests::lien
