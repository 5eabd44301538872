#include "desktop/widgets/KxSkinCadreEditeur.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <filesystem>
#include <fstream>

#include "desktop/widgets/KxbsSkinCtrls.h"
#include "desktop/widgets/OutilsTestsBureau.h"
#include "core/Langue.h"

namespace desktop::widgets::kx_skin_cadre_editeur_test {

using tests::ApplicationTest;

std::string Lignes(int n) {
  std::string r = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}";
  for (int i = 0; i < n; ++i) r += "Ligne " + std::to_string(i) + "\\par ";
  return r + "}";
}

struct CadreEditeur : ::testing::Test {
  QApplication& application = ApplicationTest();
  TKxSkinCadreEditeur cadre;
};

TEST_F(CadreEditeur, ReadOnlyWithoutCaretUntilDesignMode) {
  EXPECT_EQ(cadre.size(), QSize(422, 288));
  EXPECT_EQ(cadre.Mode(), TKxModeEditeur::KxMVisualisation);
  EXPECT_TRUE(cadre.Editeur()->isReadOnly());
  EXPECT_EQ(cadre.Editeur()->textInteractionFlags(), Qt::LinksAccessibleByMouse);
  cadre.SetMode(TKxModeEditeur::KxMConception);
  EXPECT_FALSE(cadre.Editeur()->isReadOnly());
  EXPECT_TRUE(cadre.Editeur()->textInteractionFlags() & Qt::TextEditable);
  EXPECT_EQ(cadre.TypeEditeur(), TKxTypeEditeur::KxAucun);
}

TEST_F(CadreEditeur, ThePageIsTheFrameInTwips) {
  EXPECT_EQ(PixelsVersTwips(422, 96), 6330);
  EXPECT_EQ(TwipsVersPixels(6330, 96), 422);
  EXPECT_EQ(cadre.Header().Largeur, PixelsVersTwips(422, cadre.logicalDpiX()));
  cadre.show();
  cadre.resize(200, 100);
  EXPECT_EQ(cadre.Header().Hauteur, PixelsVersTwips(100, cadre.logicalDpiY()));
  // A page written sizes the frame (no dialog around it).
  TMiseEnPage p = cadre.Header();
  p.Largeur = PixelsVersTwips(300, cadre.logicalDpiX());
  cadre.SetHeader(p);
  EXPECT_EQ(cadre.width(), 300);
}

TEST_F(CadreEditeur, BarsShowOnlyForATallDocument) {
  cadre.show();
  cadre.SetRTFText(Lignes(3));
  EXPECT_FALSE(cadre.ScrollBarVert()->isVisible());
  EXPECT_FALSE(cadre.ScrollBarHor()->isVisible());
  cadre.SetRTFText(Lignes(200));
  EXPECT_TRUE(cadre.ScrollBarVert()->isVisible());
  EXPECT_TRUE(cadre.ScrollBarHor()->isVisible());
  EXPECT_GT(cadre.ScrollBarVert()->maximum(), 0);
  // The bar moves the editor; the editor moving sets the bar without a loop back.
  cadre.ScrollBarVert()->setValue(40);
  EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 40);
  cadre.Editeur()->verticalScrollBar()->setValue(10);
  EXPECT_EQ(cadre.ScrollBarVert()->value(), 10);
  EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), 10);
  cadre.SetRTFText(Lignes(1));
  EXPECT_FALSE(cadre.ScrollBarVert()->isVisible());
}

// A long page is laid out as far as the frame shows at once and the rest
// later: the bar's range follows until the whole page is measured.
TEST_F(CadreEditeur, TheBarOfALongPageFollowsItsLayoutToTheEnd) {
  cadre.show();
  cadre.SetRTFText(Lignes(3000));
  ASSERT_TRUE(cadre.ScrollBarVert()->isVisible());
  const int page = cadre.ScrollBarVert()->pageStep();
  const int hauteur = cadre.HauteurDocument();  // the whole page, laid out now
  QCoreApplication::processEvents();
  const int attendue = std::max(1, hauteur);
  EXPECT_EQ(cadre.ScrollBarVert()->pageStep(), cadre.ScrollBarVert()->height() * cadre.height() / attendue);
  EXPECT_LE(cadre.ScrollBarVert()->pageStep(), page);
  EXPECT_EQ(cadre.ScrollBarVert()->maximum(),
            attendue + cadre.ScrollBarVert()->pageStep() - cadre.Editeur()->height());
  // The last line can be reached.
  cadre.ScrollBarVert()->setValue(cadre.ScrollBarVert()->maximum());
  EXPECT_EQ(cadre.Editeur()->verticalScrollBar()->value(), cadre.Editeur()->verticalScrollBar()->maximum());
  // A new short page hides the bars again and takes the whole width.
  cadre.SetRTFText(Lignes(2));
  EXPECT_FALSE(cadre.ScrollBarVert()->isVisible());
  EXPECT_EQ(cadre.Editeur()->width(), cadre.width());
}

