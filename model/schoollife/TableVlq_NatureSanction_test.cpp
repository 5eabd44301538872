// Sanction kinds: the empty kind is a warning, labels are unique case
// ignored, the built-in set protects its rows until emptied.
#include "model/schoollife/TableVlq_NatureSanction.h"

#include <gtest/gtest.h>

#include <set>

#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/schoollife/EssaiDiscipline_test.h"

namespace model::schoollife::table_vlq_nature_sanction_test {
namespace {

using essai::Creer;
using essai::TBaseDiscipline;
using G = TypeGenreSanction;

TEST(SanctionKinds, ANewKindIsAWarningWithoutTemplates) {
  TBaseDiscipline b;
  TypeNatureSanction n;
  n.GenreSanction = G::GS_Blame;
  n.NumeroLettreType = 7;
  b.NaturesSanction->InitialiserArticle(n);
  EXPECT_EQ(n.GenreSanction, G::GS_Avertissement);
  EXPECT_EQ(n.NumeroLettreType, 0u);
  EXPECT_EQ(n.NumeroSMSType, 0u);
  EXPECT_TRUE(n.Libelle.VersChaine().empty());
}

TEST(SanctionKinds, LabelsDifferingOnlyInCaseAreOneLabelWhateverTheGenre) {
  TBaseDiscipline b;
  TypeNatureSanction n;
  n.Libelle = u"Retenue du mercredi";
  n.GenreSanction = G::GS_Autre_Sanction;
  const Cardinal premier = Creer(*b.NaturesSanction, n);
  ASSERT_NE(premier, 0u);
  n.Libelle = u"RETENUE DU MERCREDI";
  n.GenreSanction = G::GS_Blame;
  EXPECT_EQ(Creer(*b.NaturesSanction, n), 0u);
  EXPECT_EQ(b.NaturesSanction->NombreArticles(), 1u);
  EXPECT_EQ(b.NaturesSanction->NumeroArticleDeLibelle(u"retenue du MERCREDI"), premier);
  EXPECT_EQ(b.NaturesSanction->NumeroArticleDeGenreSanctionEtLibelle(G::GS_Autre_Sanction, u"Retenue du mercredi"),
            premier);
  EXPECT_EQ(b.NaturesSanction->NumeroArticleDeGenreSanctionEtLibelle(G::GS_Blame, u"Retenue du mercredi"), 0u);
  EXPECT_EQ(b.NaturesSanction->NumeroArticleDeLibelle(u"Retenue"), 0u);
}

TEST(SanctionKinds, BuiltInKindsAreProtectedAUsersIsNotAndVidersForgetsThem) {
  TBaseDiscipline b;
  std::vector<Cardinal> integres;
  for (const auto& k : kNaturesSanctionInitiales) integres.push_back(b.NatureSanction(k.Genre));
  const Cardinal utilisateur = b.NatureSanction(G::GS_Autre_Exclusion);
  for (const Cardinal n : integres) b.NaturesSanction->AjouterPreExistants(n);
  for (const Cardinal n : integres) {
    EXPECT_FALSE(b.NaturesSanction->EstModifiable(n)) << n;
    EXPECT_FALSE(b.NaturesSanction->EstSupprimable(n)) << n;
  }
  EXPECT_TRUE(b.NaturesSanction->EstModifiable(utilisateur));
  EXPECT_TRUE(b.NaturesSanction->EstSupprimable(utilisateur));
  b.NaturesSanction->Vider();
  for (const Cardinal n : integres) {
    EXPECT_TRUE(b.NaturesSanction->EstModifiable(n)) << n;
    EXPECT_TRUE(b.NaturesSanction->EstSupprimable(n)) << n;
  }
}

TEST(SanctionKinds, TheSixBuiltInKindsHaveTheirGenresAndSixDifferentShortLabels) {
  const G attendus[] = {G::GS_Avertissement,       G::GS_Blame,
                        G::GS_ExclusionTemporaire, G::GS_ExclusionDefinitive,
                        G::GS_ExclusionInternat,   G::GS_ExclusionDP};
  std::set<core::String> libelles;
  for (size_t i = 0; i < std::size(kNaturesSanctionInitiales); ++i) {
    const auto& k = kNaturesSanctionInitiales[i];
    EXPECT_EQ(k.Genre, attendus[i]) << i;
    EXPECT_NE(k.Cle == nullptr, k.Ressource == nullptr) << i;
    const core::String l = k.Ressource ? core::ChargerChaine(*k.Ressource) : core::Traduire(k.Cle);
    EXPECT_FALSE(l.empty()) << i;
    EXPECT_LE(l.size(), 50u) << i;
    libelles.insert(l);
  }
  EXPECT_EQ(libelles.size(), 6u);
  EXPECT_EQ(core::ChargerChaine(RS_ExclusionInternat), u"Exclusion Internat");
  EXPECT_EQ(core::ChargerChaine(RS_ExclusionDP), u"Exclusion DP");
}

TEST(SanctionKinds, TemplatesAreCheckedAndTheirLookupsWalkInArticleOrder) {
  TBaseDiscipline b;
  model::shared::TypeLettreType l;
  l.Libelle = u"Convocation";
  const Cardinal lettre = Creer(*b.LettresTypes, l);
  TypeNatureSanction n;
  n.Libelle = u"Sans lettre";
  const Cardinal sans = Creer(*b.NaturesSanction, n);
  n.NumeroLettreType = lettre;
  n.Libelle = u"B";
  const Cardinal avec1 = Creer(*b.NaturesSanction, n);
  n.Libelle = u"A";
  const Cardinal avec2 = Creer(*b.NaturesSanction, n);
  EXPECT_EQ(b.NaturesSanction->NumerosArticlesDeLettreTypeNumero(lettre), (TCardinalDynArray{avec1, avec2}));
  EXPECT_EQ(b.NaturesSanction->NumerosArticlesDeLettreTypeNumero(0), (TCardinalDynArray{sans}));
  EXPECT_TRUE(b.NaturesSanction->NumerosArticlesDeSMSTypeNumero(5).empty());
  n.Libelle = u"C";
  n.NumeroSMSType = 99;
  EXPECT_THROW(Creer(*b.NaturesSanction, n), objectdb::EExceptionReferencementInvalide);
  EXPECT_THROW(b.LettresTypes->DetruireCS(lettre), objectdb::EExceptionReferencementArticleSurSuppression);
}

}  // namespace
}  // namespace model::schoollife::table_vlq_nature_sanction_test
