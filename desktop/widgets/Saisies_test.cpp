#include "desktop/widgets/Saisies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <vector>

#include "desktop/widgets/ApplicationBureau.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/ZkTAbstractList.h"
#include "core/BoiteMessage.h"

namespace desktop::widgets::saisies_test {

using T = desktop::rules::TypeToucheDeValidation;

// The field of the running edit.
TChampsSaisieSimple* Champ() {
  auto* c = desktop::rules::ChampsSaisieSimpleCourant ? desktop::rules::ChampsSaisieSimpleCourant : desktop::rules::ChampsSaisieNumeriqueCourant;
  return dynamic_cast<TChampsSaisieSimple*>(c);
}

void Touche(int AKey, const QString& ATexte = {}, Qt::KeyboardModifiers AMod = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, AKey, AMod, ATexte);
  QApplication::sendEvent(Champ(), &e);
}

void Taper(const QString& ATexte) {
  for (QChar c : ATexte) Touche(0, QString(c));
}

class Saisies : public ::testing::Test {
 protected:
  void SetUp() override {
    FFenetre.resize(300, 200);
    FFenetre.show();
    FFenetre.activateWindow();
    core::RoutineAfficherBoiteMessage() = [this](bool, const core::String& AMessage, const core::String&,
                                                 core::TZkTMsgDlgType, core::Byte, void*, core::Integer,
                                                 core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::mrOk;
    };
  }
  void TearDown() override {
    core::ReinitialiserRoutinesMessages();
    desktop::rules::EtatSaisie = 0;
  }
  // Runs AScript once the edit's loop is running, the steps one event apart.
  void Script(std::vector<std::function<void()>> AEtapes) {
    FEtapes = std::move(AEtapes);
    FIndice = 0;
    Suivante();
  }
  void Suivante() {
    QTimer::singleShot(0, &FFenetre, [this] {
      if (FIndice >= FEtapes.size() || !Champ()) return;
      FEtapes[FIndice++]();
      Suivante();
    });
  }
  bool Rectangle(core::String& ATexte, T& ATouche, bool AObligatoire = false,
                 TypeFctTestToucheDeValidation ATest = nullptr) {
    return SaisirDansRectangle(FFenetre, TSimpleDataType::sftString, QRect(10, 10, 120, 22), 0, false, AObligatoire,
                               false, ATest, ATouche, ATexte);
  }

  QApplication& FApp = tests::ApplicationTest();
  QWidget FFenetre;
  std::vector<std::function<void()>> FEtapes;
  size_t FIndice = 0;
  std::vector<core::String> Messages;
};

