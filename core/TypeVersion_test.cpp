#include "core/TypeVersion.h"

#include <gtest/gtest.h>

namespace core {
namespace {

TEST(TypeVersion, ComparisonsOnTheFirstNNumbers) {
  struct Cas {
    TypeVersion a, b;
    Integer n;
    bool egal, inferieur, inferieurOuEgal;
  } cas[] = {
      {TypeVersion(1, 2, 3, 4), TypeVersion(1, 2, 3, 5), 4, false, true, true},
      {TypeVersion(1, 2, 3, 4), TypeVersion(1, 2, 3, 5), 3, true, false, true},
      {TypeVersion(1, 2, 9, 0), TypeVersion(1, 3, 0, 0), 3, false, true, true},
      {TypeVersion(2, 0, 0, 0), TypeVersion(1, 9, 9, 9), 1, false, false, false},
      {TypeVersion(1, 9, 0, 0), TypeVersion(1, 0, 0, 0), 1, true, false, true},
      {TypeVersion(0xFFFFFFFFu, 0, 0, 0), TypeVersion(1, 0, 0, 0), 1, false, false, false},  // unsigned
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.a.EgalA(c.b, c.n), c.egal);
    EXPECT_EQ(c.a.InferieurA(c.b, c.n), c.inferieur);
    EXPECT_EQ(c.a.InferieurOuEgalA(c.b, c.n), c.inferieurOuEgal);
  }
  TypeVersion a = TypeVersion(1, 2, 3, 4), b = TypeVersion(1, 2, 3, 4);
  a.NomApplication = String(u"Serveur");
  EXPECT_TRUE(a.EgalA(b));  // the name takes no part
}

TEST(TypeVersion, TextInitialisationAndExplicitNumbers) {
  TypeVersion v = TypeVersion(2026, 1, 7, 12);
  v.NomApplication = String(u"Quorvel");
  EXPECT_EQ(v.VersChaine(4, false), u"2026.1.7.12");
  EXPECT_EQ(v.VersChaine(3, true), u"Quorvel 2026.1.7");
  EXPECT_EQ(v.VersChaine(1, false), u"2026");
  EXPECT_TRUE(v.SuperieurANumeros(2026, 1, 7, 11));
  EXPECT_FALSE(v.SuperieurANumeros(2026, 1, 7, 12));
  EXPECT_FALSE(v.SuperieurANumeros(2027));
  v.Initialiser();
  EXPECT_EQ(v.VersChaine(4, true), u" 0.0.0.0");
  EXPECT_EQ(v.NomApplication.FLongueur, 0);
}

}  // namespace
}  // namespace core
