#include "core/IntercepteurAssert.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/OptionsLibrairies.h"

namespace core {
namespace {

struct TDialogueVu {
  String caption, texte, confirmation;
};
std::vector<TDialogueVu> GDialogues;
Integer GReponse = 0;
Integer DialogueTest(const String& c, const String& t, const String& k) {
  GDialogues.push_back({c, t, k});
  return GReponse;
}

class IntercepteurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GDialogues.clear();
    GReponse = 0;
    SetDialogueAssertion(&DialogueTest);
  }
  void TearDown() override {
    EnleverIntercepteurAssert();
    SetAssertErrorProc(nullptr);
    SetDialogueAssertion(nullptr);
    ReinitialiserOptionsLibrairies();
  }
  static void SiteA(bool ok) { QUORVEL_ASSERT_MSG(ok, String(u"valeur nulle")); }
  static void SiteB(bool ok) { QUORVEL_ASSERT(ok); }
  static void SiteVide(bool ok) { QUORVEL_ASSERT_MSG(ok, String(u"  ")); }
};

TEST_F(IntercepteurTest, StandardRaisesTheErrorWithOrWithoutInterceptor) {
  EXPECT_NO_THROW(SiteA(true));
  EXPECT_THROW(SiteA(false), EAssertionFailed);
  InstallerIntercepteurAssert();
  EXPECT_TRUE(IntercepteurAssertInstalle());
  try {
    SiteB(false);
    FAIL();
  } catch (const EAssertionFailed& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind("Echec de l'assertion (", 0), 0u) << m;
    EXPECT_NE(m.find("IntercepteurAssert_test.cpp, ligne "), std::string::npos) << m;
  }
  EXPECT_TRUE(GDialogues.empty());
}

TEST_F(IntercepteurTest, Int3WithoutADebuggerHasNoEffect) {
  InstallerIntercepteurAssert();
  OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertAsmInt3;
  ASSERT_FALSE(DebogueurPresent());
  EXPECT_NO_THROW(SiteA(false));
  EXPECT_TRUE(GDialogues.empty());
}

TEST_F(IntercepteurTest, ReportAndSilencedSites) {
  InstallerIntercepteurAssert();
  OptionsLibrairies().assertions.asm_int_3 = TypeOptionAssert::cAssertDialogue;
  EXPECT_NO_THROW(SiteA(false));
  ASSERT_EQ(GDialogues.size(), 1u);
  const auto& d = GDialogues[0];
  EXPECT_EQ(d.caption.rfind(u"Assertion non valide : IntercepteurAssert_test.cpp (ligne ", 0), 0u);
  EXPECT_NE(d.texte.find(u")\r\n\r\nvaleur nulle"), String::npos);
  EXPECT_EQ(d.confirmation.rfind(u"Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n", 0), 0u);
  EXPECT_NE(d.confirmation.find(u"\r\nLigne : "), String::npos);

  SiteB(false);  // the standard message is the caption
  EXPECT_EQ(GDialogues.back().caption, kEchecAssertion);
  SiteVide(false);
  EXPECT_NE(GDialogues.back().texte.find(u"(Aucun message)"), String::npos);
  EXPECT_EQ(GDialogues.back().caption.rfind(u"Assertion non valide : ", 0), 0u);

  GReponse = 2;  // "Tjs ignorer", confirmed
  SiteA(false);
  const size_t vus = GDialogues.size();
  GReponse = 0;
  SiteA(false);
  EXPECT_EQ(GDialogues.size(), vus);  // silenced
  SiteB(false);
  EXPECT_EQ(GDialogues.size(), vus + 1);  // other sites still report

  InstallerIntercepteurAssert();  // re-installing empties the silenced set
  SiteA(false);
  EXPECT_EQ(GDialogues.size(), vus + 2);
}

void AutreGestionnaire(const String&, const String&, Integer, const void*) {}

TEST_F(IntercepteurTest, RemovingLeavesAHandlerInstalledMeanwhile) {
  InstallerIntercepteurAssert();
  SetAssertErrorProc(&AutreGestionnaire);
  EnleverIntercepteurAssert();
  EXPECT_EQ(GetAssertErrorProc(), &AutreGestionnaire);
  SetAssertErrorProc(nullptr);
  InstallerIntercepteurAssert();
  EXPECT_TRUE(IntercepteurAssertInstalle());
  EnleverIntercepteurAssert();
  EXPECT_EQ(GetAssertErrorProc(), &AssertionStandard);
  EXPECT_FALSE(IntercepteurAssertInstalle());
}

}  // namespace
}  // namespace core
