#include "print/engine/Rapport.h"

#include <gtest/gtest.h>

#include "core/Progression.h"
#include "model/params/Proprietes.h"
#include "platform/ContexteProcessus.h"
#include "platform/Horloge.h"
#include "platform/Png.h"
#include "print/engine/RapportEssai_test.h"

namespace print {
namespace {

using essai::TCibleRapportEssai;
using essai::TImprimableBlocsEssai;
using platform::clBlue;
using platform::clRed;

constexpr TSize kA4{4961, 7016};  // 600 ppi

class Rapport : public ::testing::Test {
 protected:
  void SetUp() override {
    ContexteImpression().ImpressionSimulee = true;
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2026, 12, 25) +
                                                                           platform::EncoderHeure(8, 5, 0)));
  }
  void TearDown() override { platform::InstallerHorloge(nullptr); }

  // A report on the test target, portrait, without header, footer or notice.
  void Nu(TRapport& R) {
    TOptionsRapport& o = R.Options();
    o.FOrientation = 0;
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = false;
    o.FAvecCopyright = false;
    o.FAvecPied = false;
  }

  platform::ContexteProcessusRestaure FContexte;
};

bool ContientTexte(const platform::TTraceCanvas& T, const String& ATexte) {
  for (const auto& e : T.Elements)
    if (e.Genre == platform::TGenreTrace::Texte && e.Texte == ATexte) return true;
  return false;
}

TEST_F(Rapport, NothingDrawnRaisesNoDataAndFreesThePages) {
  TRapport r;
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(2, TSize{100, 100});
  p.FDessine = {false, false};
  try {
    r.GenererPages();
    FAIL();
  } catch (const EExceptionImpressionAucuneDonnee& e) {
    EXPECT_EQ(e.Message(), u"Aucune donn\u00E9e \u00E0 imprimer !");
  }
  EXPECT_EQ(r.NumeroDernierePage(), 0);
  EXPECT_EQ(ContexteImpression().ConvertisseurCourant, nullptr);
}

TEST_F(Rapport, AnEmptyPageIsRemoved) {
  TRapport r;
  Nu(r);
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{100, 100});
  bool dessiner = true;
  p.FAvant = [&](TBlocImpression&, Integer) { p.FDessine = {dessiner}; dessiner = false; };
  (void)r.AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
  (void)r.AjouterSourceImprimable(std::make_unique<TSourceImprimable>());
  r.GenererPages();
  EXPECT_EQ(r.NumeroDernierePage(), 1);
  EXPECT_EQ(p.FRects.size(), 2u);  // the second source was laid on a page of its own, then removed
}

TEST_F(Rapport, AskingABlockWhileOneIsOutRaises) {
  TRapport r;
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{100, 100});
  p.FAvant = [&](TBlocImpression&, Integer) { (void)r.GetBloc(TGouttieres{}, {10, 10}, false); };
  try {
    r.GenererPages();
    FAIL();
  } catch (const EExceptionImpression& e) {
    EXPECT_EQ(e.Message(), u"Bloc verrouill\u00E9 demand\u00E9 pour impression");
  }
  EXPECT_EQ(r.NumeroDernierePage(), 0);
}

TEST_F(Rapport, ABlockReleasedBlankGivesItsPlaceToTheNext) {
  TRapport r;
  Nu(r);
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(3, TSize{500, 400});
  p.FDessine = {true, false, true};
  r.GenererPages();
  ASSERT_EQ(p.FRects.size(), 3u);
  EXPECT_EQ(p.FRects[1], p.FRects[2]);
  EXPECT_EQ(p.FRects[1].Left, p.FRects[0].Right);  // right of the first, in its row
  EXPECT_EQ(p.FRects[0].Left, 236);                // the 1 cm margin
}

TEST_F(Rapport, WithoutHeaderFieldsTheContentStartsAtTheTopMargin) {
  TRapport r;
  Nu(r);
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{100, 100});
  r.GenererPages();
  EXPECT_EQ(r.Options().FTaillesEnteteEtPied.PixelsDIndice(1), 0);
  ASSERT_EQ(p.FRects.size(), 1u);
  EXPECT_EQ(p.FRects[0].Top, 236);
  EXPECT_EQ(r.FTaillePapier, (TSize{2100, 2970}));
  EXPECT_TRUE(r.EstFormatA4());
}