TEST_F(CadreEditeur, RichTextGoesInAndComesBack) {
  cadre.SetRTFText("{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}\\pard\\qc{\\b Gras}"
                   " et {\\cf1\\i rouge}\\par\\pard\\qr fin}");
  QTextDocument* d = cadre.Editeur()->document();
  EXPECT_EQ(d->blockCount(), 2);
  EXPECT_EQ(d->begin().text(), QStringLiteral("Gras et rouge"));
  EXPECT_EQ(d->begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  const desktop::rules::TDocumentRtf relu = desktop::rules::LireRtf(cadre.RTFText());
  ASSERT_EQ(relu.Paragraphes.size(), 2u);
  EXPECT_EQ(relu.Paragraphes[0].Alignement, desktop::rules::TAlignementRtf::Centre);
  EXPECT_EQ(relu.Paragraphes[1].Alignement, desktop::rules::TAlignementRtf::Droite);
  ASSERT_GE(relu.Paragraphes[0].Segments.size(), 3u);
  EXPECT_EQ(relu.Paragraphes[0].Segments[0].Texte, u"Gras");
  EXPECT_TRUE(relu.Paragraphes[0].Segments[0].Style.Gras);
  const desktop::rules::TSegmentRtf& rouge = relu.Paragraphes[0].Segments[2];
  EXPECT_TRUE(rouge.Style.Italique);
  ASSERT_GT(rouge.Style.Couleur, 0);
  EXPECT_EQ(relu.Couleurs[static_cast<size_t>(rouge.Style.Couleur)], (desktop::rules::TCouleurRtf{255, 0, 0, false}));
  EXPECT_THROW(cadre.SetRTFText("{\\rtf1 ouvert"), desktop::rules::ELectureRtf);
}

TEST_F(CadreEditeur, OnlyPlainWebLinksOpen) {
  std::vector<QUrl> ouverts;
  const TOuvreurLiens avant = DefinirOuvreurLiens([&](const QUrl& u) { ouverts.push_back(u); });
  cadre.OuvrirLien(QUrl(QStringLiteral("https://exemple.fr/")));
  cadre.OuvrirLien(QUrl(QStringLiteral("mailto:a@b.fr")));
  cadre.OuvrirLien(QUrl(QStringLiteral("http://exemple.fr/page")));
  DefinirOuvreurLiens(avant);
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0].toString(), QStringLiteral("http://exemple.fr/page"));
  // Addresses in the text become links.
  cadre.SetRTFText("{\\rtf1 voir http://exemple.fr/a ici}");
  bool lien = false;
  for (auto it = cadre.Editeur()->document()->begin().begin(); !it.atEnd(); ++it)
    lien |= it.fragment().charFormat().anchorHref() == QStringLiteral("http://exemple.fr/a");
  EXPECT_TRUE(lien);
}

TEST_F(CadreEditeur, HelpFilesComeOnlyFromTheHelpFolder) {
  const std::filesystem::path racine = std::filesystem::temp_directory_path() / "cadre_editeur_aide_test";
  std::filesystem::create_directories(racine / "aide");
  std::ofstream(racine / "aide" / "MFichePortPris.rtf") << "{\\rtf1 Le port est pris.}";
  std::ofstream(racine / "x.rtf") << "{\\rtf1 dehors}";
  const std::filesystem::path avant = core::TChangementDeLangue::DossierProgramme();
  core::TChangementDeLangue::DefinirDossierProgramme(racine);
  for (const QString& nom : {QStringLiteral("..\\x"), QStringLiteral("../x"), QStringLiteral("/tmp/x"),
                             QStringLiteral("C:x"), QStringLiteral("Absente")}) {
    cadre.SetRTFText("{\\rtf1 avant}");
    cadre.SetFichierRTF(nom);
    EXPECT_TRUE(cadre.FichierRTF().isEmpty()) << nom.toStdString();
    EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("avant")) << nom.toStdString();
  }
  cadre.SetFichierRTF(QStringLiteral("MFichePortPris"));
  EXPECT_EQ(cadre.FichierRTF(), QStringLiteral("MFichePortPris"));
  EXPECT_EQ(cadre.Editeur()->toPlainText(), QStringLiteral("Le port est pris."));
  core::TChangementDeLangue::DefinirDossierProgramme(avant);
  std::filesystem::remove_all(racine);
}

}  // namespace desktop::widgets::kx_skin_cadre_editeur_test
