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
  e.Polices = {{u"Arial", 9, true, false, core::CouleurDepuisRRGGBB(0x102030)}};
  e.Couleurs = {{u"texte", core::CouleurDepuisRRGGBB(0xABCDEF)}};
  s.Entrees.push_back(e);
  TEntreeSkin panel;
  panel.Nom = u"panel";
  panel.Image = 1;
  panel.Normal = {0, 0, 4, 4};
  s.Entrees.push_back(panel);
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
