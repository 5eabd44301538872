#include "core/Heures.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/ExceptionsRTL.h"
#include "platform/Texte.h"

namespace core {
namespace {

using T = TCustomTime;
using F = TCustomTime::TypeFormatHeure;

TEST(Heures, NumberPatterns) {
  struct Cas {
    Int64 n;
    const char16_t* image;
    const char16_t* attendu;
  } cas[] = {
      {5, u"0", u"5"},       {123, u"0", u"123"},  {5, u"00", u"05"},      {0, u"0", u"0"},
      {5, u"##", u" 5"},     {0, u"#", u" "},      {1234, u"*", u"1234"},  {12, u"x**y", u"x12y"},
      {1, u"x**y", u"x1y"},  {5, u"[a]0", u"5"},  {15, u"[a]0", u"1a5"},  {0, u"[a]0", u"0"},     {0, u"[a[b]]0", u"0"},
      {1234567, u"0 000", u"1234 567"},
  };
  for (const auto& c : cas)
    EXPECT_EQ(T::FormaterNombre(c.n, c.image), c.attendu) << c.n << " " << platform::U8(c.image);
}

TEST(Heures, FormaterHeureInEachFormat) {
  EXPECT_EQ(T::FormaterHeure(3725, F::FH_HeuresMinutesSecondes, u":"), u"1:02:05");
  EXPECT_EQ(T::FormaterHeure(3725, F::FH_CentiemesHeures, u""), u"1,03");
  EXPECT_EQ(T::FormaterHeure(3725, F::FH_HeuresMinutes, u"h"), u"1h02");
  EXPECT_EQ(T::FormaterHeure(-3725, F::FH_HeuresMinutes, u"h", u"00"), u"-01h02");
  // The most negative count has no opposite: it reads as the largest one.
  EXPECT_EQ(T::FormaterHeure(std::numeric_limits<Int64>::min(), F::FH_HeuresMinutesSecondes, u":"),
            u"-2562047788015215:30:07");
}

TEST(Heures, TempsEnChaineRoundsAndFormats) {
  String c;
  EXPECT_EQ(T::TempsEnChaine(3725, u"0", false, false, c), u"01h02");
  EXPECT_EQ(c, u"01h02");
  EXPECT_EQ(T::TempsEnChaine(90, u"", false, false, c), u"0h01");
  EXPECT_EQ(T::TempsEnChaine(91, u"", false, false, c), u"0h02");
  EXPECT_EQ(T::TempsEnChaine(5400, u"", true, false, c), u"1,50");
  EXPECT_EQ(T::TempsEnChaine(3725, u"", false, true, c, u":"), u"1:02mn00s");
  EXPECT_EQ(T::TempsEnChaine(-3725, u"0", false, false, c), u"-01h02");
  EXPECT_EQ(T::TempsEnChaine(1234LL * 3600, u"0", false, false, c, u"", true), u"01 234h00");
}

TEST(Heures, HeureEnChaineInEachForm) {
  EXPECT_EQ(T::HeureEnChaine(850, false, true, u""), u"8h30");
  EXPECT_EQ(T::HeureEnChaine(850, true, true, u""), u"8,50");
  EXPECT_EQ(T::HeureEnChaine(850, false, false, u""), u"830");
  EXPECT_EQ(T::HeureEnChaine(-850, false, true, u":"), u"-8:30");
  EXPECT_EQ(T::HeureEnChaine(0, false, true, u""), u"0h00");
  EXPECT_EQ(T::DureeEnChaineSelonFormat(90, false, false), u"1h30");
  EXPECT_EQ(T::DureeEnChaineSelonFormat(150, true, true), u"1,50");
}

TEST(Heures, DureePlaceEnChaineFromThousandthsOfAPlace) {
  // Two places per hour; 3000 thousandths of a place = 1 h 30.
  EXPECT_EQ(T::DureePlaceEnChaine(true, 2, 3000), u"01h30");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 2, 3000), u"1,50");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 2, -3000), u"-1,50");
  // Halves round down; 100 hundredths carry into the hours.
  EXPECT_EQ(T::DureePlaceEnChaine(false, 2, 1990), u"0,99");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 2, 1991), u"1,00");
  EXPECT_EQ(T::DureePlaceEnChaine(false, 0, 1000), u"");
}

