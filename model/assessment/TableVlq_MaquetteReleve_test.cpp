#include "model/assessment/TableVlq_MaquetteReleve.h"

#include <gtest/gtest.h>

#include "model/assessment/EssaiTables_test.h"
#include "model/assessment/TableVlq_Mention.h"

namespace model::assessment::table_vlq_maquette_releve_test {
namespace {

using essai::Creer;

TEST(MaquettesReleve, ANewTemplateTakesTheStatedDefaults) {
  TXiMaquetteReleve maquettes;
  TypeMaquetteReleve m;
  m.AfficherClassement = true;
  maquettes.InitialiserArticle(m);
  EXPECT_EQ(m.TitreReleve.VersChaine(), u"Relev\u00E9 du <<P\u00E9riode>>");
  EXPECT_EQ(m.NomEntete.VersChaine(), u"QUORVEL");
  EXPECT_EQ(m.NomSignataire.VersChaine(), u"Le Chef d'\u00E9tablissement");
  EXPECT_TRUE(m.AfficherEnteteEtablissement && m.AfficherNaissance && m.AfficherEffectif);
  EXPECT_TRUE(m.AfficherAbsence && m.AfficherRetard && m.AfficherCommentaire && m.AfficherCoefficients);
  EXPECT_TRUE(m.OrientationPortrait);
  EXPECT_FALSE(m.AfficherSignature || m.AfficherNomSignataire || m.AfficherClassement || m.AfficherPhotoEleve);
  EXPECT_EQ(m.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_TRUE(m.Libelle.VersChaine().empty());
  for (const TypeEsthetiqueReleve& e : m.EsthetiqueReleve.Elements) EXPECT_EQ(e, (TypeEsthetiqueReleve{false, 0x00FFFFFF}));
}

TEST(MaquettesReleve, OnlyTheStandardTemplateIsProtectedAndEmptyingKeepsIt) {
  TXiMaquetteReleve maquettes;
  const Cardinal a = essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"Standard"; });
  const Cardinal b = essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"Brevet"; });
  for (Cardinal n : {a, b}) EXPECT_TRUE(maquettes.EstModifiable(n) && maquettes.EstSupprimable(n)) << n;
  EXPECT_TRUE(maquettes.EstModifiable(0)) << "no template is standard yet";

  maquettes.SetNumeroStandard(a);
  EXPECT_FALSE(maquettes.EstModifiable(a));
  EXPECT_FALSE(maquettes.EstSupprimable(a));
  EXPECT_TRUE(maquettes.EstModifiable(b) && maquettes.EstSupprimable(b));

  maquettes.Vider();
  EXPECT_EQ(maquettes.NumeroStandard(), a) << "replaced only by the next declaration";
  maquettes.SetNumeroStandard(0);
  EXPECT_TRUE(maquettes.EstModifiable(a) && maquettes.EstSupprimable(a));
}

TEST(MaquettesReleve, LabelsAreUniqueIgnoringCaseAndCutToSixteen) {
  TXiMaquetteReleve maquettes;
  const Cardinal n = essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"Relev\u00E9 standard"; });
  ASSERT_NE(n, 0u);
  EXPECT_EQ(essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"RELEV\u00C9 STANDARD"; }), 0u);
  EXPECT_NE(essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"Releve standard"; }), 0u)
      << "accents count";
  EXPECT_EQ(maquettes.NumeroArticleDeLibelle(u"relev\u00E9 STANDARD"), n);
  // The standard label is looked up cut to the label's capacity.
  const Cardinal longue =
      essai::CreerAvecDefauts(maquettes, [](TypeMaquetteReleve& m) { m.Libelle = u"Maquette de relev\u00E9 standard"; });
  EXPECT_EQ(maquettes.NumeroArticleDeLibelle(u"Maquette de relev\u00E9 standard"), longue);
  EXPECT_EQ(maquettes.Get(longue).Libelle.VersChaine(), u"Maquette de rele");
}

TEST(Mentions, ANewMentionIsEmptyAndLabelsAreUniqueAndCutTo150) {
  TXiMention mentions;
  TypeMention m;
  m.Libelle = u"x";
  mentions.InitialiserArticle(m);
  EXPECT_TRUE(m.Libelle.VersChaine().empty());

  const String long_(160, u'a');
  m.Libelle = long_;
  const Cardinal n = Creer(mentions, m);
  ASSERT_NE(n, 0u);
  EXPECT_EQ(mentions.Get(n).Libelle.VersChaine(), long_.substr(0, 150));
  EXPECT_EQ(mentions.NumeroArticleDeLibelle(long_), n) << "the asked text is cut the same way";

  m.Libelle = u"F\u00E9licitations";
  const Cardinal f = Creer(mentions, m);
  m.Libelle = u"F\u00C9LICITATIONS";
  EXPECT_EQ(Creer(mentions, m), 0u);
  EXPECT_EQ(mentions.NumeroArticleDeLibelle(u"f\u00E9licitations"), f);
  EXPECT_EQ(mentions.NumeroArticleDeLibelle(u"Felicitations"), 0u);
  EXPECT_TRUE(mentions.EstModifiable(f) && mentions.EstSupprimable(f));
}

}  // namespace
}  // namespace model::assessment::table_vlq_maquette_releve_test