TEST_F(Rapport, HeaderShowsDatePageAndBaseRightAndTheEstablishmentLeft) {
  TRapport r;
  TOptionsRapport& o = r.Options();
  o.FOrientation = 0;
  o.FAvecBase = true;
  o.FNomBase = u"College";
  o.FEnteteGauche = u"Coll\u00E8ge Jean Moulin";
  o.FPied = {u"Pied de page"};
  TCibleRapportEssai cible(r, kA4);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{100, 100});
  r.GenererPages();
  ASSERT_EQ(cible.FTraces.size(), 1u);
  const auto& trace = cible.FTraces[0];
  const platform::TElementTrace *droite = nullptr, *gauche = nullptr;
  for (const auto& e : trace.Elements) {
    if (e.Texte == u"25/12/2026 08:05 - Page 1 - College") droite = &e;
    if (e.Texte == u"Coll\u00E8ge Jean Moulin") gauche = &e;
  }
  ASSERT_NE(droite, nullptr);
  ASSERT_NE(gauche, nullptr);
  const Integer droiteContenu = kA4.cx - 236;
  EXPECT_LE(droite->Rect.Right, droiteContenu);
  EXPECT_GT(droite->Rect.Right, droiteContenu - 5);
  EXPECT_EQ(gauche->Rect.Left, 236);
  EXPECT_LT(droite->Rect.Top, p.FRects[0].Top);
  EXPECT_TRUE(ContientTexte(trace, NoticeFabricant() + u" 2026"));
  EXPECT_TRUE(ContientTexte(trace, u"Pied de page"));
}

TEST_F(Rapport, RepetitionStampsThePageInEachQuarter) {
  TRapport r;
  Nu(r);
  r.Options().FMargesPage = TMarges(0, 0, 0, 0);
  r.Options().FNbRepetitionsPourMassicotage = 4;
  TCibleRapportEssai cible(r, {800, 1200});
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{200, 300});
  p.FCouleurs = {clRed};
  r.GenererPages();
  ASSERT_EQ(r.NumeroDernierePage(), 1);
  std::string png;
  r.AffecterPageDansStreamImage(1, png);
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(png, image), "");
  ASSERT_EQ(image.Largeur, 128);
  ASSERT_EQ(image.Hauteur, 192);
  auto pixel = [&](Integer x, Integer y) { return image.Pixels[y * image.Largeur + x] & 0xFFFFFF; };
  auto proche = [](uint32_t a, uint32_t b) {
    for (int d : {0, 8, 16})
      if (std::abs(int((a >> d) & 0xFF) - int((b >> d) & 0xFF)) > 8) return false;
    return true;
  };
  for (Integer qx : {0, 64})
    for (Integer qy : {0, 96}) {
      EXPECT_TRUE(proche(pixel(qx + 16, qy + 24), 0xFF0000)) << qx << "," << qy;  // the block, red
      EXPECT_TRUE(proche(pixel(qx + 48, qy + 24), 0xFFFFFF)) << qx << "," << qy;  // right of it
      EXPECT_TRUE(proche(pixel(qx + 16, qy + 72), 0xFFFFFF)) << qx << "," << qy;  // below it
    }
}

TEST_F(Rapport, PageNumbersByDocument) {
  for (bool unique : {false, true}) {
    TRapport r;
    Nu(r);
    r.ReservationRectsNumeroPage().FAvecPageDeDocumentUnique = unique;
    TCibleRapportEssai cible(r, kA4);
    r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
    // Each block takes a whole page.
    auto& p = r.Creer<TImprimableBlocsEssai>(3, TSize{4000, 6000});
    p.FReserverNumeros = true;
    p.FNomDocument = [](Integer APage) { return APage <= 2 ? String(u"A") : String(u"B"); };
    r.GenererPages();
    ASSERT_EQ(r.NumeroDernierePage(), 3);
    ASSERT_EQ(cible.FTraces.size(), 3u);
    EXPECT_TRUE(ContientTexte(cible.FTraces[0], u"Page 1/2"));
    EXPECT_TRUE(ContientTexte(cible.FTraces[1], u"Page 2/2"));
    EXPECT_EQ(ContientTexte(cible.FTraces[2], u"Page 1/1"), unique);
    EXPECT_EQ(cible.ListeDocuments().Count(), 2);
  }
}

