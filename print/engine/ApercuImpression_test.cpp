#include "print/engine/ApercuImpression.h"

#include <gtest/gtest.h>

#include "print/engine/CiblesEssai_test.h"

namespace print {
namespace {

using essai::ImprimablePages;
using essai::TDossierEssai;
using essai::TMessagesEnregistres;
namespace fs = std::filesystem;

class Apercu : public ::testing::Test {
 protected:
  void SetUp() override {
    ContexteImpression().ImpressionSimulee = true;
    platform::ConfigurationImprimante().RepertoireSpool = FDossier.Chemin() / "spool";
  }
  void TearDown() override {
    ContexteImpression().ConvertisseurCourant.reset();
    app::TRegistre::FermerRegistre();
  }
  // A report of N pages on the printer target, generated for the preview.
  void Generer(Integer N, Integer AOrientation = 0) {
    FRapport.SetCibleRapport(&FCible, TypeCibleRapport::impCibleImprimante);
    ImprimablePages(FRapport, N);
    FRapport.Options().FOrientation = AOrientation;
    FRapport.LancerApercu();
    FApercu.SetRapport(&FRapport);
  }
  platform::ContexteProcessusRestaure FContexte;
  TDossierEssai FDossier;
  TRapport FRapport;
  TCibleRapportImprimante FCible{FRapport};
  TFicheApercuImp FApercu;
};

TEST_F(Apercu, ZoomButtonsAndEditStayWithinTheirBounds) {
  struct Cas {
    Integer depart;
    bool plus;
    Integer attendu;
  };
  const Cas cas[] = {{230, true, 240}, {220, true, 240}, {100, true, 120}, {30, false, 20}, {40, false, 20},
                     {100, false, 80}};
  for (const Cas& c : cas) {
    FApercu.SetZoom(c.depart);
    c.plus ? FApercu.ZoomPlus() : FApercu.ZoomMoins();
    EXPECT_EQ(FApercu.Zoom(), c.attendu) << c.depart << (c.plus ? " +" : " -");
  }
  TMessagesEnregistres messages;
  const std::pair<const char16_t*, Integer> edits[] = {{u"500%", 240}, {u" 75 %", 75}, {u"5", 20}, {u"130", 130}};
  for (const auto& [texte, attendu] : edits) {
    EXPECT_TRUE(FApercu.ValiderEditZoom(texte));
    EXPECT_EQ(FApercu.Zoom(), attendu);
  }
  EXPECT_TRUE(messages.Messages.empty());
  EXPECT_FALSE(FApercu.ValiderEditZoom(u"abc%"));
  EXPECT_EQ(FApercu.Zoom(), 130);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].first, u"Saisie invalide");
  EXPECT_EQ(messages.Messages[0].second, u"abc% : Nombre entier attendu !");
}

TEST_F(Apercu, NavigationPageEditButtonsAndTexts) {
  Generer(5);
  EXPECT_EQ(FApercu.NombrePages(), 5);
  EXPECT_EQ(FApercu.DernierePageImp(), 5u);
  TMessagesEnregistres messages;
  const std::pair<const char16_t*, Integer> edits[] = {{u"Page 0", 1}, {u"Page 9", 5}, {u"3", 3}, {u"Page  2", 2}};
  for (const auto& [texte, attendu] : edits) {
    EXPECT_TRUE(FApercu.ValiderEditPage(texte));
    EXPECT_EQ(FApercu.PageCourante(), attendu) << platform::U8(texte);
  }
  EXPECT_FALSE(FApercu.ValiderEditPage(u"Page deux"));
  EXPECT_EQ(FApercu.PageCourante(), 2);
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].second, u"Page deux : Nombre entier attendu !");
  EXPECT_EQ(FApercu.Textes().EditPage, u"Page 2");  // shown again

  FApercu.SetZoom(100);
  const auto t = FApercu.Textes();
  EXPECT_EQ(t.EditZoom, u"100%");
  EXPECT_EQ(t.PanelZoom, u" 100%");
  EXPECT_EQ(t.PanelPage, u" Page 2 sur 5");
  auto b = FApercu.BoutonsActifs();
  EXPECT_TRUE(b.Premiere && b.Precedente && b.Suivante && b.Derniere && b.ZoomPlus && b.ZoomMoins);
  FApercu.DernierePage();
  EXPECT_EQ(FApercu.PageCourante(), 5);
  b = FApercu.BoutonsActifs();
  EXPECT_TRUE(b.Premiere && b.Precedente);
  EXPECT_FALSE(b.Suivante || b.Derniere);
  FApercu.PageSuivante();
  EXPECT_EQ(FApercu.PageCourante(), 5);
  FApercu.PremierePage();
  FApercu.PagePrecedente();
  EXPECT_EQ(FApercu.PageCourante(), 1);
  FApercu.SetZoom(240);
  EXPECT_FALSE(FApercu.BoutonsActifs().ZoomPlus);
  FApercu.SetZoom(20);
  EXPECT_FALSE(FApercu.BoutonsActifs().ZoomMoins);
  FRapport.LibererPages();
}

