#include "model/shared/TablesPartagees.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared {
namespace {

TEST(ReferenceTables, NumberTheirIndexesFromTwoInDeclarationOrder) {
  TXiZone zones;
  EXPECT_EQ(zones.IndexComparaison(2), zones.IndexParLibelle());
  EXPECT_EQ(zones.IndexComparaison(3), zones.IndexParOrigineCreationSaufUtilisateur());
  TXiGenreEtablissement genres;
  EXPECT_EQ(genres.IndexComparaison(2), genres.IndexParLibelle());
  TXiMEFStat4GEP codes;
  EXPECT_EQ(codes.IndexComparaison(2), codes.IndexParCode());
}

TEST(ReferenceTables, UniqueLabelsAndCodesAreFoundAndRefusedTwice) {
  TXiMEFStat4GEP codes;
  TypeMEFStat4GEP c;
  c.Ident = codes.GetIdentValide();
  c.Code = u"1001";
  const Cardinal n = codes.CreerCS(c);
  Cardinal trouve = 99;
  EXPECT_TRUE(codes.Existe(u"10010", trouve)) << "cut to four units";
  EXPECT_EQ(trouve, n);
  EXPECT_FALSE(codes.Existe(u"2001", trouve));
  EXPECT_EQ(trouve, 0u);
  c.Ident = codes.GetIdentValide();
  EXPECT_EQ(objectdb::essai::CreeOuRefusee(codes, c), 0u) << "one row per code";

  TXiZone zones;
  TypeZone z;
  z.Ident = zones.GetIdentValide();
  z.Libelle = u"Secteur public";
  z.OrigineCreation = TypeOrigineCreationZone::OCZ_Pre_PUSecteur;
  const Cardinal zone = zones.CreerCS(z);
  EXPECT_EQ(zones.NumeroArticleDeLibelle(TypeChaineCourte20(u"SECTEUR PUBLIC")), zone);
  EXPECT_EQ(zones.NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationZone::OCZ_Pre_PUSecteur), zone);

  TXiRegimeEleve regimes;
  TypeRegimeEleve r;
  r.Ident = regimes.GetIdentValide();
  r.LibelleLong = u"Demi-pensionnaire";
  r.GenreRegime = TypeRepasEleve{model::params::TypeGenreRepasEleve::RepasMidi};
  const Cardinal dp = regimes.CreerCS(r);
  EXPECT_EQ(regimes.NumeroArticleDeLibelleLong(u"demi-pensionnaire"), dp);
}

}  // namespace
}  // namespace model::shared
