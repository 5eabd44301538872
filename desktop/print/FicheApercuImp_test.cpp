#include "desktop/print/FicheApercuImp.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScrollBar>

#include "core/DialoguesFichiers.h"
#include "desktop/print/CasesImpression.h"
#include "desktop/print/CommandesImpression.h"
#include "desktop/widgets/KxCheckBox.h"
#include "desktop/widgets/KxFlatBoutonImage.h"
#include "desktop/widgets/KxbsSkinBoxCtrls.h"
#include "desktop/widgets/KxbsSkinButton.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "desktop/widgets/TexteQt.h"
#include "print/engine/CiblesEssai_test.h"

namespace desktop::print::fiche_apercu_imp_test {
namespace {

namespace fs = std::filesystem;
using ::print::TypeCibleRapport;
using desktop::widgets::Q;

class Apercu : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop::widgets::tests::ApplicationTest();
    ::print::ContexteImpression().ImpressionSimulee = true;
    platform::ConfigurationImprimante().RepertoireSpool = FDossier.Chemin() / "spool";
  }
  void TearDown() override {
    TFicheApercuImp::AfficherModal() = nullptr;
    TFicheApercuImp::AfficherConfiguration() = nullptr;
    ::print::ContexteImpression().ConvertisseurCourant.reset();
  }
  // The preview of a three-page report on the target, AActes acting as the user.
  int Afficher(::print::TCibleRapport& ACible, TypeCibleRapport AType, std::function<int(TFicheApercuImp&)> AActes) {
    FRapport.SetCibleRapport(&ACible, AType);
    ::print::essai::ImprimablePages(FRapport, 3);
    TFicheApercuImp::AfficherModal() = [&](TFicheApercuImp& F) {
      F.show();
      return AActes(F);
    };
    return TFicheApercuImp::Afficher(FRapport, AType);
  }
  static QString Statut(TFicheApercuImp& F) { return F.PanelPage->text(); }

  platform::ContexteProcessusRestaure FContexte;
  ::print::essai::TDossierEssai FDossier;
  ::print::TRapport FRapport;
};

TEST_F(Apercu, PagesThumbnailsAndZoomFollowTheCommands) {
  ::print::TCibleRapportImprimante cible(FRapport);
  const int r = Afficher(cible, TypeCibleRapport::impCibleImprimante, [&](TFicheApercuImp& F) {
    EXPECT_EQ(F.Caption(), Q(u"Aper\u00E7u avant impression"));
    EXPECT_EQ(F.BoutonImprimer->text(), QStringLiteral("Imprimer"));
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 1 sur 3"));
    EXPECT_EQ(F.EditPage->text(), QStringLiteral("Page 1"));
    EXPECT_FALSE(F.BoutonPagePrec->isEnabled());
    EXPECT_TRUE(F.BoutonPageSuiv->isEnabled());
    // One thumbnail a page, the page shown selected.
    EXPECT_EQ(F.ListeMiniatures->count(), 3);
    EXPECT_EQ(F.ListeMiniatures->currentRow(), 0);
    F.PageSuivanteClick();
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 2 sur 3"));
    EXPECT_EQ(F.ListeMiniatures->currentRow(), 1);
    F.ListeMiniatures->setCurrentRow(2);
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 3 sur 3"));
    EXPECT_FALSE(F.BoutonPageSuiv->isEnabled());
    EXPECT_FALSE(F.BoutonDernierePage->isEnabled());
    QKeyEvent precedente(QEvent::KeyPress, Qt::Key_PageUp, Qt::NoModifier);
    QCoreApplication::sendEvent(&F, &precedente);
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 2 sur 3"));
    // The page edit keeps the page within the report.
    F.EditPage->setText(QStringLiteral("Page 9"));
    F.EditPageValide();
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 3 sur 3"));
    F.EditPage->setText(QStringLiteral("0"));
    F.EditPageValide();
    EXPECT_EQ(Statut(F), QStringLiteral(" Page 1 sur 3"));
    // The window opens fitted; the image is the page at the zoom.
    EXPECT_TRUE(F.BoutonZoomAjuste->Down());
    F.Zoom100Click();
    EXPECT_EQ(F.EditZoom->text(), QStringLiteral("100%"));
    EXPECT_EQ(F.PanelZoom->text(), QStringLiteral(" 100%"));
    const auto d100 = F.Modele().Disposition();
    EXPECT_EQ(F.Image1->size(), QSize(d100.Image.cx, d100.Image.cy));
    F.ZoomPlusClick();
    EXPECT_EQ(F.EditZoom->text(), QStringLiteral("120%"));
    EXPECT_FALSE(F.BoutonZoom100->Down());
    EXPECT_GT(F.Image1->width(), d100.Image.cx);
    F.EditZoom->setText(QStringLiteral("500%"));
    F.EditZoomValide();
    EXPECT_EQ(F.Modele().Zoom(), 240);
    EXPECT_FALSE(F.BoutonZoomPlus->isEnabled());
    F.ZoomMoinsClick();
    EXPECT_EQ(F.Modele().Zoom(), 220);
    // The page drawn white on the paper, the paper on the light ground.
    const QImage image = F.Image1->pixmap().toImage();
    EXPECT_EQ(image.pixel(2, 2), QColor(0xD8, 0xD8, 0xD8).rgb());
    return core::mrCancel;
  });
  EXPECT_EQ(r, core::mrCancel);
  // Closed without printing: the pages are freed with it.
  EXPECT_EQ(FRapport.NumeroDernierePage(), 0);
}