TEST_F(Apercu, AOnePageReportDisablesNavigationAndTheRangeFormOffersOnlyAll) {
  Generer(1);
  const auto b = FApercu.BoutonsActifs();
  EXPECT_FALSE(b.Premiere || b.Precedente || b.Suivante || b.Derniere);
  TFicheApercuImpConfiguration forme;
  forme.DocumentImprime() = {1, 0, 0, 1, 1};
  const auto& e = forme.FormShow();
  EXPECT_TRUE(e.ToutesCoche);
  EXPECT_FALSE(e.PageEnCoursActive || e.PagesActive || e.EditsActifs);
  EXPECT_EQ(e.Caption, u"Pages \u00E0 imprimer");
  EXPECT_EQ(e.TextePageEnCours, u"Page en cours (n\u00B01)");
  EXPECT_EQ(forme.DocumentImprime().PremierePage, 1);
  EXPECT_EQ(forme.DocumentImprime().DernierePage, 1);
  FRapport.LibererPages();
}

TEST_F(Apercu, TheRangeFormRefusesBoundsOutsideTheDocument) {
  TFicheApercuImpConfiguration forme;
  forme.DocumentImprime() = {8, 0, 0, 3, 2};
  const auto& e = forme.FormShow();
  EXPECT_TRUE(e.PageEnCoursActive && e.PagesActive && e.EditsActifs);
  EXPECT_EQ(e.EditDerniere, u"8");
  EXPECT_EQ(e.EditCopies, u"2");
  forme.ClicPageEnCours();
  EXPECT_EQ(forme.DocumentImprime().PremierePage, 3);
  EXPECT_EQ(forme.DocumentImprime().DernierePage, 3);
  forme.QuitterEditDerniere(u"9");  // beyond the count
  EXPECT_EQ(forme.Etat().EditDerniere, u"3");
  forme.QuitterEditDerniere(u"6");
  forme.QuitterEditPremiere(u"0");  // below 1
  EXPECT_EQ(forme.Etat().EditPremiere, u"3");
  forme.QuitterEditPremiere(u"7");  // beyond the last page
  EXPECT_EQ(forme.DocumentImprime().PremierePage, 3);
  forme.QuitterEditPremiere(u"2");
  EXPECT_EQ(forme.DocumentImprime().PremierePage, 2);
  EXPECT_EQ(forme.DocumentImprime().DernierePage, 6);
  forme.ChangerEditCopies(u"0");
  EXPECT_EQ(forme.Etat().EditCopies, u"1");
  EXPECT_EQ(forme.DocumentImprime().NombreCopie, 1);
  forme.ChangerEditCopies(u"4");
  EXPECT_EQ(forme.DocumentImprime().NombreCopie, 4);
  forme.ClicToutes();
  EXPECT_EQ(forme.DocumentImprime().PremierePage, 1);
  EXPECT_EQ(forme.DocumentImprime().DernierePage, 8);
}

TEST_F(Apercu, CaptionsPrintButtonTextsAndTheConfigureButton) {
  struct Cas {
    TypeCibleRapport cible;
    const char16_t* caption;
    const char16_t* bouton;
  };
  const Cas cas[] = {
      {TypeCibleRapport::impCibleImprimante, u"Aper\u00E7u avant impression", u"Imprimer"},
      {TypeCibleRapport::impCibleMail, u"Aper\u00E7u avant impression", u"Imprimer/Mailer"},
      {TypeCibleRapport::impCiblePDF, u"Aper\u00E7u avant g\u00E9n\u00E9ration", u"G\u00E9n\u00E9rer"},
      {TypeCibleRapport::impCiblePublication, u"Aper\u00E7u avant g\u00E9n\u00E9ration", u"G\u00E9n\u00E9rer"},
  };
  Generer(2);
  for (const Cas& c : cas) {
    FApercu.FCibleApercu = c.cible;
    EXPECT_EQ(FApercu.Caption(), c.caption);
    EXPECT_EQ(FApercu.TexteBoutonImprimer(), c.bouton);
    EXPECT_EQ(FApercu.BoutonConfigurerVisible(), c.cible == TypeCibleRapport::impCibleImprimante);
  }
  FApercu.FCibleApercu = TypeCibleRapport::impCibleImprimante;
  FCible.Options().FUnDocumentParRessource = true;
  EXPECT_FALSE(FApercu.BoutonConfigurerVisible());
  FRapport.LibererPages();
}