TEST_F(Saisies, AMandatoryFieldLeftEmptyCannotBeValidated) {
  struct Cas {
    const char* Nom;
    std::function<void()> Fin;
  };
  const Cas cas[] = {
      {"Escape", [] { Touche(Qt::Key_Escape); }},
      {"click elsewhere", [] { Champ()->SortirSiPossible(true); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    core::String texte = u"avant";
    T touche = T::tvAucune;
    Script({[] { Champ()->clear(); }, [] { Touche(Qt::Key_Return); },
            [] { EXPECT_EQ(desktop::rules::EtatSaisie, 0) << "Enter validated an empty mandatory field"; },
            [] { Touche(Qt::Key_Tab); }, [] { EXPECT_EQ(desktop::rules::EtatSaisie, 0); }, c.Fin});
    EXPECT_FALSE(Rectangle(texte, touche, true, ValidationParRetourOuTabulation));
    EXPECT_EQ(texte, u"avant");
    EXPECT_EQ(desktop::rules::ChampsSaisieSimpleCourant, nullptr);
  }
}

TEST_F(Saisies, TabValidatesOnlyWithTheTabTest) {
  core::String texte = u"x";
  T touche = T::tvAucune;
  Script({[] { Taper(QStringLiteral("yz")); }, [] { Touche(Qt::Key_Tab); }});
  EXPECT_TRUE(Rectangle(texte, touche, false, ValidationParRetourOuTabulation));
  EXPECT_EQ(touche, T::tvTabulationAvant);
  EXPECT_EQ(texte, u"xyz");

  // With the default test, Tab moves the focus on, which validates as an exit.
  QLineEdit voisin(&FFenetre);
  voisin.setGeometry(10, 100, 50, 20);
  voisin.show();
  Script({[] { Taper(QStringLiteral("2")); }, [] { Touche(Qt::Key_Tab); }});
  EXPECT_TRUE(Rectangle(texte, touche));
  EXPECT_EQ(touche, T::tvAucune);
  EXPECT_EQ(desktop::rules::EtatSaisie, desktop::rules::esValidee | desktop::rules::esSortie);
  EXPECT_EQ(texte, u"xyz2");
}

TEST_F(Saisies, NumericFieldsFilterSignAndSeparator) {
  const QChar sep = TChampsSaisieNumerique::SeparateurDecimal();
  core::String texte;
  T touche = T::tvAucune;
  Script({[] { Taper(QStringLiteral("-12.5")); },
          [sep] { EXPECT_EQ(Champ()->text(), QStringLiteral("12") + sep + QStringLiteral("5")); },
          [] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirNombreDansRectangle(FFenetre, TNumericDataType::nftReal, QRect(5, 5, 80, 20), u"######,####", true, false, false, nullptr,
                                        touche, texte, false));
  EXPECT_EQ(QString::fromStdU16String(texte), QStringLiteral("12") + sep + QStringLiteral("5"));
  EXPECT_EQ(touche, T::tvRetour);

  // A comma typed by the caller's text comes back as the separator.
  texte = u"3,25";
  Script({[] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirNombreDansRectangle(FFenetre, TNumericDataType::nftReal, QRect(5, 5, 80, 20), u"", false, false, false, nullptr, touche,
                                        texte, true));
  EXPECT_EQ(QString::fromStdU16String(texte), QStringLiteral("3") + sep + QStringLiteral("25"));
}

TEST_F(Saisies, EndingFromOutsideAnswersAsTheStateSays) {
  struct Cas {
    bool Abandon, Obligatoire, Vider, Attendu;
    const char16_t* Texte;
  };
  for (const auto& c : {Cas{true, false, false, false, u"avant"}, Cas{false, false, false, true, u"avantplus"},
                        Cas{false, true, true, false, u"avant"}}) {
    core::String texte = u"avant";
    T touche = T::tvAucune;
    Script({[c] {
              if (c.Vider)
                Champ()->clear();
              else
                Taper(QStringLiteral("plus"));
            },
            [c] { EXPECT_TRUE(desktop::rules::TerminerSaisieEnCellule(c.Abandon)); }});
    TZkTDrawAbstractList liste(&FFenetre);
    liste.SetColCount(3);
    liste.SetRowCount(4);
    liste.setGeometry(0, 0, 250, 150);
    liste.show();
    EXPECT_EQ(SaisirDansCellule(liste, TSimpleDataType::sftString, 1, 1, 0, false, c.Obligatoire, nullptr, touche,
                                texte),
              c.Attendu);
    EXPECT_EQ(texte, c.Texte);
  }
}

TEST_F(Saisies, TheCellFieldTakes255CharactersAndKeepsUtf16) {
  TZkTDrawAbstractList liste(&FFenetre);
  liste.SetColCount(3);
  liste.SetRowCount(4);
  liste.setGeometry(0, 0, 250, 150);
  liste.show();
  int longueur = 0;
  core::String texte = u"\u0142\u03a9";
  T touche = T::tvAucune;
  Script({[&] { longueur = Champ()->maxLength(); }, [] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirDansCellule(liste, TSimpleDataType::sftString, 1, 1, 0, false, false, nullptr, touche, texte));
  EXPECT_EQ(longueur, 255);
  EXPECT_EQ(texte, u"\u0142\u03a9");
  texte.clear();
  Script({[] { Taper(QString(300, QLatin1Char('a'))); }, [] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirDansCellule(liste, TSimpleDataType::sftString, 1, 1, 0, false, false, nullptr, touche, texte));
  EXPECT_EQ(texte, core::String(255, u'a'));
}

TEST_F(Saisies, AFailingHandlerEndsTheEditAndTheRoutineComesBack) {
  int appelsPrecedente = 0;
  RoutineExceptionApplication() = [&](std::exception_ptr) { ++appelsPrecedente; };
  core::String texte = u"a";
  T touche = T::tvAucune;
  // As our application object's notify does with a handler that raises.
  Script({[] { NotifierSousGarde([]() -> bool { throw std::runtime_error("panne"); }); }});
  EXPECT_FALSE(Rectangle(texte, touche));
  EXPECT_TRUE(desktop::rules::EtatSaisie & desktop::rules::esErreur);
  ASSERT_EQ(Messages.size(), 1u);
  EXPECT_EQ(Messages[0], u"panne");
  EXPECT_EQ(texte, u"a");
  NotifierSousGarde([]() -> bool { throw std::runtime_error("apres"); });
  EXPECT_EQ(appelsPrecedente, 1);
  RoutineExceptionApplication() = AfficherExceptionApplication;
}

TEST_F(Saisies, ARectangleEditDoesNotNest) {
  core::String texte = u"a", autre = u"b";
  T touche = T::tvAucune, autreTouche = T::tvAucune;
  bool interieur = true;
  Script({[&] { interieur = Rectangle(autre, autreTouche); }});
  EXPECT_TRUE(Rectangle(texte, touche));
  EXPECT_FALSE(interieur);
  EXPECT_EQ(autre, u"b");
  EXPECT_EQ(desktop::rules::EtatSaisie & desktop::rules::esSortie, desktop::rules::esSortie);
}

TEST_F(Saisies, AutoSelectDecidesWhetherTypingReplacesTheText) {
  struct Cas {
    bool AutoSelect;
    const char16_t* Attendu;
  };
  for (const auto& c : {Cas{true, u"z"}, Cas{false, u"abcz"}}) {
    core::String texte = u"abc";
    T touche = T::tvAucune;
    Script({[] { Taper(QStringLiteral("z")); }, [] { Touche(Qt::Key_Return); }});
    EXPECT_TRUE(SaisirDansRectangle(FFenetre, TSimpleDataType::sftString, QRect(10, 10, 120, 22), 10, c.AutoSelect,
                                    false, true, nullptr, touche, texte));
    EXPECT_EQ(texte, c.Attendu);
  }
  // The numeric field selects all after its move in every case.
  core::String nombre = u"42";
  T touche = T::tvAucune;
  Script({[] { Taper(QStringLiteral("7")); }, [] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirNombreDansRectangle(FFenetre, TNumericDataType::nftLongInt, QRect(5, 5, 80, 20), u"", false,
                                        false, false, nullptr, touche, nombre, false));
  EXPECT_EQ(nombre, u"7");
}

TEST_F(Saisies, TheFieldsKindRefusesWhatItCannotHold) {
  struct Cas {
    TSimpleDataType Type;
    const char* Frappe;
    const char16_t* Attendu;
  };
  for (const auto& c :
       {Cas{TSimpleDataType::sftByte, "2a5-6", u"25"}, Cas{TSimpleDataType::sftChar, "xy", u"x"},
        Cas{TSimpleDataType::sftShortInt, "-1289", u"-128"}, Cas{TSimpleDataType::sftString, "-1a", u"-1a"},
        // A boolean or yes/no field keeps its last letter of the two, in capitals.
        Cas{TSimpleDataType::sftBoolean, "vxf", u"F"}, Cas{TSimpleDataType::sftBoolean, "fav", u"V"},
        Cas{TSimpleDataType::sftYesNo, "nvo", u"O"}, Cas{TSimpleDataType::sftYesNo, "xn", u"N"}}) {
    SCOPED_TRACE(c.Frappe);
    core::String texte;
    T touche = T::tvAucune;
    const QString frappe = QString::fromLatin1(c.Frappe);
    Script({[frappe] { Taper(frappe); }, [] { Touche(Qt::Key_Return); }});
    EXPECT_TRUE(SaisirDansRectangle(FFenetre, c.Type, QRect(10, 10, 120, 22), 0, false, false, false, nullptr, touche,
                                    texte));
    EXPECT_EQ(texte, c.Attendu);  // a byte's "256" loses its last digit
  }
  // A numeric field of an integer kind takes no separator, even with a mask that has one.
  core::String nombre;
  T touche = T::tvAucune;
  Script({[] { Taper(QStringLiteral("12.5")); }, [] { Touche(Qt::Key_Return); }});
  EXPECT_TRUE(SaisirNombreDansRectangle(FFenetre, TNumericDataType::nftWord, QRect(5, 5, 80, 20), u"######,##",
                                        false, false, false, nullptr, touche, nombre, true));
  EXPECT_EQ(nombre, u"125");
}

}  // namespace desktop::widgets::saisies_test
