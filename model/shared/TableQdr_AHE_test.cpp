#include "model/shared/TableQdr_AHE.h"
#include "objectdb/EssaiCreation_test.h"

#include <gtest/gtest.h>

namespace model::shared {
namespace {

TEST(AHE, OneCodeMayCarrySeveralLabelsEachOnce) {
  TXiAHE t;
  EXPECT_EQ(t.IndexComparaison(2), t.IndexParCodeEtLibelle());
  EXPECT_EQ(t.IndexComparaison(3), t.IndexParLibelleEtGenre());
  const auto creer = [&](const String& code, const String& libelle, TypeGenreAHE genre) {
    TypeAHE r;
    t.InitialiserArticle(r);
    EXPECT_EQ(r.Genre, TypeGenreAHE::Etablissement);
    EXPECT_FALSE(r.DepuisGEP);
    r.Ident = t.GetIdentValide();
    r.Code = code;
    r.Libelle = libelle;
    r.Genre = genre;
    return objectdb::essai::CreeOuRefusee(t, r);
  };
  const Cardinal coord = creer(u"A01", u"Coord", TypeGenreAHE::Etablissement);
  const Cardinal tutorat = creer(u"A01", u"Tutorat", TypeGenreAHE::Academie);
  ASSERT_NE(coord, 0u);
  ASSERT_NE(tutorat, 0u) << "the same code with another label";
  EXPECT_EQ(creer(u"a01", u"COORD", TypeGenreAHE::Academie), 0u) << "the same code and label";
  EXPECT_NE(creer(u"B02", u"Coord", TypeGenreAHE::Etablissement), 0u) << "the same label with another code";
  EXPECT_EQ(t.NumeroArticleDeCodeEtLibelle(TypeChaineCourte4(u"A01"), TypeChaineCourte10(u"tutorat")), tutorat);
  EXPECT_EQ(t.NumeroArticleDeCodeEtLibelle(TypeChaineCourte4(u"A01"), TypeChaineCourte10(u"Autre")), 0u);
  EXPECT_EQ(t.NombreArticles(), 3u);
}

}  // namespace
}  // namespace model::shared
