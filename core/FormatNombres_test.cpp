#include "core/FormatNombres.h"

#include <gtest/gtest.h>

#include "core/ExceptionsRTL.h"

namespace core {
namespace {

class FormatNombresTest : public ::testing::Test {
 protected:
  void TearDown() override { ReinitialiserFormatNombres(); }
};

TEST_F(FormatNombresTest, PatternsRoundTheLastDigitHalfAwayFromZero) {
  struct Cas {
    const char16_t* motif;
    double valeur;
    const char16_t* attendu;
  };
  const Cas cas[] = {
      {u"0.00", 12.5, u"12.50"},      {u"00.00", 5.5, u"05.50"},    {u"0.00", -1.5, u"-1.50"},
      {u"000.0", 105.25, u"105.3"},   {u"000.0", 105.35, u"105.4"}, {u"000.0", 7.0, u"007.0"},
      {u".00", 0.5, u".50"},          {u".00", 0.0, u".00"},        {u".00", 300.0, u"300.00"},
      {u".00", 13.333333, u"13.33"},  {u"0", 1.5, u"2"},            {u"0", 2.5, u"3"},
      {u"0", 0.4, u"0"},              {u"0.00", 99.995, u"100.00"}, {u"0.00", 0.285, u"0.29"},
      {u"0.00", -0.001, u"0.00"},     {u"0.##", 12.0, u"12"},       {u"0.0#", 1.25, u"1.25"},
      {u"0.00", 1e20, u"100000000000000000000.00"},
  };
  FormatNombres().SeparateurDecimal = u'.';
  for (const Cas& c : cas) EXPECT_EQ(FormaterReel(c.motif, c.valeur), c.attendu) << c.valeur;
}

TEST_F(FormatNombresTest, TheSeparatorComesFromTheSettings) {
  EXPECT_EQ(FormatNombres().SeparateurDecimal, u',');
  EXPECT_EQ(FormaterReel(u"0.00", 12.5), u"12,50");
  FormatNombres().SeparateurDecimal = u'.';
  EXPECT_EQ(FormaterReel(u"0.00", 12.5), u"12.50");
  ReinitialiserFormatNombres();
  EXPECT_EQ(FormaterReel(u".00", 0.5), u",50");
}

TEST_F(FormatNombresTest, ReadsOnlyTheCurrentSeparator) {
  struct Cas {
    char16_t separateur;
    const char16_t* texte;
    bool lu;
    double valeur;
  };
  const Cas cas[] = {
      {u',', u"12,5", true, 12.5},  {u',', u"12.5", false, 0},   {u'.', u"12.5", true, 12.5},
      {u'.', u"12,5", false, 0},    {u',', u" -3 ", true, -3},   {u',', u"+,5", true, 0.5},
      {u',', u"5,", true, 5},       {u',', u"1,5E2", true, 150}, {u',', u"1e-2", true, 0.01},
      {u',', u"", false, 0},        {u',', u",", false, 0},      {u',', u"-", false, 0},
      {u',', u"1,2,3", false, 0},   {u',', u"12a", false, 0},    {u',', u"1e", false, 0},
      {u',', u"1e400", false, 0},   {u',', u"NN", false, 0},     {u',', u"\u0661", false, 0},
  };
  for (const Cas& c : cas) {
    FormatNombres().SeparateurDecimal = c.separateur;
    double v = -99;
    EXPECT_EQ(EssayerChaineEnReel(c.texte, v), c.lu) << static_cast<int>(c.separateur);
    EXPECT_DOUBLE_EQ(v, c.lu ? c.valeur : -99);
    if (c.lu)
      EXPECT_DOUBLE_EQ(ChaineEnReel(c.texte), c.valeur);
    else
      EXPECT_THROW(ChaineEnReel(c.texte), EConvertError);
  }
}

}  // namespace
}  // namespace core
