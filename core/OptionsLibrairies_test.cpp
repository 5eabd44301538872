#include "core/OptionsLibrairies.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypes.h"

namespace core {
namespace {

// The declaration block gives each option its description on its field;
// nested records are fields of a described record type.
TEST(OptionsLibrairies, DeclarationsNameTheSetAndDescribeEachOption) {
  const TDescriptionType& d = DescriptionDeOptions(static_cast<TypeOptionsLibrairies*>(nullptr));
  EXPECT_EQ(AttributTexte(d.Attributs, kDeclNomOptions), u"Options Librairies");
  const TChampDescription* xi = d.Champ(u"xi");
  ASSERT_NE(xi, nullptr);
  ASSERT_NE(xi->Type, nullptr);
  EXPECT_EQ(xi->Type->Genre, TTypeKind::tkRecord);
  EXPECT_FALSE(AttributTexte(xi->Attributs, kDeclOption));  // a nested record is no option itself
  const TChampDescription* ignore = xi->Type->Champ(u"IgnoreCheckCurrent");
  ASSERT_NE(ignore, nullptr);
  EXPECT_EQ(AttributTexte(ignore->Attributs, kDeclOption), u"ignore interdiction usage article \"courant\"");
  const TChampDescription* assertion = d.Champ(u"assertions")->Type->Champ(u"asm_int_3");
  EXPECT_EQ(assertion->Type->Genre, TTypeKind::tkEnumeration);
  EXPECT_EQ(assertion->Type->NomValeur(2), u"cAssertDialogue");
  int options = 0;
  for (const auto& c : d.Champs) {
    if (AttributTexte(c.Attributs, kDeclOption)) ++options;
    if (c.Type->Genre == TTypeKind::tkRecord)
      for (const auto& f : c.Type->Champs) options += AttributTexte(f.Attributs, kDeclOption).has_value();
  }
  EXPECT_EQ(options, 15);
}

TEST(OptionsLibrairies, ResetRestoresTheDefaults) {
  OptionsLibrairies().xi.IgnoreCheckCurrent = false;
  OptionsLibrairies().reseau.TaillePaquetsFlux = 1;
  ReinitialiserOptionsLibrairies();
  EXPECT_TRUE(OptionsLibrairies().xi.IgnoreCheckCurrent);
  EXPECT_EQ(OptionsLibrairies().reseau.TaillePaquetsFlux, 64u);
  EXPECT_EQ(OptionsLibrairies().resultatbase.profondeurpileappels, -1);
}

}  // namespace
}  // namespace core