TEST_F(Apercu, WindowSizeAndPlacementFollowTheOrientation) {
  Generer(1, 1);
  EXPECT_EQ(FApercu.TailleFenetre({1000, 800}), (TSize{850, 680}));
  EXPECT_EQ(FApercu.TailleFenetre({2000, 1600}), (TSize{1098, 739}));
  app::TRegistre::OuvrirRegistre(FDossier.Chemin() / "registre", FDossier.Chemin() / "machine");
  EXPECT_FALSE(FApercu.RestaurerPlacementFenetre());
  EXPECT_TRUE(FApercu.SauverPlacementFenetre({false, 10, 20, 700, 900}));
  const auto p = app::TRegistre::Instance()->LirePlacementFenetre(u"TFicheApercuImp", {u"Print"}, u"poLandscape");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->Droite, 900);
  FRapport.Options().FOrientation = 0;
  EXPECT_EQ(FApercu.TailleFenetre({1000, 800}), (TSize{839, 760}));
  EXPECT_FALSE(FApercu.RestaurerPlacementFenetre());  // portrait has its own
  ASSERT_TRUE(FApercu.SauverPlacementFenetre({true, 1, 2, 3, 4}));
  EXPECT_TRUE(FApercu.RestaurerPlacementFenetre()->Maximisee);
  FRapport.LibererPages();
}

TEST_F(Apercu, ThePageSitsInItsPaperAndTheFitZoomHoldsIt) {
  Generer(2);
  FCible.Options().FMargesNonImprimable = TMarges(0.5, 0.5, 0.5, 0.5);
  FApercu.SetZoom(100);
  const auto d = FApercu.Disposition();
  const Integer m = ConvertisseurCourant().MillimetresEnPixelsEcranX(5);
  EXPECT_EQ(d.Page.Left, 10 + m);
  EXPECT_EQ(d.Papier.Left, 10);
  EXPECT_EQ(d.Papier.Right, d.Page.Right + m);
  EXPECT_EQ(d.Image, (TSize{d.Papier.Right + 10, d.Papier.Bottom + 10}));
  // A4 at 100% is about 794 x 1123 screen pixels.
  EXPECT_NEAR(d.Page.Width() + 10, 794, 2);
  const uint8_t z = FApercu.ZoomAjuste({600, 600});
  FApercu.SetZoom(z);
  const auto a = FApercu.Disposition();
  EXPECT_LE(a.Papier.Bottom - a.Papier.Top, 600);
  EXPECT_GT(z, 20);
  EXPECT_GT(FApercu.ZoomLargeur({600, 600}), z);
  FRapport.LibererPages();
}

TEST_F(Apercu, ConfigureTakesTheFormsRangeAndPrintSpoolsIt) {
  Generer(5);
  FApercu.Configurer(nullptr, [](TFicheApercuImpConfiguration& F) {
    F.FormShow();
    F.QuitterEditPremiere(u"2");
    F.QuitterEditDerniere(u"4");
    F.ChangerEditCopies(u"2");
  });
  EXPECT_EQ(FApercu.PremierePageImp(), 2u);
  EXPECT_EQ(FApercu.DernierePageImp(), 4u);
  EXPECT_EQ(FCible.OptionsImprimante().FNbCopies, 2);
  EXPECT_EQ(platform::Printer().DeviceMode().Copies, 2);
  FRapport.Options().FNomDuJob = u"Apercu";
  EXPECT_EQ(FApercu.Imprimer(), core::mrOk);
  EXPECT_EQ(essai::PagesPdf(FDossier.Chemin() / "spool" / "Apercu.pdf"), 3);
}

TEST_F(Apercu, APrintExceptionTheEngineHandlesClosesWithCancel) {
  Generer(3);
  FCible.OptionsImprimante().FDeclencherAlerteCible = true;
  FCible.OptionsImprimante().FLimiteAlerteCible = 1;
  TMessagesEnregistres messages(core::mrNo);
  FApercu.Configurer(nullptr, [](TFicheApercuImpConfiguration& F) { F.FormShow(); });
  EXPECT_EQ(FApercu.Imprimer(), core::mrCancel);
  EXPECT_FALSE(fs::exists(FDossier.Chemin() / "spool" / "Impression.pdf"));
}

}  // namespace
}  // namespace print
