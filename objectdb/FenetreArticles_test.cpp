#include "objectdb/FenetreArticles.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "core/OptionsLibrairies.h"
#include "objectdb/XiClientServeur.h"

namespace objectdb::fenetre_articles_test {
namespace {

using core::Cardinal;

struct TypeLigne {
  Cardinal Ident = 0;
  Integer Cle = 0;
  Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigne, Ident, Cle, Valeur)

class TXiLigne : public TXiClientServeur<TypeLigne> {
 public:
  TXiLigne() {
    FIndexParCle = CreerIndex(false, {u"Cle"}, 2);
    FIndexPartiel = CreerIndexNonUniforme({u"Cle"}, 3, [](const TypeLigne& l) {
      return l.Cle >= 20 ? TypeModeIndexation::modeNonUnique : TypeModeIndexation::modeNonIndexe;
    });
  }
  Cardinal Ajouter(Integer cle, Integer valeur = 0) {
    TypeLigne l;
    l.Ident = GetIdentValide();
    l.Cle = cle;
    l.Valeur = valeur;
    return CreerArticle(l);
  }
  TIndexComparaison<TypeLigne>* FIndexParCle;
  TIndexComparaison<TypeLigne>* FIndexPartiel;
};

class Fenetre : public ::testing::Test {
 protected:
  void SetUp() override {
    for (Integer k : {10, 20, 30}) t.Ajouter(k, k * 2);
  }
  TXiLigne t;
};

TEST_F(Fenetre, ChercherCourantTellsExactNextGreaterAndPastTheEnd) {
  const struct {
    Integer cle;
    Integer resultat;
    Cardinal rang;
    Cardinal numero;
  } cas[] = {{20, 1, 2, 2}, {15, 2, 2, 2}, {99, 0, 0, 0}};
  for (const auto& k : cas) {
    t.ArticleCourant = TypeLigne{};
    t.ArticleCourant.Cle = k.cle;
    EXPECT_EQ(t.ChercherCourant(t.FIndexParCle), k.rang) << k.cle;
    EXPECT_EQ(ResultatCourant(), k.resultat) << k.cle;
    EXPECT_EQ(t.NumArticleCourant, k.numero) << k.cle;
    if (k.numero == 0) EXPECT_EQ(t.ArticleCourant.Cle, 0) << "the window is cleared";
    else EXPECT_EQ(t.ArticleCourant.Valeur, t.Get(k.numero).Valeur);
  }
}

TEST_F(Fenetre, WalkForwardPastTheEndThenBack) {
  ASSERT_TRUE(t.AccederAuPremier(t.FIndexParCle));
  EXPECT_TRUE(t.Avancer(t.FIndexParCle));
  EXPECT_TRUE(t.Avancer(t.FIndexParCle));
  EXPECT_FALSE(t.Avancer(t.FIndexParCle));
  EXPECT_EQ(ResultatCourant(), 0);
  EXPECT_EQ(t.NumArticleCourant, 0u);
  EXPECT_TRUE(t.Reculer(t.FIndexParCle));
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
  ASSERT_TRUE(t.AccederAuPremier(t.FIndexParCle));
  EXPECT_FALSE(t.Reculer(t.FIndexParCle)) << "before rank 1 there is nothing";
}

TEST_F(Fenetre, LastOfAPartialIndexIsFound) {
  // Deliberate: the last rank is the index's own count, not the table's.
  ASSERT_TRUE(t.AccederAuDernier(t.FIndexPartiel));
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
  t.AccederParNumero(0);
  ASSERT_TRUE(t.Reculer(t.FIndexPartiel));
  EXPECT_EQ(t.ArticleCourant.Cle, 30);
}

TEST_F(Fenetre, SaveDeleteRestore) {
  t.AccederParNumero(2);
  t.SauverCourant();
  t.AccederParNumero(1);
  t.DetruireArticle(2);
  EXPECT_FALSE(t.RestaurerCourant());
  EXPECT_EQ(t.NumArticleCourant, 0u);
  EXPECT_FALSE(t.RestaurerCourant()) << "empty stack";
}

TEST_F(Fenetre, ModifyingTheCurrentRecordRefreshesTheWindowOnly) {
  t.AccederParNumero(1);
  TypeLigne l = t.Get(1);
  l.Valeur = 7;
  t.ModifierArticle(1, l);
  EXPECT_EQ(t.ArticleCourant.Valeur, 7);
  l = t.Get(3);
  l.Valeur = 8;
  t.ModifierArticle(3, l);
  EXPECT_EQ(t.ArticleCourant.Valeur, 7);
}

TEST_F(Fenetre, EditAndWriteBackThroughTheWindow) {
  t.AccederParNumero(1);
  t.ArticleCourant.Valeur = 55;
  t.RollbackCourant();
  EXPECT_EQ(t.ArticleCourant.Valeur, 20) << "window edits dropped";
  t.ArticleCourant.Valeur = 56;
  EXPECT_TRUE(t.ModifierArticleCourant());
  EXPECT_EQ(t.Get(1).Valeur, 56);
  t.ArticleCourant.Ident = t.GetIdentValide();
  t.ArticleCourant.Cle = 40;
  ASSERT_TRUE(t.CreerArticleCourant());
  EXPECT_EQ(t.NumArticleCourant, 4u);
  EXPECT_TRUE(t.DetruireArticleCourant());
  EXPECT_EQ(t.NumArticleCourant, 0u);
}

TEST_F(Fenetre, WalkWhoseActionDeletesVisitsEveryRemainingRecord) {
  std::vector<Integer> vus;
  t.AccederParNumero(3);
  t.ParcourirCourant(
      t.FIndexParCle,
      [&] {
        vus.push_back(t.ArticleCourant.Cle);
        t.DetruireArticle(t.NumArticleCourant == 1 ? 2 : t.NumArticleCourant);
        return false;
      },
      true);
  EXPECT_EQ(vus, (std::vector<Integer>{10, 30}));
  EXPECT_EQ(t.NumArticleCourant, 0u) << "the saved record 3 was deleted meanwhile";
}

TEST_F(Fenetre, RollbackReloadsTheCurrentRecord) {
  t.InitTransaction();
  const Cardinal n = t.Ajouter(50);
  t.AccederParNumero(n);
  t.Rollback();
  EXPECT_EQ(t.NumArticleCourant, 0u);
  EXPECT_EQ(t.ArticleCourant.Cle, 0);
}

TEST_F(Fenetre, NonModifieComparesTheWindowOnlyWhenAsked) {
  t.AccederParNumero(1);
  t.ArticleCourant.Valeur = 999;
  EXPECT_TRUE(t.NonModifie());
  core::OptionsLibrairies().xi.verifximodifie = true;
  EXPECT_FALSE(t.NonModifie());
  t.RollbackCourant();
  EXPECT_TRUE(t.NonModifie());
  t.DetruireArticle(2);
  t.NumArticleCourant = 2;
  EXPECT_FALSE(t.NonModifie()) << "the current record no longer exists";
  core::ReinitialiserOptionsLibrairies();
}

struct TypeLigneTexte {
  Cardinal Ident = 0;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeLigneTexte, Ident, Nom)

TEST(FenetreTexte, NonModifieComparesStringsByValue) {
  TXiClientServeur<TypeLigneTexte> t;
  t.CreerArticle(TypeLigneTexte{1, u"un nom plus long que le tampon court"});
  core::OptionsLibrairies().xi.verifximodifie = true;
  t.AccederParNumero(1);
  EXPECT_TRUE(t.NonModifie()) << "a fresh copy of the record is not a change";
  t.ArticleCourant.Nom += u"!";
  EXPECT_FALSE(t.NonModifie());
  core::ReinitialiserOptionsLibrairies();
}

TEST_F(Fenetre, RoutinesReachTheTableFromItsWindow) {
  const TypeLigne* f = &t.ArticleCourant;
  EXPECT_EQ(FenetreXi::Table(f), &t);
  EXPECT_TRUE(FenetreXi::AccederAuPremier(f, 2));
  EXPECT_EQ(FenetreXi::NumeroArticleCourant(f), 1u);
  EXPECT_TRUE(FenetreXi::Avancer(f, 2));
  EXPECT_EQ(FenetreXi::RangArticleCourant(f, 2), 2u);
  EXPECT_EQ(RangArticleFenetreXi(f, 3, 2), 3u);
  EXPECT_EQ(RangArticleFenetreXi(f, 3, 9), 0u) << "no such index";
  TypeLigne cle;
  cle.Cle = 30;
  EXPECT_EQ(FenetreXi::TrouverNumero(f, 2, cle), 3u);
  EXPECT_EQ(FenetreXi::TrouverNumero(f, 0, cle), 0u);
  Integer n = 0;
  t.ParcourirCourant(t.FIndexParCle, ParcoursCompter(n), true);
  EXPECT_EQ(n, 3);
  Integer somme = 0;
  const TypeAppelParcours appel{[](void* table, void* total) {
                                  *static_cast<Integer*>(total) += static_cast<TXiLigne*>(table)->ArticleCourant.Cle;
                                },
                                &t, &somme};
  EXPECT_FALSE(t.ParcourirCourant(t.FIndexParCle, ParcoursAppeler(appel), true));
  EXPECT_EQ(somme, 60);
  const TypeLigne* rien = nullptr;
  EXPECT_EQ(FenetreXi::NombreArticles(rien), 0u);
  EXPECT_FALSE(FenetreXi::RestaurerCourant(rien));
  EXPECT_NO_THROW(FenetreXi::SauverCourant(rien));
}

}  // namespace
}  // namespace objectdb::fenetre_articles_test
