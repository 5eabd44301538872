#include "model/shared/Type_NatureLienExterne.h"

#include <gtest/gtest.h>

namespace model::shared {
namespace {

TEST(ExternalLink, InitialiserGivesAnEmptyFileLink) {
  TypeLienExterne l{TypeNatureLienExterne::DJ_URL, u"Site", u"https://exemple.test", 12};
  EXPECT_TRUE(l.EstUneURL());
  EXPECT_FALSE(l.EstUnFichier());
  l.Initialiser();
  EXPECT_EQ(l.NatureDocument, TypeNatureLienExterne::DJ_Fichier);
  EXPECT_TRUE(l.EstUnFichier());
  EXPECT_FALSE(l.EstUneURL());
  EXPECT_EQ(l.LibellePublie, u"");
  EXPECT_EQ(l.AdressePhysique, u"");
  EXPECT_EQ(l.NumeroFichierExterne, 0u);
}

}  // namespace
}  // namespace model::shared
