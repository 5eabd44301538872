#include "desktop/widgets/KxbsSkinDateEdit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <memory>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "platform/Horloge.h"

namespace desktop::widgets::kxbs_skin_date_edit_test {

using platform::EncoderDate;

class KxbsSkinDateEdit : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(EncoderDate(2011, 6, 15)));
    FEdit = std::make_unique<TKxbsSkinDateEdit>();
    FEdit->SetEditMask(u"!99/99/0000");
    FEdit->SetButtonMode(true);
    FEdit->setCursorPosition(0);
  }
  void TearDown() override {
    FEdit.reset();
    platform::InstallerHorloge(nullptr);
  }
  // Types the digits one by one from the start; the display text after each.
  std::vector<QString> Taper(const QString& AChiffres) {
    FEdit->clear();
    FEdit->setCursorPosition(0);
    std::vector<QString> r;
    for (QChar c : AChiffres) {
      QKeyEvent e(QEvent::KeyPress, Qt::Key_0 + (c.unicode() - u'0'), Qt::NoModifier, QString(c));
      QApplication::sendEvent(FEdit.get(), &e);
      r.push_back(FEdit->displayText());
    }
    return r;
  }
  std::unique_ptr<TKxbsSkinDateEdit> FEdit;
};

TEST_F(KxbsSkinDateEdit, AnImpossibleDateIsRefusedAtItsLastDigit) {
  const std::vector<QString> etapes = Taper(QStringLiteral("31022011"));
  EXPECT_EQ(etapes[6], QStringLiteral("31/02/201 "));
  EXPECT_EQ(etapes[7], QStringLiteral("31/02/201 "));
  EXPECT_EQ(FEdit->Date(), 0);
  // A first day digit above 3 never gets in.
  EXPECT_EQ(Taper(QStringLiteral("4")).back(), QStringLiteral("  /  /    "));
  EXPECT_EQ(Taper(QStringLiteral("28022011")).back(), QStringLiteral("28/02/2011"));
  EXPECT_EQ(FEdit->Date(), EncoderDate(2011, 2, 28));
}

TEST_F(KxbsSkinDateEdit, DatesAfterTheMaximumOnForbiddenWeekdaysOrListedAreRefused) {
  FEdit->SetMaxDate(EncoderDate(2011, 12, 31));
  FEdit->AjouterJourSemaineInterdit(0);
  FEdit->AjouterJourInterdit(EncoderDate(2011, 7, 14));
  struct Cas {
    const char* Chiffres;
    const char* Affiche;
  };
  for (const Cas& c : {Cas{"01012012", "01/01/201 "}, Cas{"01052011", "01/05/201 "}, Cas{"14072011", "14/07/201 "},
                       Cas{"15072011", "15/07/2011"}})
    EXPECT_EQ(Taper(QString::fromLatin1(c.Chiffres)).back(), QString::fromLatin1(c.Affiche)) << c.Chiffres;
}

TEST_F(KxbsSkinDateEdit, EveryConstraintIsMirroredIntoTheCalendarAtOnce) {
  TKxbsSkinPopupMonthCalendar& cal = *FEdit->Calendrier();
  FEdit->SetMinDate(EncoderDate(2011, 3, 15));
  FEdit->SetMaxDate(EncoderDate(2012, 3, 15));
  EXPECT_EQ(cal.DateMin(), EncoderDate(2011, 3, 15));
  EXPECT_EQ(cal.DateMax(), EncoderDate(2012, 3, 15));
  FEdit->SetJoursInterdits(std::bitset<7>().set(6));
  EXPECT_TRUE(cal.JoursInterdits().test(6));
  FEdit->AjouterJourSemaineInterdit(0);
  EXPECT_TRUE(cal.JoursInterdits().test(0));
  FEdit->AjouterPeriodeInterdite(EncoderDate(2011, 6, 10), EncoderDate(2011, 6, 12));
  ASSERT_NE(FEdit->DateInterdites(), nullptr);
  EXPECT_EQ(cal.DateInterdites(), FEdit->DateInterdites());
  EXPECT_EQ(FEdit->DateInterdites()->NombreElements(), 3);
  EXPECT_TRUE(cal.EstDateInterdite(EncoderDate(2011, 6, 10)));  // a Friday
  // A list given from outside goes to both; neither owns it.
  auto autre = core::Creer<core::TArrayOfDateTime>(0, 100);
  autre->AjouterElement(EncoderDate(2011, 9, 1));
  FEdit->SetDateInterdites(autre.get());
  EXPECT_EQ(cal.DateInterdites(), autre.get());
  EXPECT_TRUE(FEdit->EstDateInterdite(EncoderDate(2011, 9, 1)));
  EXPECT_FALSE(cal.EstDateInterdite(EncoderDate(2011, 6, 10)));
  FEdit->SetDateInterdites(nullptr);
  EXPECT_EQ(cal.DateInterdites(), nullptr);
}