TEST_F(Apercu, ThePagesAndCopiesOfTheFormAreWhatThePrinterGets) {
  ::print::essai::TRemisesEnregistrees remises;
  platform::ConfigurationImprimante().FileAttente = u"bureau";
  ::print::TCibleRapportImprimante cible(FRapport);
  const int r = Afficher(cible, TypeCibleRapport::impCibleImprimante, [&](TFicheApercuImp& F) {
    EXPECT_TRUE(F.BoutonOutilImpression->isVisible());
    F.PageSuivanteClick();
    TFicheApercuImp::AfficherConfiguration() = [](TFicheApercuImpConfiguration& C) {
      C.show();
      EXPECT_EQ(C.Caption(), Q(u"Pages \u00E0 imprimer"));
      EXPECT_TRUE(EstCaseCochee(*C.RadioBoutonToutesLesPages));
      EXPECT_EQ(C.RadioBoutonPageEnCours->Caption(), Q(u"Page en cours (n\u00B02)"));
      EXPECT_EQ(C.EditDernierePageImp->text(), QStringLiteral("3"));
      // Pages 2 to 3, two copies; a first page past the last is refused.
      C.EditPremierePageImp->setText(QStringLiteral("4"));
      emit C.EditPremierePageImp->editingFinished();
      EXPECT_EQ(C.EditPremierePageImp->text(), QStringLiteral("1"));
      C.EditPremierePageImp->setText(QStringLiteral("2"));
      emit C.EditPremierePageImp->editingFinished();
      C.RadioBoutonPagesChoisies->SetChecked(true);
      EXPECT_FALSE(EstCaseCochee(*C.RadioBoutonToutesLesPages));
      C.EditNombreCopies->setText(QString());
      emit C.EditNombreCopies->textEdited(QString());
      EXPECT_EQ(C.EditNombreCopies->text(), QStringLiteral("1"));
      C.EditNombreCopies->setText(QStringLiteral("2"));
      emit C.EditNombreCopies->textEdited(QStringLiteral("2"));
      C.BoutonFermer->click();
    };
    F.ConfigurerClick();
    EXPECT_EQ(F.Modele().PremierePageImp(), 2u);
    EXPECT_EQ(F.Modele().DernierePageImp(), 3u);
    F.ImprimerClick();
    return F.result();
  });
  EXPECT_EQ(r, core::mrOk);
  ASSERT_EQ(remises.Appels.size(), 1u);
  const auto& a = remises.Appels[0];
  const auto n = std::find(a.begin(), a.end(), "-n");
  ASSERT_NE(n, a.end());
  EXPECT_EQ(*(n + 1), "2");
  EXPECT_EQ(::print::essai::PagesPdf(a.back()), 2);
  EXPECT_NE(::print::essai::TextePdf(a.back()).find("Bloc 2"), std::string::npos);
}

