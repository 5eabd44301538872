// The guidance relation family: one link per pair, both sides required
// (the kind of a level-path link aside), the five lookups in index order,
// and the kind of move kept out of the key.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>

#include "model/schoollife/EssaiOrientations_test.h"

namespace model::schoollife::table_vlq_relations_orientation_test {
namespace {

template <class X, class T = typename X::TypeArticle>
Cardinal Lier(X& ATable, Cardinal T::*AChampA, Cardinal AA, Cardinal T::*AChampB, Cardinal AB) {
  T r;
  ATable.InitialiserArticle(r);
  r.*AChampA = AA;
  r.*AChampB = AB;
  return essai::Creer(ATable, r);
}

class RelationsOrientation : public ::testing::Test {
 protected:
  Cardinal SpecialiteOption(Cardinal ASpecialite, Cardinal AOption) {
    return Lier(*B.SpecialitesOption, &TypeRelationSpecialiteOption::NumeroSpecialite, ASpecialite,
                &TypeRelationSpecialiteOption::NumeroOption, AOption);
  }
  Cardinal OptionEtablissement(Cardinal APaire, Cardinal AEtablissement) {
    return Lier(*B.OptionsEtablissement, &TypeRelationOptionEtablissement::NumeroRelationSpecialiteOption, APaire,
                &TypeRelationOptionEtablissement::NumeroEtablissement, AEtablissement);
  }
  Cardinal NiveauOrientation(Cardinal ANiveau, Cardinal AOrientation, Cardinal ANature) {
    TypeRelationOrientationNiveau r;
    B.OrientationsNiveau->InitialiserArticle(r);
    r.NumeroNiveau = ANiveau;
    r.NumeroOrientation = AOrientation;
    r.NumeroNature = ANature;
    return essai::Creer(*B.OrientationsNiveau, r);
  }
  essai::TBaseOrientations B;
};

TEST_F(RelationsOrientation, TheOptionsOfASpecialtyComeInIndexOrderWhateverTheCreationOrder) {
  const Cardinal bac = B.Orientation();
  const Cardinal s = B.Specialite(bac, u"Vente");
  const Cardinal autre = B.Specialite(bac, u"Accueil");
  TCardinalDynArray options;
  for (int k = 0; k < 8; ++k) options.push_back(B.Option());
  const Cardinal o7 = options[6], o3 = options[2];
  const Cardinal l7 = SpecialiteOption(s, o7);
  const Cardinal l3 = SpecialiteOption(s, o3);
  const Cardinal l3b = SpecialiteOption(autre, o3);
  ASSERT_NE(l7, 0u);
  EXPECT_EQ(SpecialiteOption(s, o7), 0u);  // a pair is linked once
  auto& t = *B.SpecialitesOption;
  EXPECT_EQ(t.NumerosOptionsDeSpecialiteNumero(s), (TCardinalDynArray{o3, o7}));
  EXPECT_EQ(t.NumerosArticlesDeSpecialiteNumero(s), (TCardinalDynArray{l3, l7}));
  EXPECT_EQ(t.NumeroArticleDeSpecialiteEtOption(s, o3), l3);
  EXPECT_EQ(t.NumeroArticleDeSpecialiteEtOption(autre, o7), 0u);
  EXPECT_EQ(t.NumerosSpecialitesDOptionNumero(o3), (TCardinalDynArray{s, autre}));
  EXPECT_EQ(t.NumerosArticlesDOptionNumero(o3), (TCardinalDynArray{l3, l3b}));
  EXPECT_EQ(t.NumerosSpecialitesDOptionNumero(options[0]), TCardinalDynArray{});
}

TEST_F(RelationsOrientation, APairNoSchoolOffersHasNoSchool) {
  const Cardinal s = B.Specialite(B.Orientation(), u"Vente");
  const Cardinal offerte = SpecialiteOption(s, B.Option());
  const Cardinal seule = SpecialiteOption(s, B.Option());
  const Cardinal lycee = B.Etablissement();
  const Cardinal lien = OptionEtablissement(offerte, lycee);
  ASSERT_NE(lien, 0u);
  auto& t = *B.OptionsEtablissement;
  EXPECT_EQ(t.NumerosEtablissementsDeRelationSpecialiteOptionNumero(seule), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosEtablissementsDeRelationSpecialiteOptionNumero(offerte), (TCardinalDynArray{lycee}));
  EXPECT_EQ(t.NumerosRelationsSpecialiteOptionDEtablissementNumero(lycee), (TCardinalDynArray{offerte}));
  EXPECT_EQ(t.NumeroArticleDeRelationSpecialiteOptionEtEtablissement(offerte, lycee), lien);
  // The pair a school offers cannot go.
  EXPECT_THROW(B.SpecialitesOption->DetruireCS(offerte), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsOrientation, EverySideIsRequired) {
  const Cardinal bac = B.Orientation();
  const Cardinal s = B.Specialite(bac, u"Vente");
  const Cardinal lycee = B.Etablissement();
  const Cardinal niveau = B.Niveau();
  const Cardinal o = B.Option();
  using RE = TypeRelationOrientationEtablissement;
  using SE = TypeRelationSpecialiteEtablissement;
  const std::function<Cardinal()> refusees[] = {
      [&] { return SpecialiteOption(0, o); },
      [&] { return SpecialiteOption(s, 0); },
      [&] { return OptionEtablissement(0, lycee); },
      [&] { return OptionEtablissement(SpecialiteOption(s, o), 0); },
      [&] { return Lier(*B.OrientationsEtablissement, &RE::NumeroOrientation, bac, &RE::NumeroEtablissement, 0); },
      [&] { return Lier(*B.OrientationsEtablissement, &RE::NumeroOrientation, 0, &RE::NumeroEtablissement, lycee); },
      [&] { return Lier(*B.SpecialitesEtablissement, &SE::NumeroSpecialite, s, &SE::NumeroEtablissement, 0); },
      [&] { return Lier(*B.SpecialitesEtablissement, &SE::NumeroSpecialite, 0, &SE::NumeroEtablissement, lycee); },
      [&] { return NiveauOrientation(0, bac, 0); },
      [&] { return NiveauOrientation(niveau, 0, 0); },
      [&] { return NiveauOrientation(niveau, bac, 99); },
  };
  for (size_t k = 0; k < std::size(refusees); ++k)
    EXPECT_THROW(refusees[k](), objectdb::EExceptionReferencementInvalide) << k;
  EXPECT_EQ(B.OrientationsEtablissement->NombreArticles(), 0u);
  EXPECT_EQ(B.SpecialitesEtablissement->NombreArticles(), 0u);
  EXPECT_EQ(B.OrientationsNiveau->NombreArticles(), 0u);
}

TEST_F(RelationsOrientation, TheSchoolsOfAPathAndOfASpecialtyBothWays) {
  using RE = TypeRelationOrientationEtablissement;
  using SE = TypeRelationSpecialiteEtablissement;
  const Cardinal bac = B.Orientation();
  const Cardinal cap = B.Orientation();
  const Cardinal s = B.Specialite(bac, u"Vente");
  const Cardinal e1 = B.Etablissement();
  const Cardinal e2 = B.Etablissement();
  auto& oe = *B.OrientationsEtablissement;
  const Cardinal cap2 = Lier(oe, &RE::NumeroOrientation, cap, &RE::NumeroEtablissement, e2);
  const Cardinal bac2 = Lier(oe, &RE::NumeroOrientation, bac, &RE::NumeroEtablissement, e2);
  const Cardinal bac1 = Lier(oe, &RE::NumeroOrientation, bac, &RE::NumeroEtablissement, e1);
  EXPECT_EQ(Lier(oe, &RE::NumeroOrientation, bac, &RE::NumeroEtablissement, e1), 0u);
  EXPECT_EQ(oe.NumerosEtablissementsDOrientationNumero(bac), (TCardinalDynArray{e1, e2}));
  EXPECT_EQ(oe.NumerosArticlesDOrientationNumero(bac), (TCardinalDynArray{bac1, bac2}));
  EXPECT_EQ(oe.NumerosOrientationsDEtablissementNumero(e2), (TCardinalDynArray{bac, cap}));
  EXPECT_EQ(oe.NumerosArticlesDEtablissementNumero(e2), (TCardinalDynArray{bac2, cap2}));
  EXPECT_EQ(oe.NumeroArticleDOrientationEtEtablissement(cap, e1), 0u);
  auto& se = *B.SpecialitesEtablissement;
  const Cardinal l = Lier(se, &SE::NumeroSpecialite, s, &SE::NumeroEtablissement, e2);
  EXPECT_EQ(se.NumerosEtablissementsDeSpecialiteNumero(s), (TCardinalDynArray{e2}));
  EXPECT_EQ(se.NumerosSpecialitesDEtablissementNumero(e2), (TCardinalDynArray{s}));
  EXPECT_EQ(se.NumerosArticlesDeSpecialiteNumero(s), (TCardinalDynArray{l}));
  EXPECT_EQ(se.NumeroArticleDeSpecialiteEtEtablissement(s, e2), l);
  EXPECT_THROW(B.Etablissements->DetruireCS(e2), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsOrientation, ALevelAndAPathAreLinkedOnceWhateverTheKind) {
  const Cardinal apprentissage = essai::Creer(*B.Natures, TypeNature{0, u"Apprentissage", 0});
  const Cardinal passage = essai::Creer(*B.Natures, TypeNature{0, u"Passage", 0});
  const Cardinal troisieme = B.Niveau();
  const Cardinal seconde = B.Niveau();
  const Cardinal cap = B.Orientation();
  const Cardinal bac = B.Orientation();
  const Cardinal lien = NiveauOrientation(troisieme, cap, apprentissage);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(NiveauOrientation(troisieme, cap, passage), 0u);
  const Cardinal sansNature = NiveauOrientation(troisieme, bac, 0);
  const Cardinal secondeBac = NiveauOrientation(seconde, bac, passage);
  auto& t = *B.OrientationsNiveau;
  EXPECT_EQ(t.Get(lien).NumeroNature, apprentissage);
  EXPECT_EQ(t.NumeroArticleDeNiveauEtOrientation(troisieme, cap), lien);
  EXPECT_EQ(t.NumerosOrientationsDeNiveauNumero(troisieme), (TCardinalDynArray{cap, bac}));
  EXPECT_EQ(t.NumerosArticlesDeNiveauNumero(troisieme), (TCardinalDynArray{lien, sansNature}));
  EXPECT_EQ(t.NumerosNiveauxDOrientationNumero(bac), (TCardinalDynArray{troisieme, seconde}));
  EXPECT_EQ(t.NumerosArticlesDOrientationNumero(bac), (TCardinalDynArray{sansNature, secondeBac}));
  EXPECT_EQ(t.NumerosArticlesDeNatureNumero(passage), (TCardinalDynArray{secondeBac}));
  EXPECT_EQ(t.NumerosArticlesDeNatureNumero(0), (TCardinalDynArray{sansNature}));
  EXPECT_THROW(B.Natures->DetruireCS(apprentissage), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(RelationsOrientation, ANewLevelPathLinkHasNeitherKindNorLevel) {
  TypeRelationOrientationNiveau r{5, 6, 7, 8};
  B.OrientationsNiveau->InitialiserArticle(r);
  EXPECT_EQ(r.NumeroNature, 0u);
  EXPECT_EQ(r.NumeroNiveau, 0u);
  EXPECT_EQ(r.NumeroOrientation, 0u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_relations_orientation_test