TEST(Heures, MinutesAndHundredths) {
  EXPECT_EQ(T::MinuteToCentihour(45), 75);
  EXPECT_EQ(T::MinuteToCentihour(-45), -75);
  EXPECT_EQ(T::CentihourToMinute(75), 45);
  EXPECT_EQ(T::CentihourToMinute(33), 20);
  EXPECT_EQ(T::CentihourToMinute(-150), -90);
  EXPECT_DOUBLE_EQ(T::MinuteToHour(90), 1.5);
  EXPECT_EQ(T::MinuteToString(65), u"1h05");
  EXPECT_EQ(T::MinuteToString(-5), u"-0h05");
}

TEST(Heures, ReadingTexts) {
  EXPECT_EQ(T::StringToMinute(u"1h75"), 135);
  EXPECT_EQ(T::StringToMinute(u"-0h30"), -30);
  EXPECT_EQ(T::StringToMinute(u"45"), 45);
  EXPECT_EQ(T::StringToMinute(u"1.30"), 90);
  EXPECT_EQ(T::StringToMinute(u"h30"), 30);
  EXPECT_THROW(T::StringToMinute(u"1hx"), EConvertError);
  EXPECT_THROW(T::StringToMinute(u""), EConvertError);
  EXPECT_THROW(T::StringToMinute(u"99999999999"), EConvertError);

  EXPECT_EQ(T::StringToCentihour(u"1,5"), 105);
  EXPECT_EQ(T::StringToCentihour(u"1,50"), 150);
  EXPECT_EQ(T::StringToCentihour(u"-2,25"), -225);
  EXPECT_EQ(T::StringToCentihour(u"3"), 3);
  EXPECT_THROW(T::StringToCentihour(u"a,5"), EConvertError);

  EXPECT_EQ(T::CentihourToString(105, true), u"1,05");
  EXPECT_EQ(T::CentihourToString(150, true), u"1,5");
  EXPECT_EQ(T::CentihourToString(150, false), u"1,50");
  EXPECT_EQ(T::CentihourToString(100, true), u"1");
  EXPECT_EQ(T::CentihourToString(100, false), u"1,00");
  EXPECT_EQ(T::CentihourToString(-25, false), u"-0,25");
}

TEST(Heures, Differences) {
  const double d1 = 40000.0 + 10.0 / 24 + 30.0 / 1440 + 45.0 / 86400;
  const double d2 = 40002.0;
  EXPECT_EQ(T::DifferenceDateTime(d1, d2), 1440 + 13 * 60 + 29);
  EXPECT_EQ(T::DifferenceDateTime(d2, d1), 1440 + 13 * 60 + 29);
  EXPECT_EQ(T::DifferenceDateTimeMS(40000.0, 40000.0 + 1.5 / 86400), 1500);
}

TEST(Heures, ValideTimeAcceptsAndNormalisesTimes) {
  struct Cas {
    const char16_t* entree;
    bool valide;
    const char16_t* apres;
  } cas[] = {
      {u"08h30", true, u"08h30"}, {u"8 h3 ", true, u" 8h30"}, {u"  h  ", false, u"  h  "},
      {u"08:30", false, u"08:30"}, {u"24h00", false, u"24h00"}, {u"23H59", true, u"23H59"},
      {u"08h60", false, u"08h60"}, {u"30h00", true, u"30h00"}, {u"31h00", false, u"31h00"},
      {u"0 h  ", true, u" 0h00"}, {u"08h3x", false, u"08h3x"},
  };
  for (const auto& c : cas) {
    String s = c.entree;
    EXPECT_EQ(T::ValideTime(s), c.valide) << platform::U8(c.entree);
    EXPECT_EQ(s, c.apres) << platform::U8(c.entree);
  }
  String vide = u"  h  ";
  EXPECT_TRUE(T::EmptyTime(vide));
  EXPECT_EQ(vide, u"");
  String plein = u"08h30";
  EXPECT_FALSE(T::EmptyTime(plein));
}

TEST(Heures, EncoderHeuresAndMinuteConversions) {
  EXPECT_DOUBLE_EQ(T::EncoderHeures(24, 0), 1.0);
  EXPECT_DOUBLE_EQ(T::EncoderHeures(25, 59), 1.0);
  EXPECT_NEAR(T::EncoderHeures(8, 30), 0.3541666666, 1e-9);
  EXPECT_THROW(T::EncoderHeures(8, 60), EConvertError);
  EXPECT_EQ(T::DateTimeEnMinutes(41000 + T::EncoderHeures(8, 30)), 510);
  EXPECT_DOUBLE_EQ(T::MinutesEnDateTime(510), T::EncoderHeures(8, 30));
  EXPECT_EQ(T::SeparateurHeureEtranger(), u".");
}

}  // namespace
}  // namespace core
