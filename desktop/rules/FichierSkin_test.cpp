#include "desktop/rules/FichierSkin.h"

#include <gtest/gtest.h>

#include "core/KxGraphicType.h"
#include "platform/Zip.h"

namespace desktop::rules::fichierskin_test {

TFichierSkin Exemple() {
  TFichierSkin s;
  s.Images = {{u"button", "button.png", "PNG-1"}, {u"BtnMask", "mask.png", "PNG-2"}};
  TEntreeSkin e;
  e.Nom = u"button";
  e.Image = 0;
  e.Normal = {0, 0, 20, 10};
  e.Actif = {20, 0, 20, 10};
  e.AncreGauche = e.AncreDroite = 3;
  e.Mode = TModeRedimensionnement::Repeter;
  e.Masque = 1;
  e.Polices = {{u"Arial", 9, true, false, core::CouleurDepuisRRGGBB(0x102030)}};
  e.Couleurs = {{u"texte", core::CouleurDepuisRRGGBB(0xABCDEF)}};
  s.Entrees.push_back(e);
  TEntreeSkin panel;
  panel.Nom = u"panel";
  panel.Image = 1;
  panel.Normal = {0, 0, 4, 4};
  s.Entrees.push_back(panel);
  TEntreeSkin barre;
  barre.Nom = u"vscrollbar";
  barre.Image = 1;
  barre.Mode = TModeRedimensionnement::EtirerVertical;
  barre.Normal = {0, 0, 4, 40};
  barre.Desactive = {4, 0, 4, 40};
  barre.DesactiveLT = {1, 5};
  barre.DesactiveRT = {3, 5};
  barre.DesactiveLB = {1, 34};
  barre.DesactiveRB = {3, 34};
  s.Entrees.push_back(barre);
  TEntreeSkin horizontale = barre;
  horizontale.Nom = u"hscrollbar";
  horizontale.Mode = TModeRedimensionnement::EtirerHorizontal;
  s.Entrees.push_back(horizontale);
  return s;
}

TEST(FichierSkin, WritesAndReadsBackEveryField) {
  const auto octets = EcrireFichierSkin(Exemple());
  ASSERT_TRUE(octets);
  std::string raison;
  const auto lu = LireFichierSkin(*octets, raison);
  ASSERT_TRUE(lu) << raison;
  EXPECT_EQ(*lu, Exemple());
  ASSERT_NE(lu->Entree(u"button"), nullptr);
  EXPECT_EQ(lu->Entree(u"button")->Polices[0].Couleur & 0xFF, 0x10);  // red low
  EXPECT_EQ(lu->Entree(u"Button"), nullptr);
}

// The size an entry gives: its picture's when drawn at its size, its own
// height (width) when stretched across (down) only, room for the fixed ends.
TEST(FichierSkin, TheSizeAnEntryGivesFollowsItsResizeMode) {
  TEntreeSkin e;
  e.Normal = {0, 0, 24, 21};
  e.AncreGauche = e.AncreDroite = 4;
  e.AncreHaut = e.AncreBas = 3;
  const struct {
    TModeRedimensionnement mode;
    int32_t w, h;
    TTailleSkin attendue;
  } cas[] = {
      {TModeRedimensionnement::Fixe, 75, 26, {24, 21}},
      {TModeRedimensionnement::Etirer, 75, 26, {75, 26}},
      {TModeRedimensionnement::Repeter, 5, 4, {8, 6}},
      {TModeRedimensionnement::EtirerHorizontal, 75, 26, {75, 21}},
      {TModeRedimensionnement::EtirerVertical, 75, 26, {24, 26}},
  };
  for (const auto& c : cas) {
    e.Mode = c.mode;
    EXPECT_EQ(CalculerTailleSkin(e, c.w, c.h), c.attendue) << static_cast<int>(c.mode);
  }
  // Without a picture the control keeps its size.
  e.Normal = {};
  EXPECT_EQ(CalculerTailleSkin(e, 75, 26), (TTailleSkin{75, 26}));
}

TEST(FichierSkin, ATruncatedFileIsRefusedWhole) {
  const auto octets = EcrireFichierSkin(Exemple());
  ASSERT_TRUE(octets);
  for (size_t n : {size_t{0}, size_t{10}, octets->size() / 2, octets->size() - 1}) {
    std::string raison;
    EXPECT_FALSE(LireFichierSkin(std::string_view(*octets).substr(0, n), raison)) << n;
    EXPECT_FALSE(raison.empty()) << n;
  }
}

// An archive holding the given index and one picture "a.png".
std::string Archive(const std::string& index) {
  auto zip = platform::ArchiveZipEcriture::CreerEnMemoire();
  EXPECT_TRUE(zip->AjouterDonnees(kIndexFichierSkin, std::vector<uint8_t>(index.begin(), index.end())));
  EXPECT_TRUE(zip->AjouterDonnees("a.png", {1, 2, 3}));
  return *zip->FermerEnMemoire();
}

// A file written before the mask and the disabled anchors reads them as
// none.
TEST(FichierSkin, AnOlderFileWithoutMaskOrDisabledAnchorsStillReads) {
  const std::string index =
      R"(<skin format="1"><image nom="a" fichier="a.png"/>)"
      R"(<entree nom="vscrollbar" image="0" mode="repeter"><normal x="0" y="0" largeur="4" hauteur="9"/>)"
      R"(<desactive x="4" y="0" largeur="4" hauteur="9"/><ancres gauche="1" haut="2" droite="1" bas="2"/>)"
      R"(</entree></skin>)";
  std::string raison;
  const auto lu = LireFichierSkin(Archive(index), raison);
  ASSERT_TRUE(lu) << raison;
  const TEntreeSkin* e = lu->Entree(u"vscrollbar");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->Masque, -1);
  EXPECT_EQ(e->DesactiveLT, TPointSkin{});
  EXPECT_EQ(e->DesactiveRB, TPointSkin{});
  EXPECT_EQ(e->Desactive, (TRectSkin{4, 0, 4, 9}));
  EXPECT_EQ(ModeRetaillage(e->Mode), 1);
}

