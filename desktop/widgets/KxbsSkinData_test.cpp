#include "desktop/widgets/KxbsSkinData.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/StyleSkin.h"

namespace desktop::widgets::kxbsskindata_test {

using Integer = core::Integer;

using core::kJeuxCouleursOlive;
using tests::ApplicationTest;
using tests::ComparerImages;

// A picture holding the seven "Olive" colours and a few shades between.
QImage PictureOlive() {
  Integer c[7];
  core::CouleursDuJeu(kJeuxCouleursOlive, c);
  QImage i(10, 2, QImage::Format_RGB32);
  for (int x = 0; x < 7; ++x) i.setPixelColor(x, 0, VersQColor(c[x]));
  i.setPixelColor(7, 0, QColor(0xA0, 0xA8, 0x30));
  i.setPixelColor(8, 0, QColor(0x70, 0x80, 0x20));
  i.setPixelColor(9, 0, QColor(0xFF, 0x00, 0xFF));
  for (int x = 0; x < 10; ++x) i.setPixelColor(x, 1, QColor(0x40 + 16 * x, 0x60, 0x10));
  return i;
}

TSkinCharge Skin(std::vector<std::u16string> noms) {
  TSkinCharge s;
  for (auto& n : noms) {
    s.Fichier.Images.push_back({n, "x.png", ""});
    s.Images.push_back(PictureOlive());
  }
  return s;
}

TEST(KxbsSkinData, TheFirstColourSetRecoloursNothingTheSecondRecoloursFromIt) {
  ApplicationTest();
  TKxbsSkinData d;
  d.Charger(Skin({u"button"}));
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  EXPECT_EQ(ComparerImages(d.ActivePictures()[0], PictureOlive()), "");
  EXPECT_EQ(d.SkinJeuxCouleurs().Nom, std::u16string_view(u"Fraise"));
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursSouris);
  // The pictures were taken to be in "Fraise": its colours, not Olive's,
  // become "Souris"'s; Olive's own shades go through the curves.
  EXPECT_NE(ComparerImages(d.ActivePictures()[0], PictureOlive()), "");
  QImage fraise = PictureOlive();
  fraise.setPixelColor(0, 0, VersQColor(core::kJeuxCouleursFraise.CouleurSombre));
  TKxbsSkinData e;
  e.Charger({{{{u"button", "x.png", ""}}, {}}, {fraise}});
  e.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  e.SetSkinJeuxCouleurs(core::kJeuxCouleursSouris);
  EXPECT_EQ(DepuisQColor(e.ActivePictures()[0].pixelColor(0, 0)), core::kJeuxCouleursSouris.CouleurSombre);
  EXPECT_EQ(DepuisQColor(d.ActivePictures()[0].pixelColor(9, 0)), 0xFF00FF);
}

TEST(KxbsSkinData, SetsABAGiveThePicturesOfTheFirstA) {
  ApplicationTest();
  TKxbsSkinData d;
  d.Charger(Skin({u"button", u"panel"}));
  d.AddImageASkinnee({PictureOlive()}, u"crayon", false, nullptr);
  d.SetSkinJeuxCouleurs(kJeuxCouleursOlive);
  d.SetSkinJeuxCouleurs(core::kJeuxCouleurs[4]);  // Bleuet
  const QImage premier = d.ActivePictures()[1], image = d.GetImageSkinnee(u"crayon")->Image;
  EXPECT_NE(ComparerImages(premier, PictureOlive()), "");
  // The seven colours map exactly.
  EXPECT_EQ(DepuisQColor(premier.pixelColor(6, 0)), core::kJeuxCouleurs[4].CouleurSombre);
  d.SetSkinJeuxCouleurs(core::kJeuxCouleurs[13]);  // Mauve
  d.SetSkinJeuxCouleurs(core::kJeuxCouleurs[4]);
  EXPECT_EQ(ComparerImages(d.ActivePictures()[1], premier), "");
  EXPECT_EQ(ComparerImages(d.GetImageSkinnee(u"crayon")->Image, image), "");
}

TEST(KxbsSkinData, MasksAndCiPicturesKeepTheirColours) {
  ApplicationTest();
  TKxbsSkinData d;
  d.Charger(Skin({u"BtnMask", u"ci_fond", u"button"}));
  d.SetSkinJeuxCouleurs(kJeuxCouleursOlive);
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  EXPECT_EQ(ComparerImages(d.ActivePictures()[0], PictureOlive()), "");
  EXPECT_EQ(ComparerImages(d.ActivePictures()[1], PictureOlive()), "");
  EXPECT_NE(ComparerImages(d.ActivePictures()[2], PictureOlive()), "");
}

