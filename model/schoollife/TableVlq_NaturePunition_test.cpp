// Punishment kinds: genre of a missing kind, defaults, one label per table
// whatever the case and the genre, the built-in set, template lookups.
#include "model/schoollife/TableVlq_NaturePunition.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiPunitions_test.h"

namespace model::schoollife::table_vlq_nature_punition_test {
namespace {

using G = TypeGenrePunition;

class NaturesPunition : public essai::TFixtureAbsencesDe<essai::TBasePunitions> {
 protected:
  Cardinal Nature(const String& ALibelle, G AGenre = G::GP_Autre) {
    return B.NaturePunition(ALibelle, [&](TypeNaturePunition& n) { n.GenrePunition = AGenre; });
  }
  essai::TBasePunitions& B = base;
};

TEST_F(NaturesPunition, ANewKindIsOfGenreOtherWithoutTemplates) {
  TypeNaturePunition n;
  n.GenrePunition = G::GP_TIG;
  n.NumeroLettreType = 3;
  B.NaturesPunition->InitialiserArticle(n);
  EXPECT_EQ(n.GenrePunition, G::GP_Autre);
  EXPECT_EQ(n.NumeroLettreType, 0u);
  EXPECT_EQ(n.NumeroSMSType, 0u);
  EXPECT_EQ(n.Libelle.VersChaine(), u"");
  const Cardinal autre = B.NaturePunition(u"Confiscation");
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(autre), G::GP_Autre);
}

TEST_F(NaturesPunition, TheGenreOfNoKindOrOfADeletedOneIsOther) {
  const Cardinal retenue = Nature(u"Retenue", G::GP_Retenues);
  const Cardinal tig = Nature(u"TIG", G::GP_TIG);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(retenue), G::GP_Retenues);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(tig), G::GP_TIG);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(0), G::GP_Autre);
  B.NaturesPunition->DetruireCS(retenue);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(retenue), G::GP_Autre);
  EXPECT_EQ(B.NaturesPunition->GenrePunition(tig), G::GP_TIG);
}

TEST_F(NaturesPunition, ALabelIsUsedOnceWhateverItsCaseAndGenre) {
  const Cardinal retenue = Nature(u"Retenue", G::GP_Retenues);
  ASSERT_NE(retenue, 0u);
  EXPECT_EQ(Nature(u"RETENUE", G::GP_Retenues), 0u);
  EXPECT_EQ(Nature(u"retenue", G::GP_Devoir), 0u);
  EXPECT_EQ(B.NaturesPunition->NombreArticles(), 1u);
  EXPECT_EQ(B.NaturesPunition->NumeroArticleDeLibelle(u"RETENUE"), retenue);
  EXPECT_EQ(B.NaturesPunition->NumeroArticleDeGenrePunitionEtLibelle(G::GP_Retenues, u"Retenue"), retenue);
  EXPECT_EQ(B.NaturesPunition->NumeroArticleDeGenrePunitionEtLibelle(G::GP_TIG, u"Retenue"), 0u);
  EXPECT_EQ(B.NaturesPunition->NumeroArticleDeLibelle(u"Colle"), 0u);
  // Renaming another kind onto the label is refused and leaves it as it was.
  const Cardinal colle = Nature(u"Colle", G::GP_Retenues);
  TypeNaturePunition n = B.NaturesPunition->Get(colle);
  n.Libelle = u"reTENUE";
  EXPECT_THROW(B.NaturesPunition->ModifierCS(colle, n), objectdb::EExceptionModificationImpossible);
  EXPECT_EQ(B.NaturesPunition->Get(colle).Libelle.VersChaine(), u"Colle");
}

TEST_F(NaturesPunition, TheBuiltInKindsAreProtectedUntilTheTableIsEmptied) {
  TCardinalDynArray preExistants;
  for (const auto& [libelle, genre] : {std::pair{u"Exclusion de cours", G::GP_ExclusionCours},
                                       {u"Retenue", G::GP_Retenues},
                                       {u"TIG", G::GP_TIG},
                                       {u"Devoir", G::GP_Devoir}}) {
    const Cardinal n = Nature(libelle, genre);
    B.NaturesPunition->AjouterPreExistants(n);
    preExistants.push_back(n);
  }
  const Cardinal utilisateur = Nature(u"Confiscation");
  for (const Cardinal n : preExistants) {
    EXPECT_FALSE(B.NaturesPunition->EstModifiable(n)) << n;
    EXPECT_FALSE(B.NaturesPunition->EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(B.NaturesPunition->EstModifiable(utilisateur));
  EXPECT_TRUE(B.NaturesPunition->EstSupprimable(utilisateur));
  B.NaturesPunition->Vider();
  EXPECT_EQ(B.NaturesPunition->NombreArticles(), 0u);
  for (const Cardinal n : preExistants) {
    EXPECT_TRUE(B.NaturesPunition->EstModifiable(n)) << n;
    EXPECT_TRUE(B.NaturesPunition->EstSupprimable(n)) << n;
  }
}

TEST_F(NaturesPunition, TemplatesAreReadThroughTheKindAndZeroForAnUnknownOne) {
  const Cardinal avec = B.NaturePunition(u"Retenue", [&](TypeNaturePunition& n) {
    n.NumeroLettreType = lettre;
    n.NumeroSMSType = sms;
  });
  const Cardinal sans = B.NaturePunition(u"TIG");
  const Cardinal lettreSeule = B.NaturePunition(u"Devoir", [&](TypeNaturePunition& n) { n.NumeroLettreType = lettre; });
  EXPECT_EQ(B.NaturesPunition->NumeroLettreTypeDeNaturePunitionNumero(avec), lettre);
  EXPECT_EQ(B.NaturesPunition->NumeroSMSTypeDeNaturePunitionNumero(avec), sms);
  EXPECT_EQ(B.NaturesPunition->NumeroLettreTypeDeNaturePunitionNumero(sans), 0u);
  for (const Cardinal inconnue : {Cardinal{0}, lettreSeule + 10}) {
    EXPECT_EQ(B.NaturesPunition->NumeroLettreTypeDeNaturePunitionNumero(inconnue), 0u);
    EXPECT_EQ(B.NaturesPunition->NumeroSMSTypeDeNaturePunitionNumero(inconnue), 0u);
  }
  EXPECT_EQ(B.NaturesPunition->NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{avec, lettreSeule}));
  EXPECT_EQ(B.NaturesPunition->NumerosArticlesDeSMSTypeNumero(sms), (TCardinalDynArray{avec}));
  EXPECT_EQ(B.NaturesPunition->NumerosArticlesDeSMSTypeNumero(0), (TCardinalDynArray{sans, lettreSeule}));
}

TEST_F(NaturesPunition, AKindNamingAMissingTemplateIsRefusedWhole) {
  EXPECT_THROW(B.NaturePunition(u"Retenue", [&](TypeNaturePunition& r) { r.NumeroLettreType = lettre + 50; }),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(B.NaturePunition(u"Retenue", [&](TypeNaturePunition& r) { r.NumeroSMSType = sms + 50; }),
               objectdb::EExceptionReferencementInvalide);
  EXPECT_EQ(B.NaturesPunition->NombreArticles(), 0u);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_nature_punition_test
