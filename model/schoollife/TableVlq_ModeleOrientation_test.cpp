// Guidance models: the defaults, the built-in ranks, one name per table
// whatever its case, the built-in set.
#include "model/schoollife/TableVlq_ModeleOrientation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/schoollife/EssaiOrientations_test.h"

namespace model::schoollife::table_vlq_modele_orientation_test {
namespace {

using C = TypeColonneStatOrientationClasse;
using L = TypeGenreTailleColonne;
using P = TypeModeleOrientationPreExistant;

class ModelesOrientation : public ::testing::Test {
 protected:
  Cardinal Modele(const String& ALibelle) {
    TypeModeleOrientation m;
    B.Modeles->InitialiserArticle(m);
    m.Libelle = ALibelle;
    return essai::Creer(*B.Modeles, m);
  }
  essai::TBaseOrientations B;
};

TEST_F(ModelesOrientation, ANewModelShowsEveryColumnInOrderAtTheDefaultWidths) {
  TypeModeleOrientation m;
  m.Libelle = u"Ancien";
  m.TabRangCol[C::ColStatOrientationClasseNiveau] = 9;
  B.Modeles->InitialiserArticle(m);
  EXPECT_EQ(m.Libelle.VersChaine(), u"");
  for (Cardinal c = 0; c < 15; ++c) {
    EXPECT_EQ(m.TabRangCol.Elements[c], c + 1) << c;
    EXPECT_TRUE(m.TabVisibleCol.Elements[c]) << c;
  }
  const auto& sexe = m.TabLargeurCol[C::ColStatOrientationClasseSexe];
  EXPECT_EQ(sexe[L::TailleCol1024X768], 30);
  EXPECT_EQ(sexe[L::TailleCol1280X1024], 40);
  const struct {
    C Colonne;
    L Taille;
    core::Integer Largeur;
  } cas[] = {{C::ColStatOrientationClasseNiveau, L::TailleCol640X480, 50},
             {C::ColStatOrientationClasseClasse, L::TailleCol1152X864, 112},
             {C::ColStatOrientationClasseNature, L::TailleColImp, 82},
             {C::ColStatOrientationClasseOptions, L::TailleCol1600X1200, 100},
             {C::ColStatOrientationClasseCycle, L::TailleCol800X600, 85},
             {C::ColStatOrientationClasseCycle, L::TailleColExp, 50},
             {C::ColStatOrientationClasseOrigine, L::TailleCol1024X768, 50}};
  for (const auto& c : cas) EXPECT_EQ(m.TabLargeurCol[c.Colonne][c.Taille], c.Largeur) << static_cast<int>(c.Colonne);
}

TEST_F(ModelesOrientation, TheBuiltInModelsPutTheirLeadingColumnFirst) {
  const struct {
    P Modele;
    const char16_t* Cle;
    C Premiere;
  } cas[] = {{P::MOP_Standard, u"VlqModeleOrientationStandard", C::ColStatOrientationClasseNiveau},
             {P::MOP_CSP, u"VlqModeleOrientationCSP", C::ColStatOrientationClasseCSP},
             {P::MOP_Secteur, u"VlqModeleOrientationSecteur", C::ColStatOrientationClasseSecteurDActivite}};
  TypeModeleOrientation defauts;
  B.Modeles->InitialiserArticle(defauts);
  for (const auto& c : cas) {
    EXPECT_EQ(String(CleModeleOrientationPreExistant(c.Modele)), c.Cle);
    const TypeModeleOrientation m = B.Modeles->ArticlePreExistant(c.Modele, u"Modele");
    EXPECT_EQ(m.Libelle.VersChaine(), u"Modele");
    EXPECT_EQ(m.TabRangCol[c.Premiere], 1u) << static_cast<int>(c.Modele);
    // Every rank once, every column shown, the default widths.
    TypeTableauRangColonnesOrientation rangs = m.TabRangCol;
    std::sort(std::begin(rangs.Elements), std::end(rangs.Elements));
    EXPECT_EQ(rangs, RangsModeleOrientationPreExistant(P::MOP_Standard)) << static_cast<int>(c.Modele);
    EXPECT_EQ(m.TabVisibleCol, defauts.TabVisibleCol);
    EXPECT_EQ(m.TabLargeurCol, defauts.TabLargeurCol);
  }
  const TypeModeleOrientation secteur = B.Modeles->ArticlePreExistant(P::MOP_Secteur, u"S");
  EXPECT_EQ(secteur.TabRangCol[C::ColStatOrientationClasseSexe], 4u);
  EXPECT_EQ(secteur.TabRangCol[C::ColStatOrientationClasseCSP], 11u);
}

TEST_F(ModelesOrientation, ANameIsUsedOnceWhateverItsCase) {
  const Cardinal m = Modele(u"Lycee");
  ASSERT_NE(m, 0u);
  EXPECT_EQ(Modele(u"LYCEE"), 0u);
  EXPECT_EQ(B.Modeles->NumeroArticleDeLibelle(u"lycee"), m);
  EXPECT_EQ(B.Modeles->NumeroArticleDeLibelle(u"College"), 0u);
  // Stored whole, a row keeps its arrays.
  EXPECT_EQ(B.Modeles->Get(m).TabLargeurCol, LargeursColonnesOrientationParDefaut());
}

TEST_F(ModelesOrientation, TheBuiltInModelsAreProtectedUntilTheTableIsEmptied) {
  const Cardinal standard = Modele(u"Standard");
  const Cardinal utilisateur = Modele(u"Perso");
  B.Modeles->AjouterPreExistants(standard);
  EXPECT_FALSE(B.Modeles->EstModifiable(standard));
  EXPECT_FALSE(B.Modeles->EstSupprimable(standard));
  EXPECT_TRUE(B.Modeles->EstModifiable(utilisateur));
  EXPECT_TRUE(B.Modeles->EstSupprimable(utilisateur));
  B.Modeles->Vider();
  EXPECT_EQ(B.Modeles->NombreArticles(), 0u);
  EXPECT_TRUE(B.Modeles->EstSupprimable(standard));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_modele_orientation_test
