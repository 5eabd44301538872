#include "business/assessment/VlqSousMatiere.h"

#include <gtest/gtest.h>

#include "business/assessment/EssaiDevoirs_test.h"
#include "objectdb/Xi.h"

namespace business::assessment::vlq_sous_matiere_test {
namespace {

using namespace model::assessment;
using model::shared::essai::Creer;

class SousMatieres : public essai::FixtureDevoirs {
 protected:
  // The fixture's "Calcul" of maths is used by its sub-subject services.
  Cardinal Libre(const char16_t* ALibelle) {
    TypeSousMatiere sm;
    sm.NumeroMatiereMere = maths;
    sm.Libelle = ALibelle;
    return Creer(*base.SousMatieres, sm);
  }
};

TEST_F(SousMatieres, ASubSubjectUsedByAServiceCannotBeDeleted) {
  const Cardinal libre = Libre(u"Oral");
  EXPECT_TRUE(TSousMatiere::ArticleReference(sousMatiere));
  EXPECT_TRUE(TSousMatiere::SuppressionArticleImpossible(sousMatiere));
  EXPECT_FALSE(TSousMatiere::SuppressionArticleImpossible(libre));
  EXPECT_FALSE(TSousMatiere::ArticleReference(9999));
}

TEST_F(SousMatieres, FindOrCreateTwiceMakesOneRowAndLeavesTheTableOnIt) {
  base.Matieres->AccederParNumero(maths);
  const Cardinal avant = base.SousMatieres->NombreArticles();
  const Cardinal n = TrouverOuCreerSousMatiereDeLaMatiereCourante(u"Ecrit");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(base.SousMatieres->NumArticleCourant, n);
  EXPECT_EQ(TrouverOuCreerSousMatiereDeLaMatiereCourante(u"Ecrit"), n);
  EXPECT_EQ(base.SousMatieres->NombreArticles(), avant + 1);
  EXPECT_EQ(journal.Appels.size(), 1u);
  EXPECT_EQ(NumeroMatiereMereDeSousMatiere(n), maths);
  EXPECT_EQ(TrouverOuCreerSousMatiereDeLaMatiereCourante(u""), 0u);
  // A refused creation answers 0.
  sousMatieres->Refuser = true;
  EXPECT_EQ(TrouverOuCreerSousMatiereDeLaMatiereCourante(u"Oral"), 0u);
}

TEST_F(SousMatieres, ALongLabelIsFoundThroughItsFirstTwentyCharacters) {
  base.Matieres->AccederParNumero(maths);
  const Cardinal n = TrouverOuCreerSousMatiereDeLaMatiereCourante(u"Compréhension écrite et orale");
  ASSERT_NE(n, 0u);
  EXPECT_EQ(StrLibelleSousMatiere(n), u"Compréhension écrite");
  EXPECT_EQ(TrouverOuCreerSousMatiereDeLaMatiereCourante(u"Compréhension écrite"), n);
  EXPECT_EQ(TSousMatiere::GetArticleNumero(maths, u"comprehension ecrite et autre chose"), n);
  EXPECT_TRUE(TSousMatiere::Existe(maths, TypeChaineCourte20(u"Compréhension écrite")));
  EXPECT_EQ(NumeroSousMatiereDeMatiereEtLibelle(maths, TypeChaineCourte20(u"Compréhension écrite")), n);
  EXPECT_EQ(NumeroSousMatiereDeMatiereEtLibelle(histoireDesArts, TypeChaineCourte20(u"Compréhension écrite")), 0u);
}

TEST_F(SousMatieres, LookupsByIdentAndNumberAnswerZeroOrEmptyForNoRow) {
  const Cardinal ident = base.SousMatieres->Get(sousMatiere).Ident;
  EXPECT_EQ(IdentDeSousMatiere(sousMatiere), ident);
  EXPECT_EQ(IdentDeSousMatiere(0), 0u);
  EXPECT_EQ(NumeroSousMatiereDeIdent(ident), sousMatiere);
  EXPECT_EQ(NumeroSousMatiereDeIdent(0), 0u);
  EXPECT_TRUE(ChercherSousMatiereParIdent(ident));
  EXPECT_EQ(base.SousMatieres->NumArticleCourant, sousMatiere);
  EXPECT_FALSE(ChercherSousMatiereParIdent(ident + 1000));
  EXPECT_EQ(NumeroMatiereMereDeSousMatiere(0), 0u);
  EXPECT_EQ(StrLibelleSousMatiere(9999), u"");
  EXPECT_EQ(TSousMatiere::StrLibelle(sousMatiere), u"Calcul");
  EXPECT_THROW(TSousMatiere::StrLibelle(9999), objectdb::EExceptionArticleInexistant);
  EXPECT_TRUE(ChercherSousMatiere(maths, TypeChaineCourte20(u"Calcul")));
  EXPECT_FALSE(ChercherSousMatiere(histoireDesArts, TypeChaineCourte20(u"Calcul")));
}

}  // namespace
}  // namespace business::assessment::vlq_sous_matiere_test