TEST_F(KxbsSkinDateEdit, InitDateIsSilentAndEveryOtherChangeIsReported) {
  std::vector<core::TDateTime> changes;
  FEdit->OnDateChange = [&](QObject*) { changes.push_back(FEdit->Date()); };
  FEdit->InitDate(EncoderDate(2011, 4, 1));
  EXPECT_EQ(FEdit->text(), QStringLiteral("01/04/2011"));
  EXPECT_TRUE(changes.empty());
  ASSERT_TRUE(FEdit->OnDateChange);
  FEdit->SetDate(EncoderDate(2011, 4, 2));
  Taper(QStringLiteral("03042011"));
  EXPECT_EQ(changes, (std::vector<core::TDateTime>{EncoderDate(2011, 4, 2), EncoderDate(2011, 4, 3)}));
}

TEST_F(KxbsSkinDateEdit, ADayPickedInTheDropDownClosesItAndBecomesTheDate) {
  int changes = 0;
  FEdit->OnDateChange = [&](QObject*) { ++changes; };
  FEdit->InitDate(EncoderDate(2011, 6, 8));
  TKxbsSkinPopupMonthCalendar& cal = *FEdit->Calendrier();
  EXPECT_FALSE(cal.isVisible());
  FEdit->Bouton()->click();
  EXPECT_TRUE(cal.isVisible());
  EXPECT_EQ(cal.Date(), EncoderDate(2011, 6, 8));
  const desktop::rules::TGrilleCalendrier g = cal.Grille();
  // The 9th: the day after the 8th, one column to the right.
  const int k = static_cast<int>(EncoderDate(2011, 6, 9) - desktop::rules::DateDeCellule(cal.Date(), g.PremierJour).Date);
  const QPoint p(g.Gauche + 1 + (k % 7) * g.CellW + g.CellW / 2, g.BevelTop + 3 + (k / 7) * g.CellH + g.CellH / 2);
  QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), cal.mapToGlobal(QPointF(p)), Qt::LeftButton, Qt::NoButton,
                Qt::NoModifier);
  QApplication::sendEvent(&cal, &e);
  EXPECT_FALSE(cal.isVisible());
  EXPECT_EQ(FEdit->Date(), EncoderDate(2011, 6, 9));
  EXPECT_EQ(FEdit->text(), QStringLiteral("09/06/2011"));
  EXPECT_EQ(changes, 1);
  FEdit->SetButtonMode(false);
  EXPECT_TRUE(FEdit->Bouton()->isHidden());
}

class TPersonnalisation : public core::TObjetInterfacable, public IPersonnalisationCalendrier {
 public:
  void InitialiserInterdictions(ICalendrierInterdictions* AInterdictions) override {
    Recues.push_back(AInterdictions);
    AInterdictions->AjouterJourInterdit(EncoderDate(2011, 6, 21));
  }
  void RemplirDatesMarquees(desktop::rules::TDictionnaireDatesMarquees&, const TypeStyleDateMarquees&, core::TDateTime,
                            core::TDateTime) override {}
  void AjusterAffichage(core::Integer&, core::Integer&, bool&, bool&) override {}
  std::vector<ICalendrierInterdictions*> Recues;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IPersonnalisationCalendrier>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(KxbsSkinDateEdit, TheCustomisationDeclaresToTheFieldThenToItsCalendar) {
  TPersonnalisation p;
  FEdit->SetPersonnalisationCalendrier(&p);
  ASSERT_EQ(p.Recues.size(), 2u);
  EXPECT_EQ(p.Recues[0], static_cast<ICalendrierInterdictions*>(FEdit.get()));
  EXPECT_EQ(p.Recues[1], static_cast<ICalendrierInterdictions*>(FEdit->Calendrier()));
  // Both reached the one list of the field: the day is there once.
  EXPECT_EQ(FEdit->DateInterdites()->NombreElements(), 1);
  EXPECT_EQ(FEdit->Calendrier()->DateInterdites(), FEdit->DateInterdites());
  EXPECT_EQ(Taper(QStringLiteral("21062011")).back(), QStringLiteral("21/06/201 "));
  FEdit->SetPersonnalisationCalendrier(nullptr);
}

}  // namespace desktop::widgets::kxbs_skin_date_edit_test
