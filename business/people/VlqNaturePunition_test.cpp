// Punishment kinds: label and genre lookups, the genre of a missing kind,
// the built-in course exclusion under its exact translated label, and
// whether a kind may be deleted.
#include "business/people/VlqNaturePunition.h"

#include <gmock/gmock.h>

#include "business/people/EssaiPunitions_test.h"

namespace business::people::essai::vlq_nature_punition_test {
namespace {

using ::testing::ElementsAre;
using GP = sl::TypeGenrePunition;

class NaturesPunition : public TFixturePunitions {};

TEST_F(NaturesPunition, LabelLookupsAreTrimmedAndIgnoreCaseAndAccents) {
  struct TCas {
    const char16_t* Libelle;
    Cardinal Attendu;
  };
  const TCas cas[] = {{u"Retenue", Retenue}, {u"  retenue ", Retenue}, {u"RETENUE", Retenue},
                      {u"Exclusion de cours", Exclusion}, {u"Retenues", 0}, {u"", 0}};
  for (const TCas& c : cas) {
    EXPECT_EQ(TNaturePunition::GetArticleNumero(String(c.Libelle)), c.Attendu);
    EXPECT_EQ(TNaturePunition::Existe(String(c.Libelle)), c.Attendu != 0);
  }
}

TEST_F(NaturesPunition, TheFirstKindOfAGenreInLabelOrder) {
  const Cardinal colle = Nature(u"Colle", GP::GP_Retenues);
  EXPECT_EQ(TNaturePunition::GetArticleNumero(GP::GP_Retenues), colle);
  EXPECT_EQ(NumeroPremiereNaturePunitionDeGenre(GP::GP_Retenues), colle);
  EXPECT_EQ(NumeroPremiereNaturePunitionDeGenre(GP::GP_ExclusionCours), Exclusion);
  EXPECT_EQ(NumeroPremiereNaturePunitionDeGenre(GP::GP_TIG), 0u);
  Base->XiNaturePunition()->AccederParNumero(Retenue);
  NumeroPremiereNaturePunitionDeGenre(GP::GP_ExclusionCours);
  EXPECT_EQ(Base->XiNaturePunition()->NumArticleCourant, Retenue);
}

TEST_F(NaturesPunition, AMissingKindIsOfTheOtherGenre) {
  EXPECT_EQ(TNaturePunition::EstDeGenre(Retenue), GP::GP_Retenues);
  EXPECT_EQ(TNaturePunition::EstDeGenre(Exclusion), GP::GP_ExclusionCours);
  EXPECT_EQ(TNaturePunition::EstDeGenre(0), GP::GP_Autre);
  EXPECT_EQ(TNaturePunition::EstDeGenre(Retenue + 30), GP::GP_Autre);
  EXPECT_EQ(TNaturePunition::EstDeGenre(Base->XiNaturePunition()->Get(Retenue)), GP::GP_Retenues);
}

TEST_F(NaturesPunition, TheBuiltInExclusionNeedsTheExactLabelAndTheGenre) {
  EXPECT_EQ(NumeroNatureExclusionCours(), Exclusion);
  // The same label under another genre is not it.
  sl::TypeNaturePunition n = Base->XiNaturePunition()->Get(Exclusion);
  n.GenrePunition = GP::GP_Autre;
  Base->XiNaturePunition()->ModifierArticle(Exclusion, n);
  EXPECT_EQ(NumeroNatureExclusionCours(), 0u);
  // An accent away from the text is not it either.
  n.GenrePunition = GP::GP_ExclusionCours;
  n.Libelle = u"Exclusion de cours ";
  Base->XiNaturePunition()->ModifierArticle(Exclusion, n);
  EXPECT_EQ(NumeroNatureExclusionCours(), 0u);
  n.Libelle = u"Exclusion de cours";
  Base->XiNaturePunition()->ModifierArticle(Exclusion, n);
  EXPECT_EQ(NumeroNatureExclusionCours(), Exclusion);
}

TEST_F(NaturesPunition, AKindInUseOrBuiltInCannotBeDeleted) {
  const Cardinal tig = Nature(u"TIG", GP::GP_TIG);
  Base->XiNaturePunition()->AjouterPreExistants(tig);
  Punition(Retenue, kPremiere);
  EXPECT_TRUE(TNaturePunition::ArticleReference(Retenue));
  EXPECT_FALSE(TNaturePunition::ArticleReference(Exclusion));
  EXPECT_FALSE(TNaturePunition::ArticleReference(0));
  EXPECT_TRUE(TNaturePunition::SuppressionArticleImpossible(Retenue));
  EXPECT_TRUE(TNaturePunition::SuppressionArticleImpossible(tig));
  EXPECT_FALSE(TNaturePunition::SuppressionArticleImpossible(Exclusion));
}

TEST_F(NaturesPunition, TheWalkSeesEveryKindInCreationOrder) {
  std::vector<Cardinal> vues;
  EXPECT_FALSE(ParcourirNaturesPunition([&] {
    vues.push_back(Base->XiNaturePunition()->NumArticleCourant);
    return false;
  }));
  EXPECT_THAT(vues, ElementsAre(Exclusion, Retenue));
}

}  // namespace
}  // namespace business::people::essai::vlq_nature_punition_test
