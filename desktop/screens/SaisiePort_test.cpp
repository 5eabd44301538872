#include "desktop/screens/SaisiePort.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/widgets/OutilsTestsListes.h"
#include "desktop/widgets/Saisies.h"
#include "core/BoiteMessage.h"
#include "platform/Texte.h"
#include "desktop/rules/EtatSaisie.h"

namespace desktop::screens::saisieport_test {
namespace {

using core::String;

// The field of the running in-place entry.
QLineEdit* Champ() { return dynamic_cast<QLineEdit*>(desktop::rules::ChampsSaisieSimpleCourant); }

void Touche(int AKey, const QString& ATexte = {}) {
  QKeyEvent e(QEvent::KeyPress, AKey, Qt::NoModifier, ATexte);
  QApplication::sendEvent(Champ(), &e);
}

class SaisiePort : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    FFenetre.setGeometry(100, 100, 400, 300);
    FListe = new desktop::widgets::TKxSkinListe(&FFenetre);
    FListe->setGeometry(0, 0, 300, 200);
    desktop::widgets::tests::DefinirColonnes(*FListe, 2, 100);
    FListe->Liste().SetRowCount(3);
    FFenetre.show();
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
  }
  void TearDown() override {
    core::ReinitialiserRoutinesMessages();
    desktop::rules::EtatSaisie = 0;
  }
  // Once the entry's loop runs: its text replaced by ATexte, then Enter
  // (or Escape when AAbandon).
  void Taper(const QString& ATexte, bool AAbandon = false) {
    QTimer::singleShot(0, &FFenetre, [ATexte, AAbandon] {
      if (!Champ()) return;
      Champ()->selectAll();
      for (QChar c : ATexte) Touche(0, QString(c));
      Touche(AAbandon ? Qt::Key_Escape : Qt::Key_Return);
    });
  }

  QApplication& FApp = desktop::widgets::tests::ApplicationTest();
  QWidget FFenetre;
  desktop::widgets::TKxSkinListe* FListe = nullptr;
  std::vector<String> Messages;
};

const String kReserve =
    u"80 est un num\u00E9ro de port TCP r\u00E9serv\u00E9. Il est possible que cela pose des probl\u00E8mes de "
    u"compatibilit\u00E9 avec d'autres applications.";

// Both entry points answer alike.
TEST_F(SaisiePort, TheTypedPortIsCheckedAndOnlyAnAcceptedOneReplacesTheValue) {
  struct Cas {
    const char16_t* Tape;
    bool Accepte;
    String Valeur;    // the value afterwards, from "55000"
    String Message;   // the one message shown, or none
  };
  const Cas cas[] = {
      {u"49200", true, u"49200", {}},
      {u"80", true, u"80", kReserve},
      {u"abc", true, u"abc",
       u"Impossible de trouver le service abc. V\u00E9rifier l'orthographe ou d\u00E9finir le service."},
      {u"4 92 00", true, u"49200", {}},
      {u"70000", false, u"55000", u"70000 n'est pas un num\u00E9ro de port valide."},
      {u"0", false, u"55000", u"0 n'est pas un num\u00E9ro de port valide."},
  };
  const std::vector<std::pair<const char*, std::function<bool(String&)>>> entrees = {
      {"cell", [this](String& v) { return SaisirPort(v, 1, *FListe, 1, 1); }},
      {"rectangle", [this](String& v) { return SaisirPort(v, 1, FFenetre, QRect(10, 250, 120, 22)); }},
  };
  for (const auto& [nom, saisir] : entrees)
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(nom) + " " + platform::U8(c.Tape));
      Messages.clear();
      String valeur = u"55000";
      Taper(QString::fromStdU16String(c.Tape));
      EXPECT_EQ(saisir(valeur), c.Accepte);
      EXPECT_EQ(valeur, c.Valeur);
      if (c.Message.empty()) {
        EXPECT_TRUE(Messages.empty());
      } else {
        ASSERT_EQ(Messages.size(), 1u);
        EXPECT_EQ(Messages[0], c.Message);
      }
    }
}

TEST_F(SaisiePort, AnAbandonedEntryKeepsTheValueAndShowsNothing) {
  String valeur = u"55000";
  Taper(QStringLiteral("80"), true);
  EXPECT_FALSE(SaisirPort(valeur, 1, *FListe, 0, 1));
  EXPECT_EQ(valeur, u"55000");
  EXPECT_TRUE(Messages.empty());
}

TEST_F(SaisiePort, TheEntryTakesThirtyCharactersAndItsFlagOnlyDigits) {
  int longueur = 0;
  QTimer::singleShot(0, &FFenetre, [&] {
    longueur = Champ() ? Champ()->maxLength() : -1;
    Touche(Qt::Key_Escape);
  });
  String valeur = u"55000";
  EXPECT_FALSE(SaisirPort(valeur, 1, FFenetre, QRect(10, 250, 120, 22)));
  EXPECT_EQ(longueur, 30);
  // Digits only: the letters typed are refused by the field itself.
  Taper(QStringLiteral("5a5b001"));
  EXPECT_TRUE(SaisirPort(valeur, 1, FFenetre, QRect(10, 250, 120, 22), true));
  EXPECT_EQ(valeur, u"55001");
}

}  // namespace
}  // namespace desktop::screens::saisieport_test
