#include "desktop/widgets/KxbsCalendar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "desktop/widgets/KxbsSkinData.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/Ressources.h"
#include "platform/Canvas.h"
#include "platform/Horloge.h"

namespace desktop::widgets::kxbs_calendar_test {

using platform::EncoderDate;

// Today is Wednesday 15 June 2011, 10:00.
class KxbsCalendar : public ::testing::Test {
 protected:
  void SetUp() override {
    tests::ApplicationTest();
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(EncoderDate(2011, 6, 15) + 10.0 / 24));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }

  // The middle of the cell showing ADate in the shown month's grid.
  static QPoint Centre(const TKxbsSkinMonthCalendar& c, core::TDateTime ADate) {
    const desktop::rules::TGrilleCalendrier g = c.Grille();
    const int k = static_cast<int>(ADate - desktop::rules::DateDeCellule(c.Date(), g.PremierJour).Date);
    return {g.Gauche + 1 + (k % 7) * g.CellW + g.CellW / 2, g.BevelTop + 3 + (k / 7) * g.CellH + g.CellH / 2};
  }
  static void Relacher(QWidget& w, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    QMouseEvent e(QEvent::MouseButtonRelease, QPointF(p), w.mapToGlobal(QPointF(p)), b, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
  }
};

TEST_F(KxbsCalendar, ItStartsOnTheClocksDateWithTheHeaderLaidOut) {
  TKxbsSkinMonthCalendar c;
  EXPECT_EQ(c.Date(), EncoderDate(2011, 6, 15) + 10.0 / 24);
  EXPECT_EQ(c.FirstDayOfWeek(), 1);
  EXPECT_EQ(c.size(), QSize(200, 150));
  EXPECT_EQ(c.SkinDataName(), QStringLiteral("KxCalendar"));
  EXPECT_EQ(c.Panel()->geometry(), QRect(1, 1, 199, 29));
  EXPECT_EQ(c.ComboMois()->count(), 12);
  EXPECT_EQ(c.ComboMois()->currentText(), QStringLiteral("juin"));
  EXPECT_EQ(c.ComboMois()->x(), 8);
  EXPECT_EQ(c.SpinAnnee()->x(), 8 + 100 + 8);
  EXPECT_EQ(c.SpinAnnee()->value(), 2011);
  EXPECT_EQ(c.ComboMois()->y(), 29 / 2 - c.ComboMois()->height() / 2);
  // The clock's date carries a time of day: no cell is the selected one yet.
  const desktop::rules::TGrilleCalendrier g = c.Grille();
  for (int n = g.PremierJour; n < g.PremierJour + 42; ++n)
    EXPECT_FALSE(c.ApparenceJour(desktop::rules::DateDeCellule(c.Date(), n).Date, true).Selectionne);
}

// Made on one day and first shown on another, it opens on the day it shows;
// a date given in between, or today-by-default off, keeps its date.
TEST_F(KxbsCalendar, TodayByDefaultTakesTheClocksDateAtTheFirstShow) {
  auto horloge = std::make_unique<platform::HorlogeManuelle>(EncoderDate(2011, 6, 15) + 10.0 / 24);
  auto* h = horloge.get();
  platform::InstallerHorloge(std::move(horloge));
  TKxbsSkinMonthCalendar parDefaut, donnee, sans;
  sans.SetTodayDefault(false);
  donnee.SetDate(EncoderDate(2011, 3, 1));
  h->Regler(EncoderDate(2011, 7, 2) + 9.0 / 24);
  for (auto* c : {&parDefaut, &donnee, &sans}) c->show();
  EXPECT_EQ(parDefaut.Date(), EncoderDate(2011, 7, 2) + 9.0 / 24);
  EXPECT_EQ(donnee.Date(), EncoderDate(2011, 3, 1));
  EXPECT_EQ(sans.Date(), EncoderDate(2011, 6, 15) + 10.0 / 24);
  // Only the first show: hidden and shown again the next day, it stays.
  h->Regler(EncoderDate(2011, 7, 3));
  parDefaut.hide();
  parDefaut.show();
  EXPECT_EQ(parDefaut.Date(), EncoderDate(2011, 7, 2) + 9.0 / 24);
}

TEST_F(KxbsCalendar, ALowerBoundLimitsTheMonthsOfItsYearOnly) {
  TKxbsSkinMonthCalendar c;
  c.SetDate(EncoderDate(2011, 6, 10));
  c.SetDateMin(EncoderDate(2011, 3, 15));
  EXPECT_EQ(c.SpinAnnee()->minimum(), 2011);
  ASSERT_EQ(c.ComboMois()->count(), 10);
  EXPECT_EQ(c.ComboMois()->itemText(0), QStringLiteral("mars"));
  EXPECT_EQ(c.ComboMois()->itemText(9), QStringLiteral("d\u00E9cembre"));
  EXPECT_EQ(c.ComboMois()->currentText(), QStringLiteral("juin"));
  // January 2011 cannot be reached: asked for, the date stops at the bound.
  c.SetDate(EncoderDate(2011, 1, 20));
  EXPECT_EQ(c.Date(), EncoderDate(2011, 3, 15));
  EXPECT_EQ(c.ComboMois()->currentText(), QStringLiteral("mars"));
  // Picking April in the box moves the date there.
  c.ComboMois()->ChangeIndex(1);
  EXPECT_EQ(c.Date(), EncoderDate(2011, 4, 15));
  c.SpinAnnee()->setValue(2012);
  EXPECT_EQ(c.Date(), EncoderDate(2012, 4, 15));
  EXPECT_EQ(c.ComboMois()->count(), 12);
  EXPECT_EQ(c.ComboMois()->currentText(), QStringLiteral("avril"));
  // A bound set to 0 is removed: the year box goes back to 1761, the date stays.
  c.SetDateMin(0);
  EXPECT_EQ(c.SpinAnnee()->minimum(), 1761);
  EXPECT_EQ(c.Date(), EncoderDate(2012, 4, 15));
  c.SetDate(EncoderDate(1800, 1, 1));
  EXPECT_EQ(c.Date(), EncoderDate(1800, 1, 1));
}

TEST_F(KxbsCalendar, AnUpperBoundClampsTheDateAndMonthStepsCutTheDay) {
  TKxbsSkinMonthCalendar c;
  int clics = 0;
  c.OnClick = [&](QObject*) { ++clics; };
  c.SetDateMax(EncoderDate(2013, 10, 2));
  EXPECT_EQ(c.SpinAnnee()->maximum(), 2013);
  c.SetDate(EncoderDate(2014, 1, 1));
  EXPECT_EQ(c.Date(), EncoderDate(2013, 10, 2));
  c.SetDateMax(0);
  EXPECT_EQ(c.SpinAnnee()->maximum(), 9999);
  c.SetDate(EncoderDate(2011, 1, 31));
  c.ComboMois()->ChangeIndex(1);  // February
  EXPECT_EQ(c.Date(), EncoderDate(2011, 2, 28));
  c.SetDate(EncoderDate(2012, 1, 31));
  c.ComboMois()->ChangeIndex(1);
  EXPECT_EQ(c.Date(), EncoderDate(2012, 2, 29));
  c.SpinAnnee()->setValue(2013);
  EXPECT_EQ(c.Date(), EncoderDate(2013, 2, 28));
  EXPECT_EQ(clics, 3);
}

TEST_F(KxbsCalendar, AForbiddenDayCannotBePickedAndIsWrittenLightItalic) {
  TKxbsSkinMonthCalendar c;
  c.SetDate(EncoderDate(2011, 6, 8));
  c.SetDateMin(EncoderDate(2011, 6, 3));
  c.SetDateMax(EncoderDate(2011, 6, 28));
  c.AjouterJourSemaineInterdit(0);  // Sundays
  c.AjouterJourInterdit(EncoderDate(2011, 6, 14));
  int clics = 0;
  c.OnNumberClick = [&](QObject*) { ++clics; };
  const core::TJeuxCouleurs& j = c.JeuxCouleurs();
  for (const core::TDateTime interdit : {EncoderDate(2011, 6, 12), EncoderDate(2011, 6, 14), EncoderDate(2011, 6, 2),
                                         EncoderDate(2011, 6, 29)}) {
    Relacher(c, Centre(c, interdit));
    EXPECT_EQ(c.Date(), EncoderDate(2011, 6, 8)) << interdit;
    const TApparenceJour a = c.ApparenceJour(interdit, true);
    EXPECT_EQ(a.Couleur, j.CouleurClaire);
    EXPECT_EQ(a.Style, platform::fsItalic);
  }
  EXPECT_EQ(clics, 0);
  // The day names and the right button do nothing either.
  Relacher(c, QPoint(50, c.Grille().BevelTop - 5));
  Relacher(c, Centre(c, EncoderDate(2011, 6, 9)), Qt::RightButton);
  EXPECT_EQ(clics, 0);
  Relacher(c, Centre(c, EncoderDate(2011, 6, 9)));
  EXPECT_EQ(c.Date(), EncoderDate(2011, 6, 9));
  EXPECT_EQ(clics, 1);
  EXPECT_TRUE(c.ApparenceJour(EncoderDate(2011, 6, 9), true).Selectionne);
  EXPECT_EQ(c.ApparenceJour(EncoderDate(2011, 6, 10), true).Couleur, j.CouleurFoncee);
  c.SetDateMax(0);
  const TApparenceJour dehors = c.ApparenceJour(EncoderDate(2011, 7, 1), false);
  EXPECT_EQ(dehors.Couleur, j.CouleurMoyen2);
  EXPECT_EQ(dehors.Style, platform::fsItalic);
}

// Marks the 20th of each month in red bold, forbids the 21st, and asks for a
// wider calendar with its grid.
class TPersonnalisation : public core::TObjetInterfacable, public IPersonnalisationCalendrier {
 public:
  TPersonnalisation() : core::TObjetInterfacable(false) {}
  void InitialiserInterdictions(ICalendrierInterdictions* AInterdictions) override {
    ++Initialisations;
    AInterdictions->AjouterJourInterdit(EncoderDate(2011, 6, 21));
  }
  void RemplirDatesMarquees(desktop::rules::TDictionnaireDatesMarquees& ADictionnaire, const TypeStyleDateMarquees& AStyleDefaut,
                            core::TDateTime ADateDebut, core::TDateTime ADateFin) override {
    Defaut = AStyleDefaut, Debut = ADateDebut, Fin = ADateFin;
    for (core::TDateTime d = ADateDebut; d <= ADateFin; d += 1) {
      int a, m, jour;
      platform::DecoderDate(d, a, m, jour);
      if (jour == 20 || jour == 21)
        ADictionnaire[static_cast<long long>(d)] = {platform::fsBold, 0x0000FF, 0x00FF00, 2};
    }
  }
  void AjusterAffichage(core::Integer& AWidth, core::Integer&, bool& AQuadrillage, bool&) override {
    AWidth = 280;
    AQuadrillage = true;
  }
  int Initialisations = 0;
  TypeStyleDateMarquees Defaut;
  core::TDateTime Debut = 0, Fin = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<IPersonnalisationCalendrier>(this, AIID, AObjet) || core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

TEST_F(KxbsCalendar, ACustomisationForbidsMarksAndResizes) {
  TKxbsSkinMonthCalendar c;
  TPersonnalisation p;
  c.SetPersonnalisationCalendrier(&p);
  EXPECT_EQ(p.Initialisations, 1);
  EXPECT_EQ(c.width(), 280);
  EXPECT_TRUE(c.Quadrillage());
  EXPECT_TRUE(c.EstDateInterdite(EncoderDate(2011, 6, 21)));
  // The marks come with the next date: the six weeks shown, from Monday 30 May.
  EXPECT_TRUE(c.DateMarquees().empty());
  c.SetDate(EncoderDate(2011, 6, 8));
  EXPECT_EQ(p.Debut, EncoderDate(2011, 5, 30));
  EXPECT_EQ(p.Fin, EncoderDate(2011, 7, 10));
  EXPECT_EQ(p.Defaut.FontCouleur, c.JeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(p.Defaut.CouleurBordure, c.JeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(p.Defaut.LargeurBordure, 1);
  EXPECT_EQ(c.DateMarquees().size(), 2u);
  const TApparenceJour marque = c.ApparenceJour(EncoderDate(2011, 6, 20), true);
  ASSERT_NE(marque.Marque, nullptr);
  EXPECT_EQ(marque.Couleur, 0x0000FF);
  EXPECT_EQ(marque.Style, platform::fsBold);
  // A marked day that is forbidden is written as forbidden.
  EXPECT_EQ(c.ApparenceJour(EncoderDate(2011, 6, 21), true).Couleur, c.JeuxCouleurs().CouleurClaire);
  // With marks present the selected day is a filled square, 18 pixels wide, and no ring.
  const QImage image = c.Image();
  const desktop::rules::TGrilleCalendrier g = c.Grille();
  const int k = static_cast<int>(EncoderDate(2011, 6, 8) - EncoderDate(2011, 5, 30));
  const int cx = g.GaucheCellule(k % 7) + g.CellW / 2, cy = g.BasCellule(k / 7 + 1) - g.CellH / 2;
  const QColor surligne = c.palette().color(QPalette::Highlight);
  EXPECT_EQ(QColor(image.pixel(cx - 9, cy - 9)), surligne);
  EXPECT_EQ(QColor(image.pixel(cx + 8, cy + 8)), surligne);
  EXPECT_NE(QColor(image.pixel(cx + 9, cy)), surligne);
  EXPECT_NE(QColor(image.pixel(cx - 16 + 28, cy - 7 + 6)), surligne);  // where the ring's right side would be
  c.SetPersonnalisationCalendrier(nullptr);
}

TEST_F(KxbsCalendar, TodaysRingIsDrawnInTheDarkColourAndTheSelectedDayFilled) {
  TKxbsSkinMonthCalendar c;
  c.SetDate(EncoderDate(2011, 6, 8));
  const QImage image = c.Image();
  ASSERT_EQ(image.size(), c.size());
  const auto pixel = [&](QPoint p) { return DepuisQColor(QColor(image.pixel(p))); };
  const desktop::rules::TGrilleCalendrier g = c.Grille();
  // The ring's origin (cx - 16, cy - 7) of the painted cell of a day.
  const auto coin = [&](core::TDateTime d) {
    const int k = static_cast<int>(d - desktop::rules::DateDeCellule(c.Date(), g.PremierJour).Date);
    return QPoint(g.GaucheCellule(k % 7) + g.CellW / 2 - 16, g.BasCellule(k / 7 + 1) - g.CellH / 2 - 7);
  };
  const QPoint aujourdhui = coin(EncoderDate(2011, 6, 15));
  EXPECT_EQ(pixel(aujourdhui + QPoint(20, 1)), c.JeuxCouleurs().CouleurFoncee);
  EXPECT_EQ(pixel(aujourdhui + QPoint(5, 1)), c.JeuxCouleurs().CouleurFoncee);  // the crossing stroke
  const QPoint selection = coin(EncoderDate(2011, 6, 8));
  const core::Integer surligne = DepuisQColor(c.palette().color(QPalette::Highlight));
  EXPECT_EQ(pixel(selection + QPoint(20, 1)), surligne);
  EXPECT_EQ(pixel(selection + QPoint(6, 8)), surligne);  // inside the ring, filled
  EXPECT_NE(pixel(coin(EncoderDate(2011, 6, 9)) + QPoint(6, 8)), surligne);
  EXPECT_EQ(pixel(QPoint(5, g.BevelTop)), c.JeuxCouleurs().CouleurFoncee);
}

TEST_F(KxbsCalendar, TheDropDownIsARoundedPopupThatDoesNotTakeTheFocus) {
  TKxbsSkinPopupMonthCalendar c;
  EXPECT_EQ(c.SkinDataName(), QStringLiteral("Calendar"));
  EXPECT_TRUE(c.windowFlags() & Qt::Popup);
  EXPECT_TRUE(c.testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(c.Arrondi().RayonCourbure(), 8);
  EXPECT_TRUE(c.Arrondi().Bordure());
  EXPECT_EQ(c.Arrondi().CoinsArrondis(), desktop::rules::kCoinsArrondisDefaut);
  (void)c.grab();
  const QRegion forme = c.mask();
  ASSERT_FALSE(forme.isEmpty());
  EXPECT_TRUE(forme.contains(QPoint(0, 0)));                     // the square corner
  EXPECT_FALSE(forme.contains(QPoint(c.width() - 1, 0)));        // a rounded one
  EXPECT_FALSE(forme.contains(QPoint(0, c.height() - 1)));
  // With no border the grid starts at the very edge.
  EXPECT_EQ(c.Grille().Gauche, 0);
}

TEST_F(KxbsCalendar, SkinDataGivesItsColourSetToTheGridTheHeaderAndThePopupsBorder) {
  TKxbsSkinData skin;
  skin.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  TKxbsSkinPopupMonthCalendar c;
  c.KxSkinInformations().SetKxSkinData(&skin);
  EXPECT_EQ(c.JeuxCouleurs().CouleurFoncee, core::kJeuxCouleursFraise.CouleurFoncee);
  EXPECT_EQ(c.Couleur(), core::kJeuxCouleursFraise.CouleurLight);
  EXPECT_EQ(c.Panel()->Color(), core::kJeuxCouleursFraise.CouleurFoncee);
  EXPECT_EQ(c.Arrondi().CouleurBordure().CouleurActive(), core::kJeuxCouleursFraise.CouleurFoncee);
  EXPECT_EQ(c.Arrondi().CouleurBordure().CouleurInactive(), core::kJeuxCouleursFraise.CouleurFoncee);
  // The header's fields take the same skin.
  EXPECT_EQ(c.ComboMois()->KxSkinInformations().GetKxSkinData(), &skin);
  EXPECT_EQ(c.SpinAnnee()->KxSkinInformations().GetKxSkinData(), &skin);
}

}  // namespace desktop::widgets::kxbs_calendar_test
