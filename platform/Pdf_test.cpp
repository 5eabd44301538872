#include "platform/Pdf.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "platform/ContexteProcessus.h"
#include "platform/Imprimante.h"
#include "platform/PdfEssai_test.h"
#include "platform/Png.h"
#include "platform/Texte.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using essai::InfoPdf;
using essai::SortieCommande;
using Dossier = essai::TDossierEssai;

TImagePixels Page(const fs::path& P, int N, int APpp) {
  TImagePixels i;
  (void)DecoderPng(essai::PagePngPdf(P, N, APpp), i);
  return i;
}

bool Rouge(const TImagePixels& I, int X, int Y) {
  const uint32_t p = I.Pixels[static_cast<size_t>(Y) * I.Largeur + X];
  return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60;
}

// A landscape recording at 600 ppi (2 x 1 inch) with a red corner at its top left.
std::unique_ptr<TMetafile> Paysage() {
  auto m = std::make_unique<TMetafile>(1200, 600, 600);
  auto c = m->CreerCanvas();
  c->Brush.Color = clRed;
  c->FillRect({0, 0, 300, 150});
  c->Font.Height = -100;
  c->Brush.Style = TBrushStyle::bsClear;
  c->TextOut(400, 300, u"Coin rouge");
  return m;
}

TEST(Pdf, PagesTakeTheirOwnSizeAndTheRecordingsText) {
  Dossier d;
  const auto m = Paysage();
  TPDFQuorvel pdf;
  pdf.SetFileName(d.Chemin() / "a.pdf");
  pdf.SetAuteur(u"Auteur \u00E9");
  ASSERT_EQ(pdf.BeginDoc(), "");
  pdf.DrawMetafile(*m, 144, 72);
  pdf.DrawMetafile(*m, 72, 144, true);
  ASSERT_EQ(pdf.EndDoc(), "");
  const std::string info = InfoPdf(d.Chemin() / "a.pdf");
  EXPECT_NE(info.find("Pages: 2"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 1 size: 144 x 72 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 72 x 144 pts"), std::string::npos) << info;
  EXPECT_NE(SortieCommande("pdftotext -f 1 -l 1 '" + (d.Chemin() / "a.pdf").string() + "' -").find("Coin rouge"), std::string::npos);
  // Page 1 as drawn: the red corner at the top left; page 2 turned a
  // quarter: the recording's left edge runs along the sheet's bottom.
  const TImagePixels p1 = Page(d.Chemin() / "a.pdf", 1, 72), p2 = Page(d.Chemin() / "a.pdf", 2, 72);
  ASSERT_EQ(p1.Largeur, 144);
  ASSERT_EQ(p2.Largeur, 72);
  EXPECT_TRUE(Rouge(p1, 5, 5));
  EXPECT_FALSE(Rouge(p1, 5, 60));
  EXPECT_TRUE(Rouge(p2, 5, 139));
  EXPECT_FALSE(Rouge(p2, 5, 5));
}

TEST(Pdf, AStreamGetsTheBytesAndAFileThatCannotBeOpenedIsAReason) {
  const auto m = Paysage();
  std::string flux = "avant";
  TPDFQuorvel pdf;
  pdf.SetStreamSortie(&flux);
  EXPECT_TRUE(pdf.FileName().empty());
  ASSERT_EQ(pdf.BeginDoc(), "");
  TCanvas& c = pdf.NouvellePageCanvas(200, 100, 600);
  c.Brush.Color = clBlue;
  c.FillRect({0, 0, 600, 600});
  ASSERT_EQ(pdf.EndDoc(), "");
  EXPECT_EQ(flux.substr(0, 10), "avant%PDF-");

  Dossier d;
  TPDFQuorvel f;
  f.SetFileName(d.Chemin() / "absent" / "a.pdf");
  EXPECT_NE(f.BeginDoc(), "");
  EXPECT_FALSE(f.Ouvert());
  // Abandoned: the file begun is removed, never left half written.
  f.SetFileName(d.Chemin() / "b.pdf");
  ASSERT_EQ(f.BeginDoc(), "");
  f.DrawMetafile(*m, 144, 72);
  f.Abandonner();
  EXPECT_FALSE(fs::exists(d.Chemin() / "b.pdf"));
  EXPECT_NE(f.EndDoc(), "");
}

// The permissions qpdf reads, and the objects and streams of a file
// decrypted, in qpdf's readable layout, to set beside cairo's own file.
std::string Chiffrement(const fs::path& P) { return SortieCommande("qpdf --show-encryption " + essai::Cite(P)); }
std::string Flux(const fs::path& P, bool ADechiffrer) {
  const fs::path q = P.string() + ".qdf";
  (void)SortieCommande(std::string("qpdf ") + (ADechiffrer ? "--decrypt " : "") +
                       "--qdf --object-streams=disable --stream-data=preserve --deterministic-id " + essai::Cite(P) +
                       " " + essai::Cite(q));
  std::ifstream f(q, std::ios::binary);
  // Left out: the version and the extension level that AES-256 asks for,
  // the comments naming each object's number in the file read, and the
  // cross-reference table and trailer, which follow from those.
  std::string r, ligne;
  bool extensions = false;
  while (std::getline(f, ligne)) {
    if (ligne == "xref") break;
    if (ligne.rfind("%", 0) == 0) continue;
    if (ligne == "  /Extensions <<") extensions = true;
    if (!extensions) r += ligne + "\n";
    if (extensions && ligne == "  >>") extensions = false;
  }
  return r;
}

TEST(Pdf, EncryptionCarriesThePermissionsAndKeepsCairosStreams) {
  Dossier d;
  const auto m = Paysage();
  auto ecrire = [&](const char* ANom, bool AChiffrer, bool AImprimable) {
    TPDFQuorvel pdf;
    pdf.SetFileName(d.Chemin() / ANom);
    pdf.FChiffrer = AChiffrer;
    pdf.FPDFImprimable = AImprimable;
    EXPECT_EQ(pdf.BeginDoc(), "");
    pdf.DrawMetafile(*m, 144, 72);
    pdf.DrawMetafile(*m, 72, 144, true);
    EXPECT_EQ(pdf.EndDoc(), "");
  };
  ecrire("cairo.pdf", false, true);
  ecrire("imprimable.pdf", true, true);
  ecrire("lecture.pdf", true, false);
  EXPECT_NE(Chiffrement(d.Chemin() / "cairo.pdf").find("File is not encrypted"), std::string::npos);
  const std::string imprimable = Chiffrement(d.Chemin() / "imprimable.pdf");
  for (const char* ligne :
       {"R = 6", "extract for accessibility: allowed", "extract for any purpose: not allowed",
        "print low resolution: allowed", "print high resolution: allowed", "modify document assembly: allowed",
        "modify forms: allowed", "modify annotations: allowed", "modify other: not allowed"})
    EXPECT_NE(imprimable.find(ligne), std::string::npos) << ligne << "\n" << imprimable;
  const std::string lecture = Chiffrement(d.Chemin() / "lecture.pdf");
  EXPECT_NE(lecture.find("print low resolution: not allowed"), std::string::npos) << lecture;
  EXPECT_NE(lecture.find("print high resolution: not allowed"), std::string::npos) << lecture;
  // Readers open it without a password: the text and the pages are cairo's.
  EXPECT_NE(essai::TextePdf(d.Chemin() / "lecture.pdf").find("Coin rouge"), std::string::npos);
  EXPECT_EQ(InfoPdf(d.Chemin() / "lecture.pdf").find("Page 2 size: 72 x 144 pts") != std::string::npos, true);
  const std::string cairo = Flux(d.Chemin() / "cairo.pdf", false);
  ASSERT_NE(cairo, "");
  EXPECT_EQ(Flux(d.Chemin() / "imprimable.pdf", true), cairo);
}

TEST(Pdf, AnEncryptedStreamGetsTheWholeDocumentAtTheEnd) {
  std::string flux = "avant";
  TPDFQuorvel pdf;
  pdf.FChiffrer = true;
  pdf.SetStreamSortie(&flux);
  ASSERT_EQ(pdf.BeginDoc(), "");
  pdf.NouvellePageCanvas(200, 100, 600).FillRect({0, 0, 600, 600});
  // Nothing reaches the caller before the document is encrypted.
  EXPECT_EQ(flux, "avant");
  ASSERT_EQ(pdf.EndDoc(), "");
  EXPECT_EQ(flux.substr(0, 10), "avant%PDF-");
  EXPECT_NE(flux.find("/Encrypt"), std::string::npos);
}

// ---------------------------------------------------------------- Printer

class Imprimante : public ::testing::Test {
 protected:
  void SetUp() override { ConfigurationImprimante().RepertoireSpool = D.Chemin() / "spool"; }
  ContexteProcessusRestaure FContexte;
  Dossier D;
};

TEST_F(Imprimante, PaperSizesAtSixHundredDotsAndTheOrientation) {
  TImprimante& p = Printer();
  EXPECT_EQ(p.Printers(), std::vector<std::u16string>{u"Quorvel PDF"});
  const std::pair<int16_t, TSize> cas[] = {{9, {4961, 7016}}, {1, {5100, 6600}}, {11, {3496, 4961}}, {77, {4961, 7016}}};
  for (const auto& [code, taille] : cas) {
    p.DeviceMode().PaperSize = code;
    p.SetOrientation(TPrinterOrientation::poPortrait);
    EXPECT_EQ((TSize{p.PhysicalWidth(), p.PhysicalHeight()}), taille) << code;
    p.SetOrientation(TPrinterOrientation::poLandscape);
    EXPECT_EQ((TSize{p.PhysicalWidth(), p.PhysicalHeight()}), (TSize{taille.cy, taille.cx})) << code;
  }
  ConfigurationImprimante().FileAttente = u"une file au nom bien plus long que trente-deux";
  EXPECT_EQ(p.DeviceMode().Nom(), u"une file au nom bien plus long q");
}

TEST_F(Imprimante, TheSpoolFolderIsMadePrivateAndAStrangeOneRefused) {
  fs::create_directories(D.Chemin() / "spool");
  fs::permissions(D.Chemin() / "spool", fs::perms::all);
  std::string e;
  EXPECT_EQ(Printer().RepertoireSpool(e), D.Chemin() / "spool");
  struct stat st {};
  ::stat((D.Chemin() / "spool").c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A link in its place is not followed.
  fs::remove(D.Chemin() / "spool");
  fs::create_directory(D.Chemin() / "ailleurs");
  fs::create_directory_symlink(D.Chemin() / "ailleurs", D.Chemin() / "spool");
  EXPECT_TRUE(Printer().RepertoireSpool(e).empty());
  EXPECT_NE(e, "");
  EXPECT_NE(Printer().BeginDoc(u"Notes"), "");
  EXPECT_FALSE(Printer().Printing());
}

TEST_F(Imprimante, AJobIsAPdfHandedOverOnlyToAConfiguredQueue) {
  std::vector<std::vector<std::string>> appels;
  ConfigurationImprimante().Remise = [&](const std::vector<std::string>& A) {
    appels.push_back(A);
    return 0;
  };
  const auto m = Paysage();
  TImprimante& p = Printer();
  p.Title = u"Notes; rm -rf ~";
  ASSERT_EQ(p.BeginDoc(u"Notes"), "");
  p.DessinerPage(*m, TPrinterOrientation::poLandscape);  // across the portrait sheet
  p.DessinerPage(*m, TPrinterOrientation::poPortrait);
  EXPECT_EQ(p.NombrePagesTravail(), 2);
  TResultatTravail r = p.EndDoc();
  EXPECT_TRUE(r.Ecrit);
  EXPECT_FALSE(r.Remis);
  EXPECT_TRUE(appels.empty());
  EXPECT_EQ(r.Fichier, D.Chemin() / "spool" / "Notes.pdf");
  struct stat st {};
  ::stat(r.Fichier.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0077, 0u);
  const std::string info = InfoPdf(r.Fichier);
  EXPECT_NE(info.find("Page 1 size: 595.32 x 841.92 pts"), std::string::npos) << info;
  EXPECT_NE(info.find("Page 2 size: 595.32 x 841.92 pts"), std::string::npos) << info;

  ConfigurationImprimante().FileAttente = u"bureau";
  ASSERT_EQ(p.BeginDoc(u"Notes"), "");
  p.DessinerPage(*m, TPrinterOrientation::poPortrait);
  r = p.EndDoc();
  EXPECT_TRUE(r.Remis);
  ASSERT_EQ(appels.size(), 1u);
  // The title is one argument: no shell reads it.
  EXPECT_EQ(appels[0], (std::vector<std::string>{"lp", "-d", "bureau", "-t", "Notes; rm -rf ~", "-n", "1", "-o",
                                                 "collate=false", r.Fichier.string()}));

  // A failing hand-off keeps the file and says so; a queue read as an option is refused.
  ConfigurationImprimante().Remise = [](const std::vector<std::string>&) { return 1; };
  ASSERT_EQ(p.BeginDoc(u"Notes"), "");
  r = p.EndDoc();
  EXPECT_FALSE(r.Remis);
  EXPECT_EQ(r.Statut, 1);
  EXPECT_NE(r.Erreur, "");
  EXPECT_TRUE(fs::exists(r.Fichier));
  ConfigurationImprimante().FileAttente = u"-h";
  ASSERT_EQ(p.BeginDoc(u"Notes"), "");
  r = p.EndDoc();
  EXPECT_FALSE(r.Remis);
  EXPECT_TRUE(r.Ecrit);
}

TEST_F(Imprimante, AJobNameThatLeavesTheSpoolIsRefused) {
  for (const char16_t* nom : {u"..\\..\\etc", u"a/../../b", u"sous/dossier"}) {
    EXPECT_NE(Printer().BeginDoc(nom), "") << U8(nom);
    EXPECT_FALSE(Printer().Printing());
  }
}

}  // namespace
}  // namespace platform
