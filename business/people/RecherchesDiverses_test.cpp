#include "business/people/RecherchesDiverses.h"

#include <gtest/gtest.h>

#include "business/people/EssaiBasePeople_test.h"
#include "model/shared/TableQdr_SurMatiere.h"
#include "model/shared/TableQdr_Zone.h"

namespace business::people {
namespace {

using essai::Ligne;
using model::shared::TypeGenrePlat;
using Recherches = essai::TFixtureBase;

TEST(DishKinds, AMealShowsCheeseBeforeDessertAndAnyOtherRankIsAStarter) {
  const TypeGenrePlat attendus[] = {TypeGenrePlat::Entree,  TypeGenrePlat::PlatPrincipal, TypeGenrePlat::Accompagnement,
                                    TypeGenrePlat::Boisson, TypeGenrePlat::Fromage,       TypeGenrePlat::Dessert};
  for (Cardinal r = 1; r <= 6; ++r) EXPECT_EQ(GenrePlatDeRang(r), attendus[r - 1]) << r;
  for (Cardinal r : {0u, 7u, 0xFFFFFFFFu}) EXPECT_EQ(GenrePlatDeRang(r), TypeGenrePlat::Entree) << r;
}

TEST_F(Recherches, ZonesAndSubjectGroupsByNumberAndIdent) {
  const Cardinal z = Ligne(Base->XiZone(), [](model::shared::TypeZone& r) { r.Libelle = decltype(r.Libelle)(u"Académie"); });
  const Cardinal autre = Ligne(Base->XiZone(), [](model::shared::TypeZone& r) { r.Libelle = decltype(r.Libelle)(u"Hors"); });
  const Cardinal ident = Base->XiZone()->Lire(z)->Ident;
  EXPECT_EQ(IdentZone(z), ident);
  EXPECT_EQ(StrZoneNumero(z), u"Académie");
  EXPECT_EQ(StrZoneNumero(999), u"") << "a missing zone";
  EXPECT_EQ(StrZoneNumero(0), u"");
  EXPECT_EQ(IdentZone(999), 0u);
  Base->XiZone()->AccederParNumero(autre);
  EXPECT_EQ(NumeroZoneDIdent(ident), z);
  EXPECT_EQ(Base->XiZone()->NumArticleCourant, z) << "positioned";
  EXPECT_FALSE(ChercherZoneDIdent(ident + 100));
  EXPECT_EQ(NumeroZoneDIdent(0), 0u);

  const Cardinal s = Ligne(Base->XiSurMatiere(), [](model::shared::TypeSurMatiere& r) {
    r.Libelle = decltype(r.Libelle)(u"Sciences");
  });
  EXPECT_EQ(StrSurMatiereNumero(s), u"Sciences");
  EXPECT_EQ(IdentSurMatiere(s), Base->XiSurMatiere()->Lire(s)->Ident);
  EXPECT_EQ(StrSurMatiereNumero(0), u"");
  EXPECT_EQ(IdentSurMatiere(s + 1), 0u);
}

}  // namespace
}  // namespace business::people