TEST(FichierSkin, DamagedIndexesAreRefusedWithTheirReason) {
  const std::string bonne = R"(<skin format="1"><image nom="a" fichier="a.png"/>)"
                            R"(<entree nom="e" image="0"><normal x="0" y="0" largeur="1" hauteur="1"/></entree></skin>)";
  std::string raison;
  ASSERT_TRUE(LireFichierSkin(Archive(bonne), raison)) << raison;
  const struct {
    std::string index, raison;
  } cas[] = {
      {R"(<skin format="1"><image nom="a" fichier="b.png"/></skin>)", "missing or oversized picture b.png"},
      {R"(<skin format="2"/>)", "index: unknown format"},
      {R"(<skin format="1"><entree nom="e" image="0"/></skin>)", "bad number for image: \"0\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0" mode="plier"/></skin>)",
       "unknown resize mode \"plier\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0">)"
       R"(<normal x="-1" y="0" largeur="1" hauteur="1"/></entree></skin>)",
       "bad number for x: \"-1\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0" transparent="F0F"/></skin>)",
       "bad colour \"F0F\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0" masque="1"/></skin>)",
       "bad number for masque: \"1\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0">)"
       R"(<ancresdesactive ghx="-2"/></entree></skin>)",
       "bad number for ghx: \"-2\""},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0"/><entree nom="e" image="0"/>)"
       R"(</skin>)",
       "two entries named e"},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><image nom="a" fichier="c.png"/></skin>)",
       "two pictures named a"},
      {R"(<skin format="1"><image nom="a" fichier="a.png"/><entree nom="e" image="0"><normal x="0"/></entree></skin>)",
       "<normal> without y"},
  };
  for (const auto& c : cas) {
    raison.clear();
    EXPECT_FALSE(LireFichierSkin(Archive(c.index), raison)) << c.index;
    EXPECT_EQ(raison, c.raison) << c.index;
  }
  raison.clear();
  EXPECT_FALSE(LireFichierSkin(Archive("<skin"), raison));
  EXPECT_EQ(raison.rfind("index: ", 0), 0u) << raison;
}

}  // namespace desktop::rules::fichierskin_test
