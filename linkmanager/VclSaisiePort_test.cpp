#include "linkmanager/VclSaisiePort.h"

#include <gtest/gtest.h>
#include <netdb.h>

#include <vector>

#include "core/BoiteMessage.h"
#include "platform/Texte.h"

namespace linkmanager::vcl_saisie_port_test {
namespace {

using core::String;

// Collects the messages shown, answering as the closing key would.
class SaisiePort : public ::testing::Test {
 protected:
  void SetUp() override {
    Ancienne = core::RoutineAfficherBoiteMessage();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& m, const String&, core::TZkTMsgDlgType g,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(m);
      Genres.push_back(g);
      return core::mrOk;
    };
  }
  void TearDown() override { core::RoutineAfficherBoiteMessage() = Ancienne; }
  core::TRoutineAfficherBoiteMessage Ancienne;
  std::vector<String> Messages;
  std::vector<core::TZkTMsgDlgType> Genres;
};

TEST_F(SaisiePort, NumbersAreClassifiedValidReservedOrInvalidWithTheirMessages) {
  const struct {
    String Texte;
    TypeAnalysePort Code;
    core::Integer Port;
    bool Accepte;
    String Message;
  } cas[] = {
      {u"49151", TypeAnalysePort::Reserve, 49151, true,
       u"49151 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       u"d'autres applications."},
      {u"55000", TypeAnalysePort::Valide, 55000, true, u""},
      {u"49152", TypeAnalysePort::Valide, 49152, true, u""},
      {u"65535", TypeAnalysePort::Valide, 65535, true, u""},
      {u"1", TypeAnalysePort::Reserve, 1, true,
       u"1 est un numéro de port TCP réservé. Il est possible que cela pose des problèmes de compatibilité avec "
       u"d'autres applications."},
      {u"0", TypeAnalysePort::Invalide, 0, false, u"0 n'est pas un numéro de port valide."},
      {u"-3", TypeAnalysePort::Invalide, -3, false, u"-3 n'est pas un numéro de port valide."},
      {u"70000", TypeAnalysePort::Invalide, 70000, false, u"70000 n'est pas un numéro de port valide."},
      {u"65536", TypeAnalysePort::Invalide, 65536, false, u"65536 n'est pas un numéro de port valide."},
  };
  for (const auto& c : cas) {
    const std::string nom = platform::Utf16VersUtf8(c.Texte);
    core::Integer port = -1;
    EXPECT_EQ(AnalyserPort(c.Texte, 1, port), c.Code) << nom;
    EXPECT_EQ(port, c.Port) << nom;
    Messages.clear();
    EXPECT_EQ(ValiderPort(c.Texte, 1), c.Accepte) << nom;
    if (c.Message.empty()) {
      EXPECT_TRUE(Messages.empty()) << nom;
    } else {
      ASSERT_EQ(Messages.size(), 1u) << nom;
      EXPECT_EQ(Messages[0], c.Message) << nom;
      EXPECT_EQ(Genres[0], core::TZkTMsgDlgType::MDTAlerte) << nom;
    }
  }
}

TEST_F(SaisiePort, AServiceNameGivesItsPortAndAnUnknownOneIsAcceptedWithAMessage) {
  if (!::getservbyname("ssh", "tcp")) GTEST_SKIP() << "no ssh in this system's services database";
  core::Integer port = 0;
  EXPECT_EQ(AnalyserPort(u"ssh", 1, port), TypeAnalysePort::Reserve);
  EXPECT_EQ(port, 22);
  // Without a protocol name the first entry of any protocol answers.
  EXPECT_EQ(AnalyserPort(u"ssh", 5, port), TypeAnalysePort::Reserve);
  EXPECT_EQ(port, 22);

  EXPECT_EQ(AnalyserPort(u"zzz", 1, port), TypeAnalysePort::ServiceInconnu);
  EXPECT_TRUE(ValiderPort(u"zzz", 1));
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], u"Impossible de trouver le service zzz. Vérifier l'orthographe ou définir le service.");
}

TEST_F(SaisiePort, AConfirmedEntryLosesItsBlanksAndIsCutToItsLengthACancelledOneIsRefused) {
  String valeur = u" 55 000 ";
  EXPECT_TRUE(ConclureSaisiePort(true, valeur, 1));
  EXPECT_EQ(valeur, u"55000");
  EXPECT_TRUE(Messages.empty());
  EXPECT_EQ(TexteSaisiPort(String(40, u'1')), String(30, u'1'));
  valeur = u"55000";
  EXPECT_FALSE(ConclureSaisiePort(false, valeur, 1));
  EXPECT_TRUE(Messages.empty());
}

}  // namespace
}  // namespace linkmanager::vcl_saisie_port_test
