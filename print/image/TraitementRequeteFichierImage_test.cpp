#include "print/image/TraitementRequeteFichierImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/ContexteProcessus.h"
#include "platform/Png.h"
#include "platform/Texte.h"
#include "print/engine/RapportEssai_test.h"
#include "print/image/CibleRapportImage.h"
#include "webserver/ReponseHttp.h"

namespace print::image::traitement_requete_fichier_image_test {

TEST(FiltreRequeteFichierImage, OnlyTheImagePathRightAfterTheLeadingSlash) {
  const TFiltreRequeteFichierImage f;
  const struct {
    const char16_t* url;
    bool concerne;
  } cas[] = {
      {u"/telechargements/images/image.png", true},
      {u"/telechargements/images/image.png?x", true},
      {u"telechargements/images/image.png", false},  // no leading slash: one character short
      {u"/xxxxxxxxxximages/image.png", false},        // a plain address, as the GET hook leaves it
      {u"/a/telechargements/images/image.png", false},
      {u"/cheminexpire.htm", false},
      {u"/", false},
      {u"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(f.EstConcernePar(c.url), c.concerne) << platform::U8(c.url);
}

TEST(ReponseIntrouvable, IsA404WithAnEmptyBody) {
  webserver::TReponseHttp r;
  r.Corps = u"texte";
  r.CorpsOctets = std::string("octets");
  RepondreIntrouvable(r);
  EXPECT_EQ(r.Statut, 404);
  EXPECT_EQ(r.CorpsUtf8(), "");
  EXPECT_FALSE(r.CorpsOctets.has_value());
}

TEST(CibleRapportImage, LancerWritesPageOneAsAPngBodyOfTypeImagePngAndFreesThePages) {
  platform::ContexteProcessusRestaure contexte;
  ContexteImpression().ImpressionSimulee = true;
  webserver::TReponseHttp reponse;
  TRapport rapport;
  TCibleRapportImage cible(rapport, reponse);
  cible.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {320, 400};
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  auto& p = rapport.Creer<essai::TImprimableBlocsEssai>(1, TSize{200, 200});
  p.FCouleurs = {platform::clRed};
  ASSERT_TRUE(rapport.Lancer());
  EXPECT_EQ(rapport.NumeroDernierePage(), 0);
  EXPECT_EQ(reponse.TypeMime, u"image/png");
  ASSERT_NE(reponse.CorpsStream, nullptr);
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(reponse.CorpsUtf8(), image), "");
  EXPECT_EQ(image.Largeur, 320);
  EXPECT_EQ(image.Hauteur, 400);
  EXPECT_NE(std::find(image.Pixels.begin(), image.Pixels.end(), 0xFFFF0000u), image.Pixels.end()) << "the red block";
}

TEST(CibleRapportImage, AFailingLayoutLeavesNoPagesAndNoBody) {
  platform::ContexteProcessusRestaure contexte;
  ContexteImpression().ImpressionSimulee = true;
  webserver::TReponseHttp reponse;
  TRapport rapport;
  TCibleRapportImage cible(rapport, reponse);
  rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
  rapport.Creer<essai::TImprimableBlocsEssai>(0, TSize{200, 200});  // nothing to print
  EXPECT_THROW(rapport.Lancer(), EExceptionImpressionAucuneDonnee);
  EXPECT_EQ(rapport.NumeroDernierePage(), 0);
  EXPECT_EQ(reponse.CorpsStream, nullptr);
}

}  // namespace print::image::traitement_requete_fichier_image_test
