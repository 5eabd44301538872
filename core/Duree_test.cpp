#include "core/Duree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/Texte.h"

namespace core {
namespace {

const double kHeure = 1.0 / 24;

class DureeLecture : public ::testing::Test {
 protected:
  TFormateurDureeEnHeuresEtMinutes FLecteur{u"h", u"mn", u" "};
};

TEST(Duree, DisplayFormatter) {
  auto& f = FormateurDureeAffichage();
  struct Cas {
    double jours;
    const char16_t* texte;
  } cas[] = {
      {1.0 / 1440, u"0h01"},   {1.0, u"24h00"},          {51.5, u"1 236h00"}, {-0.5, u"- 12h00"},
      {89.5 / 86400, u"0h01"}, {1234567.0 / 24, u"1 234 567h00"}, {0, u"0h00"},
      {std::numeric_limits<double>::quiet_NaN(), u""}, {std::numeric_limits<double>::infinity(), u""},
  };
  for (const auto& c : cas) EXPECT_EQ(f.DureeEnChaine(TypeDuree::DepuisReel(c.jours)), c.texte) << c.jours;
  TFormateurDureeEnHeuresEtMinutes avecMn(u"h", u"mn", u".");
  EXPECT_EQ(avecMn.DureeEnChaine(TypeDuree::DepuisFraction(65, 1440)), u"1h05mn");
}

TEST_F(DureeLecture, TextsRead) {
  struct Cas {
    const char16_t* texte;
    double heures;
  } cas[] = {
      {u"12h30", 12.5}, {u"12H30MN", 12.5}, {u"(1h)", 1},      {u"-1h30", -1.5}, {u"45", 0.75},
      {u"1 000h", 1000}, {u" ( +2h 05mn ) ", 2 + 5.0 / 60}, {u"0h", 0},
  };
  for (const auto& c : cas) {
    TypeDuree d;
    TRef<TErreurChaineEnDuree> e = FLecteur.TryChaineEnDuree(c.texte, d);
    EXPECT_FALSE(e) << platform::U8(c.texte) << ": " << (e ? platform::U8(e->StrMessage()) : "");
    EXPECT_NEAR(d.FValeur, c.heures * kHeure, 1e-12) << platform::U8(c.texte);
  }
}

TEST_F(DureeLecture, ErrorMessages) {
  struct Cas {
    const char16_t* texte;
    const char* message;
  } cas[] = {
      {u"75", "Impossible de convertir en durée la chaîne \"75\". Nombre de minutes incorrect \"75\"."},
      {u"30mn 2h", "Impossible de convertir en durée la chaîne \"30mn 2h\"."},
      {u"1h)x", "Impossible de convertir en durée la chaîne \"1h)x\". Caractère inattendu \")\" après \"1h\"."},
      {u"1 000mn", "Impossible de convertir en durée la chaîne \"1 000mn\". Caractère inattendu \" \" après \"1\"."},
      {u"", "Impossible de convertir en durée la chaîne \"\"."},
      {u"2m",
       "Impossible de convertir en durée la chaîne \"2m\". Unité inconnue \"m\", les unités connues sont \"h\" et "
       "\"mn\"."},
      {u"2j", "Impossible de convertir en durée la chaîne \"2j\"."},
      {u"1h2h", "Impossible de convertir en durée la chaîne \"1h2h\"."},
      {u"99999999999999999999h", "Impossible de convertir en durée la chaîne \"99999999999999999999h\"."},
  };
  for (const auto& c : cas) {
    TypeDuree d = TypeDuree::DepuisReel(7);
    TRef<TErreurChaineEnDuree> e = FLecteur.TryChaineEnDuree(c.texte, d);
    ASSERT_TRUE(e) << platform::U8(c.texte);
    EXPECT_EQ(platform::U8(e->StrMessage()), c.message);
    EXPECT_TRUE(e->EstUneErreur());
    EXPECT_TRUE(d.EstIndefinie()) << platform::U8(c.texte);
  }
}

TEST(Duree, HourSeparatorWithoutMinuteUnit) {
  TypeDuree d;
  TRef<TErreurChaineEnDuree> e = FormateurDureeAffichage().TryChaineEnDuree(u"2hh", d);
  ASSERT_TRUE(e);
  EXPECT_EQ(platform::U8(e->StrMessage()),
            "Impossible de convertir en durée la chaîne \"2hh\". Séparateur horaire inconnu \"hh\" au lieu de \"h\".");
}

TEST_F(DureeLecture, StringToDurationAndDefault) {
  EXPECT_NEAR(FLecteur.ChaineEnDuree(u"2h").FValeur, 2 * kHeure, 1e-15);
  try {
    FLecteur.ChaineEnDuree(u"75");
    FAIL() << "no exception";
  } catch (const EChaineEnDuree& e) {
    EXPECT_STREQ(e.what(), "Impossible de convertir en durée la chaîne \"75\". Nombre de minutes incorrect \"75\".");
  }
  EXPECT_EQ(FLecteur.ChaineEnDureeDef(u"x?", TypeDuree::DepuisReel(3)).FValeur, 3);
  EXPECT_NEAR(FLecteur.ChaineEnDureeDef(u"30", TypeDuree::DepuisReel(3)).FValeur, 30.0 / 1440, 1e-15);
}

TEST(Duree, ArithmeticAndComparisons) {
  const TypeDuree d03 = TypeDuree::DepuisReel(0.3), d01 = TypeDuree::DepuisReel(0.1);
  EXPECT_EQ(d03.NombreDeFois(d01), 3);
  EXPECT_EQ(d03.NombreDeFois(TypeDuree()), 2147483647);
  EXPECT_EQ(TypeDuree::DepuisReel(2.5).ProduitEntier(1), 3);
  EXPECT_EQ(TypeDuree::DepuisReel(-2.5).ProduitEntier(1), -2);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisFraction(90, 1440).FValeur, 0.0625);
  EXPECT_DOUBLE_EQ(TypeDuree::DepuisQuotient(3.0, 2).FValeur, 1.5);
  EXPECT_DOUBLE_EQ((2.0 * d01).FValeur, 0.2);
  EXPECT_DOUBLE_EQ((d03 / 3.0).FValeur, 0.1);
  EXPECT_DOUBLE_EQ(d01.ProduitParEntier(3), 0.30000000000000004);
  EXPECT_TRUE(TypeDuree::DepuisReel(0.1 + 0.2) == d03);  // within the tolerance
  EXPECT_TRUE(d03 > d01);
  EXPECT_TRUE(d01 < 0.2);
  EXPECT_TRUE(d01 == 0.1 + 1e-14);
  EXPECT_FALSE(d01 == 0.1 + 1e-10);
  EXPECT_TRUE(TypeDuree::DepuisReel(std::numeric_limits<double>::infinity()).EstInfinie());
  EXPECT_TRUE(TypeDuree::Indefinie().EstIndefinie());
}

TEST(Duree, BitwiseComparator) {
  const TypeDuree nan1 = TypeDuree::Indefinie(), nan2 = TypeDuree::Indefinie();
  EXPECT_EQ(ComparerDurees(nan1, nan2), 0);
  EXPECT_NE(ComparerReelsDuree(nan1.FValeur, nan2.FValeur), 0);
  EXPECT_EQ(ComparerDurees(TypeDuree::DepuisReel(1), TypeDuree::DepuisReel(2)), -1);
  const TDescriptionType& d = DescriptionDe<TypeDuree>();
  ASSERT_TRUE(d.AttributComparateur);
  const TypeDuree a = TypeDuree::DepuisReel(1), b = TypeDuree::DepuisReel(1 + 1e-13);
  EXPECT_EQ(d.AttributComparateur(&a, &b), 0);
}

TEST(Duree, DebugFormatter) {
  TFormateurDureePourDebogage f;
  const double inf = std::numeric_limits<double>::infinity();
  struct Cas {
    double v;
    const char16_t* texte;
  } cas[] = {
      {1.5, u"1.5 soit 1 jour 12 heures"},
      {2.0 + 1.0 / 1440, u"2.00069444444444 soit 2 jours 1 minute"},
      {0, u"0"},
      {inf, u"+ infini"},
      {-inf, u"- infini"},
      {std::numeric_limits<double>::quiet_NaN(), u"NAN"},
      {-0.25, u"-0.25 soit - 6 heures"},
  };
  for (const auto& c : cas) {
    const String t = f.DureeEnChaine(TypeDuree::DepuisReel(c.v));
    EXPECT_EQ(t, c.texte) << c.v;
    TypeDuree relu;
    EXPECT_FALSE(f.TryChaineEnDuree(t, relu)) << platform::U8(t);
    EXPECT_EQ(ComparerDurees(relu, TypeDuree::DepuisReel(c.v)), 0) << platform::U8(t);
  }
  TypeDuree d;
  EXPECT_TRUE(f.TryChaineEnDuree(u"abc", d));
  EXPECT_TRUE(d.EstIndefinie());
  EXPECT_TRUE(f.TryChaineEnDuree(u"", d));
  EXPECT_TRUE(f.TryChaineEnDuree(u"1,5", d));
}

}  // namespace
}  // namespace core
