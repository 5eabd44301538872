#include "model/assessment/TableVlq_Bulletin.h"

#include <gtest/gtest.h>

#include "core/Traduction.h"
#include "model/assessment/EssaiTables_test.h"

namespace model::assessment::table_vlq_bulletin_test {
namespace {

using AG = TypeAppreciationGenerale;
using CO = TypeGenreOrientation;
using essai::Creer;

// Shows how many built-in numbers the table keeps.
class TXiBulletinEssai : public TXiBulletin {
 public:
  Integer NombrePreExistants() const { return FArticlesPreExistants.Count(); }
};

TEST(Bulletins, ANewModelShowsTheStatedBlocksAndColumns) {
  TXiBulletin bulletins;
  TypeBulletin b;
  b.AfficherMEF = true;  // whatever the caller held is cleared first
  b.NombreAppreciations = 9;
  bulletins.InitialiserArticle(b);

  EXPECT_EQ(b.Titre.VersChaine(), u"Bulletin du <<P\u00E9riode>>");
  EXPECT_FALSE(b.AfficherMEF);
  EXPECT_TRUE(b.AfficherEnTete && b.AfficherNaissance && b.AfficherEffectif && b.AfficherProfPrincipal);
  EXPECT_TRUE(b.DestinataireFormatEnveloppe && !b.DestinataireNomPlusPrenom);
  EXPECT_EQ(b.AfficherDestinataire, TypeAffichageDestinataire::AD_AfficherAdresse);
  EXPECT_EQ(b.EvolutionEleve, TypeEvolutionEleve{});
  EXPECT_TRUE(b.AfficherMoyenneEleve && b.AfficherMoyenneClasse && b.AfficherMoyenneEleveEnGras &&
              b.AfficherMoyenneGenerale);
  EXPECT_FALSE(b.AfficherMoyenneInfSup || b.AfficherClassementEleve || b.GriserLaColonne);
  EXPECT_TRUE(b.AfficherAbsences_Pied && b.AfficherRetards_Pied && !b.AfficherAbsences_Entete);
  EXPECT_TRUE(b.OrientationPortrait);
  EXPECT_FALSE(b.AfficherSignature);

  EXPECT_EQ(b.NombreAppreciations, 3u);
  EXPECT_EQ((std::array{b.Appreciations[0].Affiche, b.Appreciations[1].Affiche, b.Appreciations[2].Affiche}),
            (std::array{true, false, false}));
  EXPECT_EQ(b.Appreciations[1].IntituleBulletin.VersChaine(), core::Traduire(u"VlqBulletinProgression"));

  EXPECT_EQ(b.NombreAppreciationsGenerales, 3u);
  for (int g = 0; g <= static_cast<int>(AG::AG_Mention); ++g) {
    const AG genre = static_cast<AG>(g);
    EXPECT_EQ(b.AppreciationsGenerales[genre].Affiche, genre == AG::AG_Globale || genre == AG::AG_CPE) << g;
  }
  EXPECT_EQ(b.AppreciationsGenerales[AG::AG_Commentaire3].IntituleBulletin.VersChaine(), u"Commentaire");
  EXPECT_EQ(b.AppreciationsGenerales[AG::AG_CPE].IntituleBulletin.VersChaine(),
            core::Traduire(u"VlqBulletinAppreciationDuCPE"));

  const std::pair<CO, bool> orientations[] = {
      {CO::CO_Aucune, false},         {CO::CO_DemandeFamilleT2, true},   {CO::CO_DemandeFamilleT3, true},
      {CO::CO_AvisConseil, true},     {CO::CO_DecisionConseil, true},    {CO::CO_DecisionDefinitive, false},
      {CO::CO_OrientationEffective, false}};
  for (const auto& [o, visible] : orientations) EXPECT_EQ(b.OrientationVisible[o], visible) << static_cast<int>(o);

  EXPECT_FALSE(b.ASSR.Affiche || b.B2I.Affiche || b.AFPS.Affiche);
  EXPECT_EQ(b.B2I.IntituleBulletin.VersChaine(), core::Traduire(u"VlqBulletinB2I"));
  EXPECT_EQ(b.NomSignataire.VersChaine(), core::Traduire(u"VlqBulletinResponsable"));
  EXPECT_EQ(b.NomEntete.VersChaine(), core::Traduire(u"VlqBulletinEntete"));
  for (bool p : b.AffichageCompetence.AfficherPilier.Elements) EXPECT_FALSE(p);
  for (const TypeEsthetiqueBulletin& e : b.EsthetiqueBulletin.Elements) {
    EXPECT_EQ(e.CouleurFond, 0x00FFFFFF);
    EXPECT_FALSE(e.AvecCadre);
  }
}

TEST(Bulletins, TheTranslatedTitlesHaveTexts) {
  // The keys have texts of their own when no language module gives one, so
  // that the standard rows keep their names from one load to the next.
  for (const char16_t* cle : {kCleBulletinStandard, u"VlqBulletinAppreciations", u"VlqBulletinMention"})
    EXPECT_FALSE(core::Traduire(cle).empty());
  TXiBulletin bulletins;
  TypeBulletin b;
  bulletins.InitialiserArticle(b);
  EXPECT_FALSE(b.Appreciations[0].IntituleBulletin.VersChaine().empty());
}

TEST(Bulletins, TheRecordKeepsItsFieldsInOrderWithTheirArrays) {
  const core::TDescriptionType& d = core::DescriptionDe<TypeBulletin>();
  ASSERT_EQ(d.Champs.size(), 67u);
  EXPECT_EQ(d.Champs.front().Nom, u"Ident");
  EXPECT_EQ(d.Champs[38].Nom, u"Appreciations");
  EXPECT_EQ(d.Champs.back().Nom, u"EsthetiqueBulletin");
  for (size_t i = 1; i < d.Champs.size(); ++i) EXPECT_LT(d.Champs[i - 1].Offset, d.Champs[i].Offset) << i;
}

TEST(Bulletins, NamesAreUniqueIgnoringCase) {
  TXiBulletin bulletins;
  TypeBulletin b;
  bulletins.InitialiserArticle(b);
  b.Nom = u"Trimestre";
  const Cardinal n = Creer(bulletins, b);
  ASSERT_NE(n, 0u);
  b.Nom = u"TRIMESTRE";
  EXPECT_EQ(Creer(bulletins, b), 0u);
  EXPECT_EQ(bulletins.NombreArticles(), 1u);
  EXPECT_EQ(bulletins.NumeroArticleDeNom(u"trimestre"), n);
  EXPECT_EQ(bulletins.NumeroArticleDeNom(u"Semestre"), 0u);
  b.Nom = u"Un nom de plus de vingt caract\u00E8res";
  const Cardinal long_ = Creer(bulletins, b);
  EXPECT_EQ(bulletins.Get(long_).Nom.VersChaine(), u"Un nom de plus de vi");
}

TEST(Bulletins, TheStandardModelIsProtectedUntilTheTableIsEmptied) {
  TXiBulletinEssai bulletins;
  TypeBulletin b;
  bulletins.InitialiserArticle(b);
  b.Nom = u"Standard";
  const Cardinal standard = Creer(bulletins, b);
  b.Nom = u"Autre";
  const Cardinal autre = Creer(bulletins, b);
  EXPECT_TRUE(bulletins.EstModifiable(standard) && bulletins.EstSupprimable(standard));

  bulletins.AjouterPreExistants(standard);
  bulletins.AjouterPreExistants(standard);
  bulletins.SetNumeroStandard(standard);
  EXPECT_EQ(bulletins.NumeroStandard(), standard);
  EXPECT_FALSE(bulletins.EstModifiable(standard));
  EXPECT_FALSE(bulletins.EstSupprimable(standard));
  EXPECT_TRUE(bulletins.EstModifiable(autre) && bulletins.EstSupprimable(autre));
  EXPECT_EQ(bulletins.NombrePreExistants(), 1) << "declared twice, kept once";

  bulletins.Vider();
  EXPECT_EQ(bulletins.NumeroStandard(), 0u);
  EXPECT_EQ(bulletins.NombrePreExistants(), 0);
  b.Nom = u"Standard";
  const Cardinal nouveau = Creer(bulletins, b);
  EXPECT_EQ(nouveau, standard) << "the first number again";
  EXPECT_TRUE(bulletins.EstModifiable(nouveau) && bulletins.EstSupprimable(nouveau));
}

}  // namespace
}  // namespace model::assessment::table_vlq_bulletin_test
