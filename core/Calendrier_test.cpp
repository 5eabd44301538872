#include "core/Calendrier.h"

#include <gtest/gtest.h>

#include "core/ExceptionsRTL.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"

namespace core {
namespace {

using C = TMethodesCalendrier;
using platform::EncoderDate;

const double F = EncoderDate(2011, 9, 5);  // Monday

TEST(Calendrier, NombreJoursGivesTheDaysOfTheMonth) {
  EXPECT_EQ(C::NombreJours(2012, 2), 29);
  EXPECT_EQ(C::NombreJours(1900, 2), 28);
  EXPECT_EQ(C::NombreJours(2000, 2), 29);
  EXPECT_EQ(C::NombreJours(2011, 4), 30);
  EXPECT_EQ(C::NombreJours(2011, 12), 31);
}

TEST(Calendrier, SchoolWeeks) {
  struct Cas {
    int mois, jour;
    Integer semaine;
  } cas[] = {{9, 5, 1}, {9, 11, 1}, {9, 12, 2}, {8, 29, 0}, {9, 4, 0}, {8, 28, -1}};
  for (const auto& c : cas)
    EXPECT_EQ(C::NumeroSemaine(EncoderDate(2011, c.mois, c.jour) + 0.75, F, false), c.semaine) << c.mois << "/" << c.jour;
  Integer s, j;
  C::DateEnSemaineEtJour(EncoderDate(2011, 9, 14), F, s, j);
  EXPECT_EQ(s, 2);
  EXPECT_EQ(j, 2);
  C::DateEnSemaineEtJour(EncoderDate(2011, 9, 4), F, s, j);
  EXPECT_EQ(s, 0);
  EXPECT_EQ(j, 6);
}

TEST(Calendrier, IsoWeeks) {
  EXPECT_EQ(C::NumeroSemaine(EncoderDate(2011, 9, 5), F, true), 36);
  EXPECT_EQ(C::SemaineIso(EncoderDate(2010, 1, 3)), 53);  // belongs to 2009's last week
  EXPECT_EQ(C::SemaineIso(EncoderDate(2008, 12, 29)), 1);
  EXPECT_EQ(C::NombreSemainesIso(2009), 53);
  EXPECT_EQ(C::NombreSemainesIso(2011), 52);
  EXPECT_DOUBLE_EQ(C::LundiSemaineIso(2011, 36), F);
  EXPECT_DOUBLE_EQ(C::LundiSemaineIso(2009, 1), EncoderDate(2008, 12, 29));
  EXPECT_DOUBLE_EQ(C::LundiSemaineIso(2011, 53), -1);
  EXPECT_EQ(C::NumeroSemaineEnChaine(2, F, true), u"37");
  EXPECT_EQ(C::NumeroSemaineEnChaine(2, F, false), u"2");
}

TEST(Calendrier, NearestDays) {
  EXPECT_DOUBLE_EQ(C::LundiLePlusProche(EncoderDate(2011, 9, 9) + 0.5), EncoderDate(2011, 9, 12));  // Friday
  EXPECT_DOUBLE_EQ(C::LundiLePlusProche(EncoderDate(2011, 9, 8)), F);                               // Thursday
  EXPECT_DOUBLE_EQ(C::LundiLePlusProche(F), F);
  EXPECT_DOUBLE_EQ(C::PremierJourSemaineLePlusProche(2, EncoderDate(2011, 9, 11)), EncoderDate(2011, 9, 12));
  // Nearest Sunday (weekday before Monday) of Wednesday 7 September is the 4th.
  EXPECT_DOUBLE_EQ(C::DernierJourSemaineLePlusProche(2, EncoderDate(2011, 9, 7)), EncoderDate(2011, 9, 4));
}

TEST(Calendrier, FirstDayOfTheSchoolYear) {
  EXPECT_DOUBLE_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2012, 3, 15)), F);
  EXPECT_DOUBLE_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2013, 8, 20)), EncoderDate(2013, 9, 2));
  EXPECT_DOUBLE_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2014, 8, 1)), EncoderDate(2014, 9, 1));
  EXPECT_DOUBLE_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2014, 12, 31)), EncoderDate(2014, 9, 1));
  // 1 September 2015 is a Tuesday: the Monday before.
  EXPECT_DOUBLE_EQ(C::PremierJourAnneeScolaireParDefaut(EncoderDate(2015, 10, 1)), EncoderDate(2015, 8, 31));
  EXPECT_EQ(C::StrAnneeScolaire(EncoderDate(2011, 1, 1)), u"2011-2012");
  EXPECT_EQ(C::StrAnneeScolaire(EncoderDate(2011, 12, 31)), u"2011-2012");
}

