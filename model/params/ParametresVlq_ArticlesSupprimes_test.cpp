#include "model/params/ParametresVlq_ArticlesSupprimes.h"

#include <gtest/gtest.h>

#include "core/DescriptionTypesMacros.h"
#include "objectdb/XiClientServeur.h"

namespace model::params::parametres_vlq_articles_supprimes_test {
namespace {

struct TypeLigneA {
  core::Cardinal Ident = 0;
  core::String Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeLigneA, Ident, Libelle)
struct TypeLigneB {
  core::Cardinal Ident = 0;
  core::Integer Valeur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigneB, Ident, Valeur)

class TXiLigneA : public objectdb::TXiClientServeur<TypeLigneA> {
 public:
  core::String ClassName() const override { return u"TXiLigneA"; }
};
class TXiLigneB : public objectdb::TXiClientServeur<TypeLigneB> {
 public:
  core::String ClassName() const override { return u"TXiLigneB"; }
};

struct ArticlesSupprimes : ::testing::Test {
  ArticlesSupprimes() {
    a1 = A.CreerArticle(TypeLigneA{11, u"un"});
    a2 = A.CreerArticle(TypeLigneA{12, u"deux"});
    b1 = B.CreerArticle(TypeLigneB{21, 5});
  }
  std::vector<core::String> LibellesCopies() {
    std::vector<core::String> r;
    auto* copies = dynamic_cast<objectdb::TXiClientServeur<TypeLigneA>*>(S.GetArticles(&A));
    if (!copies) return r;
    for (core::Cardinal n : *copies) r.push_back(copies->Get(n).Libelle);
    return r;
  }
  TXiLigneA A;
  TXiLigneB B;
  core::Cardinal a1 = 0, a2 = 0, b1 = 0;
  TArticlesSupprimes S;
};

TEST_F(ArticlesSupprimes, DeletionsFromOneTableShareOneCopyTableAnotherTableGetsItsOwn) {
  S.AjouterArticleSupprime(&A, a1);
  objectdb::TXiClientServeur_* copiesA = S.GetArticles(&A);
  ASSERT_NE(copiesA, nullptr);
  EXPECT_NE(copiesA, &A);
  EXPECT_EQ(copiesA->ClassName(), u"TXiLigneA");
  S.AjouterArticleSupprime(&A, a2);
  EXPECT_EQ(S.GetArticles(&A), copiesA);
  EXPECT_EQ(S.NombreTables(), 1);
  EXPECT_EQ(LibellesCopies(), (std::vector<core::String>{u"un", u"deux"}));
  // The copies keep the identifiers of the rows they copy.
  EXPECT_NE(copiesA->IdentEnNumero(11), 0u);
  EXPECT_NE(copiesA->IdentEnNumero(12), 0u);

  EXPECT_EQ(S.GetArticles(&B), nullptr);
  S.AjouterArticleSupprime(&B, b1);
  ASSERT_NE(S.GetArticles(&B), nullptr);
  EXPECT_NE(S.GetArticles(&B), copiesA);
  EXPECT_EQ(S.NombreTables(), 2);
  EXPECT_EQ(S.GetArticles(&B)->NombreArticles(), 1u);
}

TEST_F(ArticlesSupprimes, RowNotHeldAddsNothingButFilesTheCopyTable) {
  S.AjouterArticleSupprime(&A, 99);
  ASSERT_NE(S.GetArticles(&A), nullptr);
  EXPECT_EQ(S.GetArticles(&A)->NombreArticles(), 0u);
  S.AjouterArticleSupprime(nullptr, 1);
  EXPECT_EQ(S.NombreTables(), 1);
}

TEST_F(ArticlesSupprimes, WithdrawingUnknownNamesOrIdentsChangesNothing) {
  S.AjouterArticleSupprime(&A, a1);
  S.AjouterArticleSupprime(&A, a2);
  const core::String nom = TArticlesSupprimes::NomDonnee(A);
  struct Cas {
    core::String Nom;
    core::Cardinal Ident;
  };
  for (const Cas& c : {Cas{u"INCONNUE", 11}, Cas{nom, 99}, Cas{nom, 0}, Cas{u"", 11}}) {
    S.EnleverArticleSupprime(c.Nom, c.Ident);
    EXPECT_EQ(LibellesCopies(), (std::vector<core::String>{u"un", u"deux"}));
  }
  S.EnleverArticleSupprime(nom, 11);
  EXPECT_EQ(LibellesCopies(), (std::vector<core::String>{u"deux"}));
  S.EnleverArticleSupprime(nom, 11);
  EXPECT_EQ(LibellesCopies(), (std::vector<core::String>{u"deux"}));
}

TEST_F(ArticlesSupprimes, EmptyingFreesEveryCopyTable) {
  S.AjouterArticleSupprime(&A, a1);
  S.AjouterArticleSupprime(&B, b1);
  S.Vider();
  EXPECT_EQ(S.GetArticles(&A), nullptr);
  EXPECT_EQ(S.GetArticles(&B), nullptr);
  EXPECT_EQ(S.NombreTables(), 0);
  // The live tables are untouched.
  EXPECT_EQ(A.NombreArticles(), 2u);
}

}  // namespace
}  // namespace model::params::parametres_vlq_articles_supprimes_test