TEST_F(Rapport, PagePngIsTrueColourInScreenPixelsWithTheBlocks) {
  TRapport r;
  Nu(r);
  r.Options().FMargesPage = TMarges(0, 0, 0, 0);
  TCibleRapportEssai cible(r, {1000, 500});
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{500, 400});
  p.FCouleurs = {clBlue};
  r.GenererPages();
  r.ValiderGenerationPage();
  std::string png;
  r.AffecterPageDansStreamImage(1, png);
  platform::TImagePixels image;
  platform::TEntetePng entete;
  ASSERT_EQ(platform::DecoderPng(png, image, &entete), "");
  EXPECT_EQ(entete.Largeur, 160u);
  EXPECT_EQ(entete.Hauteur, 80u);
  EXPECT_EQ(entete.TypeCouleur, 2);
  EXPECT_EQ(entete.Profondeur, 8);
  EXPECT_EQ(entete.Entrelacement, 0);
  EXPECT_EQ(image.Pixels[40 * 160 + 40] & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(image.Pixels[40 * 160 + 120] & 0xFFFFFF, 0xFFFFFFu);
  std::string rien;
  r.AffecterPageDansStreamImage(2, rien);
  EXPECT_TRUE(rien.empty());
  r.LibererPages();
  EXPECT_EQ(r.NumeroDernierePage(), 0);
}

TEST_F(Rapport, ABlockTheContentCannotHoldRaisesThePrintException) {
  TRapport r;
  Nu(r);
  // Margins wider than the page: no room at all.
  r.Options().FMargesPage = TMarges(5, 5, 5, 5);
  TCibleRapportEssai cible(r, {1000, 1000});
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  (void)r.Creer<TImprimableBlocsEssai>(1, TSize{100, 100});
  EXPECT_THROW(r.GenererPages(), EExceptionImpressionImpossibleEspace);
  EXPECT_EQ(r.NumeroDernierePage(), 0);
}

TEST_F(Rapport, ProgressRaisesTheInterruptionAndOtherwiseAdvances) {
  TRapport r;
  r.Progresser(5);  // no indicator: nothing
  auto patience = core::CreerRef<core::TKxMerePatienceSansEcran>(u"t", core::TKxPatienceOptions{});
  r.SetProgression(patience);
  r.InitProgression(10);
  r.Progresser(3);
  EXPECT_EQ(patience->Valeur(), 3u);
  patience->DemanderInterruption();
  try {
    r.Progresser(1);
    FAIL();
  } catch (const EExceptionImpressionInterruption& e) {
    EXPECT_EQ(e.Message(), u"Interruption impression utilisateur");
  }
  EXPECT_EQ(patience->Valeur(), 3u);
}

TEST_F(Rapport, OptionsWrittenAndReadBackWithTheirPrintables) {
  TRapport r;
  auto& p = r.Creer<TImprimableBlocsEssai>(1, TSize{10, 10});
  r.Options().FOrientation = 0;
  p.Options().FEstRenvoisParBloc = true;
  TProprietes arbre;
  ASSERT_TRUE(r.EcrireOptions(arbre));
  EXPECT_TRUE(arbre.ProprieteExiste(u"Imprimable1.OptionsImprimable.EstRenvoisParBloc"));
  TRapport s;
  auto& q = s.Creer<TImprimableBlocsEssai>(1, TSize{10, 10});
  EXPECT_TRUE(s.LireOptions(arbre));
  EXPECT_EQ(s.Options().FOrientation, 0);
  EXPECT_TRUE(q.Options().FEstRenvoisParBloc);
  TProprietes vide;
  EXPECT_ANY_THROW((void)s.LireOptions(vide));
}

TEST_F(Rapport, A4ToleranceAndRegularCut) {
  TRapport r;
  r.FTaillePapier = {2100, 3071};
  EXPECT_FALSE(r.EstFormatA4());
  r.FTaillePapier = {2000, 3070};
  EXPECT_TRUE(r.EstFormatA4());
  EXPECT_EQ(TRapport::DecoupageRegulier(3, 2, TGouttieres(2, 4, 0, 0, TypeUniteImp::impPixel), {100, 50}),
            (TSize{32, 23}));
}

}  // namespace
}  // namespace print