TEST(Calendrier, DateTexts) {
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u"05/09/2011"), F);
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u"5/9/11"), F);
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u"31/02/2011"), -1);
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u"hier"), -1);
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u""), -1);
  EXPECT_DOUBLE_EQ(C::ChaineEnDate(u"05/09"), -1);
  EXPECT_EQ(C::PlusXSemainesEnChaine(F, 2), u"19/09/2011");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(3, true, false), u"mars");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(8, true, true), u"Août");
  EXPECT_EQ(C::StrNumeroMoisEnFrancais(2, false, false), u"févr.");
  String d = u"12 03 2011";
  C::ConvertirLeMoisEnFrancais(d, true, false);
  EXPECT_EQ(d, u"12 mars 2011");
  d = u"0412";
  C::ConvertirLeMoisEnFrancais(d, false, true);
  EXPECT_EQ(d, u"Avr.12");
  d = u"12 xx 2011";
  EXPECT_THROW(C::ConvertirLeMoisEnFrancais(d, true, false), EConvertError);
}

TEST(Calendrier, MonthRanks) {
  EXPECT_EQ(C::NumeroDuMoisDeRang(F, 1), 9);
  EXPECT_EQ(C::NumeroDuMoisDeRang(F, 5), 1);
  EXPECT_DOUBLE_EQ(C::PremierJourDuMois(F, 1, false), EncoderDate(2011, 9, 1));
  EXPECT_DOUBLE_EQ(C::PremierJourDuMois(F, 5, false), EncoderDate(2012, 1, 1));
  EXPECT_DOUBLE_EQ(C::PremierJourDuMois(F, 2, true), EncoderDate(2011, 9, 26));  // 1 Oct 2011 is a Saturday
  Integer a, m, p, d;
  C::AnalyserMois(13, F, a, m, p, d);
  EXPECT_EQ(a, 2012);
  EXPECT_EQ(m, 9);
  EXPECT_EQ(p, 1);
  EXPECT_EQ(d, 4);
  C::AnalyserMois(1, F, a, m, p, d);
  EXPECT_EQ(a, 2011);
  EXPECT_EQ(m, 9);
  EXPECT_EQ(p, 5);
  EXPECT_EQ(d, 30);
  EXPECT_EQ(C::GetNumeroMoisAbsolu(4, F), 12);
}

TEST(Calendrier, DateWithinTheWeek) {
  EXPECT_DOUBLE_EQ(C::Date(1, 2, F), F);
  EXPECT_DOUBLE_EQ(C::Date(2, 4, F), EncoderDate(2011, 9, 14));
  EXPECT_DOUBLE_EQ(C::Date(1, 1, F), EncoderDate(2011, 9, 11));  // Sunday comes after the Monday
  EXPECT_DOUBLE_EQ(C::Date(1, 2, F + 0.25), F + 0.25);
}

TEST(Calendrier, WeeksOfTheMonths) {
  Integer debut, fin, mois, rang;
  C::CalculerSemainesDuMoisNumero(1, F, debut, fin, true);
  EXPECT_EQ(debut, 1);
  EXPECT_EQ(fin, 4);
  C::CalculerSemainesDuMoisNumero(2, F, debut, fin, true);
  EXPECT_EQ(debut, 4);
  EXPECT_EQ(fin, 9);
  C::CalculerSemainesDuMoisNumero(13, F, debut, fin, true);
  EXPECT_EQ(debut, 52);
  EXPECT_EQ(fin, 52);
  C::CalculerSemainesDuMoisNumero(13, F, debut, fin, false);
  EXPECT_EQ(fin, 56);

  C::CalculerSemainesEtMoisPourLaSemaineNumero(4, F, debut, fin, mois, rang);
  EXPECT_EQ(mois, 9);
  EXPECT_EQ(rang, 1);
  EXPECT_EQ(debut, 1);
  EXPECT_EQ(fin, 4);
  C::CalculerSemainesEtMoisPourLaSemaineNumero(5, F, debut, fin, mois, rang);
  EXPECT_EQ(mois, 10);
  EXPECT_EQ(rang, 2);
  EXPECT_EQ(debut, 5);
  EXPECT_EQ(fin, 8);  // 31 October 2011 is a Monday: its week goes to November
  C::CalculerSemainesEtMoisPourLaSemaineNumero(9, F, debut, fin, mois, rang);
  EXPECT_EQ(mois, 11);
  EXPECT_EQ(rang, 3);
  EXPECT_EQ(debut, 9);
}

TEST(Calendrier, DatePatternsAndTheDefaultShortForm) {
  const TDateTime d = EncoderDate(2027, 3, 5);
  EXPECT_EQ(C::DateAuFormat(d, u""), u"05/03/27");
  EXPECT_EQ(C::DateAuFormat(d, u"dd/mm/yyyy"), u"05/03/2027");
  EXPECT_EQ(C::DateAuFormat(d, u"d mmmm yyyy"), u"5 mars 2027");
  EXPECT_EQ(C::DateAuFormat(d, u"dddd d/m"), u"vendredi 5/3");
  EXPECT_EQ(C::DateAuFormat(d, u"'le' dd"), u"le 05");
  EXPECT_EQ(C::DateAuFormat(0, u""), u"30/12/99");
}

}  // namespace
}  // namespace core
