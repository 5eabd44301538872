// Guidance rows and their comments: one row per student, step and rank, a
// student's rows by step then rank, the defaults, the references.
#include "model/schoollife/TableVlq_OrientationEleve.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiOrientations_test.h"

namespace model::schoollife::table_vlq_orientation_eleve_test {
namespace {

using GO = TypeGenreOrientation;

class OrientationsEleve : public ::testing::Test {
 protected:
  Cardinal Voeu(Cardinal AEleve, GO AGenre, Cardinal AOrdre) {
    TypeOrientationEleve v;
    B.Voeux->InitialiserArticle(v);
    v.NumeroEleve = AEleve;
    v.GenreOrientation = AGenre;
    v.Ordre = AOrdre;
    return essai::Creer(*B.Voeux, v);
  }
  Cardinal Commentaire(Cardinal AEleve, const String& ALibelle) {
    return essai::Creer(*B.Commentaires, TypeCommentaireOrientation{0, ALibelle, AEleve});
  }
  essai::TBaseOrientations B;
};

TEST_F(OrientationsEleve, ANewRowDesignatesNothing) {
  TypeOrientationEleve v{1,
                         2,
                         GO::CO_AvisConseil,
                         3,
                         4,
                         5,
                         6,
                         7,
                         8,
                         9,
                         TypeAvisOrientation::AVO_Reserve,
                         TypeOrigineSaisieOrientation::OSO_Internet};
  B.Voeux->InitialiserArticle(v);
  EXPECT_EQ(v.NumeroCommentaireOrientation, 0u);
  EXPECT_EQ(v.NumeroEtablissement, 0u);
  EXPECT_EQ(v.NumeroZone, 0u);
  EXPECT_EQ(v.Ordre, 0u);
  EXPECT_EQ(v.GenreOrientation, GO::CO_Aucune);
  EXPECT_EQ(v.AvisConseil, TypeAvisOrientation::AVO_Aucun);
  EXPECT_EQ(v.OrigineSaisie, TypeOrigineSaisieOrientation::OSO_Aucune);
  EXPECT_EQ(v.NumeroOrientation + v.NumeroSpecialite + v.NumeroOption + v.NumeroEleve, 0u);
}

TEST_F(OrientationsEleve, AStudentHasOneRowPerStepAndRankListedByStepThenRank) {
  const Cardinal e = B.Eleve();
  const Cardinal autre = B.Eleve();
  const Cardinal t3 = Voeu(e, GO::CO_DemandeFamilleT3, 1);
  const Cardinal t2b = Voeu(e, GO::CO_DemandeFamilleT2, 2);
  const Cardinal t2a = Voeu(e, GO::CO_DemandeFamilleT2, 1);
  const Cardinal ailleurs = Voeu(autre, GO::CO_DemandeFamilleT2, 1);
  for (const Cardinal n : {t3, t2b, t2a, ailleurs}) ASSERT_NE(n, 0u);
  EXPECT_EQ(Voeu(e, GO::CO_DemandeFamilleT2, 1), 0u);
  EXPECT_EQ(B.Voeux->NombreArticles(), 4u);
  EXPECT_EQ(B.Voeux->NumerosArticlesDEleveNumero(e), (TCardinalDynArray{t2a, t2b, t3}));
  EXPECT_EQ(B.Voeux->NumeroArticleDEleveGenreOrientationEtOrdre(e, GO::CO_DemandeFamilleT2, 2), t2b);
  EXPECT_EQ(B.Voeux->NumeroArticleDEleveGenreOrientationEtOrdre(e, GO::CO_DemandeFamilleT3, 2), 0u);
  EXPECT_EQ(B.Voeux->NumeroArticleDEleveGenreOrientationEtOrdre(autre, GO::CO_DemandeFamilleT3, 1), 0u);
}

TEST_F(OrientationsEleve, AStudentIsRequiredAndEveryOtherReferenceChecked) {
  EXPECT_THROW(Voeu(0, GO::CO_DemandeFamilleT2, 1), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(Commentaire(0, u"Sans"), objectdb::EExceptionReferencementInvalide);
  const Cardinal e = B.Eleve();
  using F = Cardinal TypeOrientationEleve::*;
  for (const F champ : {&TypeOrientationEleve::NumeroOrientation, &TypeOrientationEleve::NumeroSpecialite,
                        &TypeOrientationEleve::NumeroEtablissement, &TypeOrientationEleve::NumeroOption,
                        &TypeOrientationEleve::NumeroCommentaireOrientation, &TypeOrientationEleve::NumeroZone}) {
    TypeOrientationEleve v;
    B.Voeux->InitialiserArticle(v);
    v.NumeroEleve = e;
    v.*champ = 77;
    EXPECT_THROW(essai::Creer(*B.Voeux, v), objectdb::EExceptionReferencementInvalide);
  }
  EXPECT_EQ(B.Voeux->NombreArticles(), 0u);
}

TEST_F(OrientationsEleve, TheLookupsByDesignatedRowAndTheRowsKeptFromDeletion) {
  const Cardinal e = B.Eleve();
  const Cardinal bac = B.Orientation();
  const Cardinal s = B.Specialite(bac, u"Vente");
  const Cardinal zone = B.Zone(u"Nord");
  const Cardinal lycee = B.Etablissement();
  const Cardinal o = B.Option();
  const Cardinal c = Commentaire(e, u"Motive");
  const Cardinal v1 = Voeu(e, GO::CO_DecisionConseil, 1);
  const Cardinal v2 = Voeu(e, GO::CO_DemandeFamilleT2, 1);
  for (const Cardinal v : {v2, v1}) {
    TypeOrientationEleve r = B.Voeux->Get(v);
    r.NumeroOrientation = bac;
    r.NumeroSpecialite = s;
    r.NumeroZone = zone;
    r.NumeroEtablissement = lycee;
    r.NumeroOption = o;
    r.NumeroCommentaireOrientation = c;
    B.Voeux->ModifierCS(v, r);
  }
  const TCardinalDynArray lesDeux{v1, v2};  // article-number order
  EXPECT_EQ(B.Voeux->NumerosArticlesDOrientationNumero(bac), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDeSpecialiteNumero(s), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDeZoneNumero(zone), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDEtablissementNumero(lycee), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDOptionNumero(o), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDeCommentaireOrientationNumero(c), lesDeux);
  EXPECT_EQ(B.Voeux->NumerosArticlesDOptionNumero(0), TCardinalDynArray{});
  EXPECT_THROW(B.Commentaires->DetruireCS(c), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.Specialites->DetruireCS(s), objectdb::EExceptionReferencementArticleSurSuppression);
  EXPECT_THROW(B.Zones->DetruireCS(zone), objectdb::EExceptionReferencementArticleSurSuppression);
}

TEST_F(OrientationsEleve, AStudentsCommentsInArticleNumberOrder) {
  const Cardinal e = B.Eleve();
  const Cardinal autre = B.Eleve();
  const Cardinal c1 = Commentaire(e, u"Premier");
  Commentaire(autre, u"Autre");
  const Cardinal c2 = Commentaire(e, u"Second");
  EXPECT_EQ(B.Commentaires->NumerosArticlesDEleveNumero(e), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(B.Commentaires->NumerosArticlesDEleveNumero(autre + 9), TCardinalDynArray{});
  EXPECT_THROW(B.Eleves->DetruireCS(e), objectdb::EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_orientation_eleve_test