TEST_F(Apercu, GeneratingWritesTheChosenPdfWithItsPermissions) {
  auto dialogues = std::make_shared<core::TDialoguesFichiersScriptes>();
  core::InstallerDialoguesFichiers(dialogues);
  core::TReponseFichier rep;
  rep.Confirme = true;
  rep.NomFichier = platform::DepuisChemin(FDossier.Chemin() / "Releve.pdf");
  dialogues->Reponses.push_back(rep);
  ::print::TCibleRapportPDF cible(FRapport);
  const int r = Afficher(cible, TypeCibleRapport::impCiblePDF, [&](TFicheApercuImp& F) {
    EXPECT_EQ(F.Caption(), Q(u"Aper\u00E7u avant g\u00E9n\u00E9ration"));
    EXPECT_EQ(F.BoutonImprimer->text(), Q(u"G\u00E9n\u00E9rer"));
    EXPECT_FALSE(F.BoutonOutilImpression->isVisible());
    F.ImprimerClick();
    return F.result();
  });
  core::InstallerDialoguesFichiers(nullptr);
  EXPECT_EQ(r, core::mrOk);
  const fs::path f = FDossier.Chemin() / "Releve.pdf";
  EXPECT_EQ(::print::essai::PagesPdf(f), 3);
  EXPECT_NE(::print::essai::TextePdf(f).find("Bloc 3"), std::string::npos);
  const std::string droits = ::print::essai::SortieCommande("qpdf --show-encryption " + ::print::essai::Cite(f));
  EXPECT_NE(droits.find("modify other: not allowed"), std::string::npos) << droits;
  EXPECT_NE(droits.find("print high resolution: allowed"), std::string::npos) << droits;
}

TEST_F(Apercu, ABoxIsSetWithoutItsClickAndARadioStillUnchecksItsGroup) {
  QWidget parent;
  desktop::widgets::TKxSkinRadioButton a(&parent), b(&parent);
  desktop::widgets::TKxSkinCheckBox c(&parent);
  int clics = 0;
  for (desktop::widgets::TKxCustomCBRB* x :
       {static_cast<desktop::widgets::TKxCustomCBRB*>(&a), static_cast<desktop::widgets::TKxCustomCBRB*>(&b),
        static_cast<desktop::widgets::TKxCustomCBRB*>(&c)})
    x->OnClick = [&clics] { ++clics; };
  a.InitialiserChecked(true);
  CocherSansEvenement(b, true);
  CocherSansEvenement(c, true);
  EXPECT_EQ(clics, 0);
  EXPECT_TRUE(EstCaseCochee(b));
  EXPECT_FALSE(EstCaseCochee(a));
  EXPECT_TRUE(EstCaseCochee(c));
  // The handler is back.
  c.SetChecked(false);
  EXPECT_EQ(clics, 1);
}

TEST_F(Apercu, WithoutABaseThePrintCommandsSaySoAndOpenNothing) {
  ::print::essai::TMessagesEnregistres messages;
  bool choisi = false;
  RoutineChoisirGraphe() = [&](const QString&, const std::vector<::print::graphs::TChoixGraphe>&) {
    choisi = true;
    return std::optional<core::Cardinal>();
  };
  EXPECT_EQ(ImprimerGrapheClasse(TypeCibleRapport::impCiblePDF), core::mrCancel);
  EXPECT_EQ(ImprimerRadarEleve(TypeCibleRapport::impCibleImprimante), core::mrCancel);
  EXPECT_FALSE(choisi);
  ASSERT_EQ(messages.Messages.size(), 2u);
  EXPECT_EQ(messages.Messages[0].second, u"Aucune base n'est charg\u00E9e : rien \u00E0 imprimer.");
  RoutineChoisirGraphe() = nullptr;
}

}  // namespace
}  // namespace desktop::print::fiche_apercu_imp_test