TEST(KxbsSkinData, StoredSetsComeBackAndNamedImagesFollow) {
  ApplicationTest();
  TKxbsSkinData d;
  d.SetModeGestionImage(Mode(EnumModeImageChangementCouleur::MICC_STORE) |
                        Mode(EnumModeImageChangementCouleur::MICC_REFERENCE));
  d.Charger(Skin({u"button"}));
  d.AddImageASkinnee({PictureOlive()}, u"crayon", false, nullptr);
  d.SetSkinJeuxCouleurs(kJeuxCouleursOlive);
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  EXPECT_EQ(DepuisQColor(d.GetImageSkinnee(u"crayon")->Image.pixelColor(0, 0)),
            core::kJeuxCouleursFraise.CouleurLight);
  d.SetSkinJeuxCouleurs(kJeuxCouleursOlive);  // stored at the first application
  EXPECT_EQ(ComparerImages(d.ActivePictures()[0], PictureOlive()), "");
  // The named images start again from their reference and go through the
  // engine from the reference set: the listed colours come back exactly.
  const QImage crayon = d.GetImageSkinnee(u"crayon")->Image;
  for (int x = 0; x < 7; ++x) EXPECT_EQ(crayon.pixel(x, 0), PictureOlive().pixel(x, 0)) << x;
}

TEST(KxbsSkinData, ChangeCouleurBitmapForms) {
  ApplicationTest();
  TKxbsSkinData d;
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  QImage i = PictureOlive();
  ASSERT_TRUE(d.ChangeCouleurBitmap(i, kJeuxCouleursOlive, nullptr, true));
  EXPECT_EQ(DepuisQColor(i.pixelColor(3, 0)), core::kJeuxCouleursFraise.CouleurMoyen1);
  EXPECT_EQ(i.pixelColor(7, 0), PictureOlive().pixelColor(7, 0));  // only the listed colours
  QImage j = PictureOlive();
  ASSERT_TRUE(d.ChangeCouleurBitmap({&j}, kJeuxCouleursOlive.CouleurClaire, 0x123456, false));
  EXPECT_EQ(DepuisQColor(j.pixelColor(2, 0)), 0x123456);
  EXPECT_TRUE(d.ChangeCouleurBitmap(std::vector<QImage*>{}, 1, 2, false));
  QImage nulle;
  EXPECT_FALSE(d.ChangeCouleurBitmap({&j, &nulle}, 1, 2, false));
}

TEST(KxbsSkinData, FontModelsAndNamedImages) {
  ApplicationTest();
  TKxbsSkinData d;
  using F = EnumModeleFont;
  EXPECT_EQ(d.GetFont(F::MF_RADIO).Font.family(), QStringLiteral("Arial"));
  EXPECT_EQ(d.GetFont(F::MF_RADIO).Font.pointSize(), 8);
  EXPECT_FALSE(d.GetFont(F::MF_RADIO).Font.bold());
  EXPECT_TRUE(d.GetFont(F::MF_PANELTITRE).Font.bold());
  EXPECT_EQ(d.GetFont(F::MF_PANELTITRE).Couleur, clWhite);
  EXPECT_EQ(d.GetFont(F::MF_PANELTITRESECONDAIRE).Couleur, clBlack);
  EXPECT_FALSE(d.GetFont(F::MF_PANELTITREDESACTIVE).Couleur.has_value());
  EXPECT_EQ(d.GetImageSkinnee(u"x"), nullptr);
  d.SetSkinJeuxCouleurs(core::kJeuxCouleursFraise);
  d.AddImageASkinnee({PictureOlive()}, u"x", true, nullptr);
  const TBitmap* x = d.GetImageSkinnee(u"x");
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->Transparent);
  EXPECT_EQ(DepuisQColor(x->Image.pixelColor(0, 0)), core::kJeuxCouleursFraise.CouleurLight);
}

TEST(StyleSkin, DrawsTheFixedEndsAtTheirSizeAndStretchesTheMiddle) {
  ApplicationTest();
  // A 6 by 6 picture: a red 2-pixel frame around a green middle, fuchsia
  // in the top-left pixel.
  QImage p(6, 6, QImage::Format_RGB32);
  p.fill(Qt::red);
  for (int y = 2; y < 4; ++y)
    for (int x = 2; x < 4; ++x) p.setPixel(x, y, qRgb(0, 255, 0));
  p.setPixel(0, 0, qRgb(255, 0, 255));
  TSkinCharge s;
  s.Fichier.Images.push_back({u"button", "b.png", ""});
  s.Images.push_back(p);
  desktop::rules::TEntreeSkin e;
  e.Nom = u"button";
  e.Normal = {0, 0, 6, 6};
  e.AncreGauche = e.AncreHaut = e.AncreDroite = e.AncreBas = 2;
  s.Fichier.Entrees.push_back(e);
  TKxbsSkinData d;
  d.Charger(s);
  QImage cible(20, 10, QImage::Format_RGB32);
  cible.fill(Qt::white);
  {
    QPainter painter(&cible);
    ASSERT_TRUE(TStyleSkin::DessinerEntree(painter, d, u"button", TEtatSkin::Actif, cible.rect()));
    EXPECT_FALSE(TStyleSkin::DessinerEntree(painter, d, u"edit", TEtatSkin::Normal, cible.rect()));
  }
  QImage attendue(20, 10, QImage::Format_RGB32);
  attendue.fill(Qt::red);
  for (int y = 2; y < 8; ++y)
    for (int x = 2; x < 18; ++x) attendue.setPixel(x, y, qRgb(0, 255, 0));
  attendue.setPixel(0, 0, qRgb(255, 255, 255));  // the transparent colour shows through
  EXPECT_EQ(ComparerImages(cible, attendue), "");
}

}  // namespace desktop::widgets::kxbsskindata_test
