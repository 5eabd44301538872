// Specialties: one name per path whatever its case, a path required, the
// lookups by path (by name) and by sector (by article number).
#include "model/schoollife/TableVlq_Specialite.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiOrientations_test.h"

namespace model::schoollife::table_vlq_specialite_test {
namespace {

class Specialites : public ::testing::Test {
 protected:
  essai::TBaseOrientations B;
};

TEST_F(Specialites, ANewSpecialtyHasNoSector) {
  TypeSpecialite s{4, u"Cuisine", 2, 9, u"CUI"};
  B.Specialites->InitialiserArticle(s);
  EXPECT_EQ(s.NumeroSecteurDActivite, 0u);
  EXPECT_EQ(s.NumeroOrientation, 0u);
  EXPECT_EQ(s.Libelle.VersChaine(), u"");
  EXPECT_EQ(s.CodeSpecialite.VersChaine(), u"");
}

TEST_F(Specialites, ANameIsUniqueWithinItsPathOnly) {
  const Cardinal bac = B.Orientation();
  const Cardinal cap = B.Orientation();
  const Cardinal cuisineBac = B.Specialite(bac, u"Cuisine");
  const Cardinal cuisineCap = B.Specialite(cap, u"Cuisine");
  ASSERT_NE(cuisineBac, 0u);
  ASSERT_NE(cuisineCap, 0u);
  EXPECT_EQ(B.Specialite(bac, u"CUISINE"), 0u);
  EXPECT_EQ(B.Specialites->NombreArticles(), 2u);
  EXPECT_EQ(B.Specialites->NumeroArticleDOrientationEtLibelle(cap, u"cuisine"), cuisineCap);
  EXPECT_EQ(B.Specialites->NumeroArticleDOrientationEtLibelle(bac, u"Cuisine"), cuisineBac);
  EXPECT_EQ(B.Specialites->NumeroArticleDOrientationEtLibelle(bac, u"Vente"), 0u);
}

TEST_F(Specialites, APathIsRequiredAndKeptFromDeletion) {
  EXPECT_THROW(B.Specialite(0, u"Cuisine"), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(B.Specialite(B.Orientation() + 10, u"Cuisine"), objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.Specialites->NombreArticles(), 0u);
  const Cardinal bac = B.Orientation();
  B.Specialite(bac, u"Cuisine");
  EXPECT_THROW(B.Orientations->DetruireCS(bac), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(Specialites, APathListsItsSpecialtiesByNameAndASectorByNumber) {
  const Cardinal bac = B.Orientation();
  const Cardinal autre = B.Orientation();
  const Cardinal vente = B.Specialite(bac, u"Vente");
  const Cardinal accueil = B.Specialite(bac, u"Accueil");
  const Cardinal ailleurs = B.Specialite(autre, u"Bois");
  EXPECT_EQ(B.Specialites->NumerosArticlesDOrientationNumero(bac), (TCardinalDynArray{accueil, vente}));
  EXPECT_EQ(B.Specialites->NumerosArticlesDOrientationNumero(autre + 5), TCardinalDynArray{});
  const Cardinal secteur = essai::Creer(*B.Secteurs, TypeSecteurDActivite{});
  for (const Cardinal s : {ailleurs, vente}) {
    TypeSpecialite l = B.Specialites->Get(s);
    l.NumeroSecteurDActivite = secteur;
    B.Specialites->ModifierCS(s, l);
  }
  EXPECT_EQ(B.Specialites->NumerosArticlesDeSecteurDActiviteNumero(secteur), (TCardinalDynArray{vente, ailleurs}));
  EXPECT_EQ(B.Specialites->NumerosArticlesDeSecteurDActiviteNumero(0), (TCardinalDynArray{accueil}));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_specialite_test
