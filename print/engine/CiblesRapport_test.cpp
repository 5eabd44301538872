#include "print/engine/CiblesRapport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "core/DialoguesFichiers.h"
#include "model/params/Proprietes.h"
#include "platform/Png.h"
#include "print/engine/CiblesEssai_test.h"

namespace print {
namespace {

using essai::ImprimablePages;
using essai::PagesPdf;
using essai::TDossierEssai;
using essai::TMessagesEnregistres;
using essai::TRemisesEnregistrees;
namespace fs = std::filesystem;

class Cibles : public ::testing::Test {
 protected:
  void SetUp() override {
    ContexteImpression().ImpressionSimulee = true;
    platform::ConfigurationImprimante().RepertoireSpool = FSpool.Chemin() / "spool";
  }
  void TearDown() override { core::ReinitialiserRoutinesMessages(); }

  std::vector<fs::path> FichiersSpool() const {
    std::vector<fs::path> r;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(FSpool.Chemin() / "spool", ec)) r.push_back(e.path());
    std::sort(r.begin(), r.end());
    return r;
  }

  platform::ContexteProcessusRestaure FContexte;
  TDossierEssai FSpool;
};

// ------------------------------------------------------------------ Screen

TEST_F(Cibles, ScreenPagesFollowTheRenderingAtTheSimulatedResolution) {
  struct Cas {
    TypeFormatDocument format;
    Integer orientation;
    TSize attendu;
  };
  // A4 is 794 x 1123 screen pixels at 96 ppi, times 600/96 rounded; a
  // custom size (1024 x 768 screen pixels) is never exchanged.
  const Cas cas[] = {
      {TypeFormatDocument::impA4, 0, {4963, 7019}},
      {TypeFormatDocument::impA4, 1, {7019, 4963}},
      {TypeFormatDocument::impPersonnalise, 0, {6400, 4800}},
      {TypeFormatDocument::impPersonnalise, 1, {6400, 4800}},
  };
  for (const Cas& c : cas) {
    TRapport r;
    r.Options().FOrientation = c.orientation;
    TCibleRapportEcran cible(r);
    EXPECT_FALSE(cible.PrinterDisponible());
    cible.OptionsImage().FRenduImage.FFormatDocument = c.format;
    TSize t;
    cible.TaillePagePixels(t);
    EXPECT_EQ(t, c.attendu) << static_cast<int>(c.format) << " " << c.orientation;
    cible.TaillePapierPixels(t);
    EXPECT_EQ(r.FTaillePage, c.attendu);
  }
}

// ----------------------------------------------------------------- Printer

TEST_F(Cibles, AStoredPaperTheListLacksFallsBackToA4ElseToTheFirstByName) {
  struct Cas {
    std::vector<TPapier> liste;
    core::Word code, attendu;
  };
  const Cas cas[] = {
      {{{u"A4", 9}, {u"Letter", 1}}, 99, 9},
      {{{u"Legal", 5}, {u"Letter", 1}}, 99, 5},
      {{{u"A4", 9}, {u"Letter", 1}}, 1, 1},
  };
  for (const Cas& c : cas) {
    TRapport r;
    TCibleRapportImprimante cible(r);
    cible.OptionsImprimante().FFormatPapierDisponible = c.liste;
    cible.OptionsImprimante().FFormatPapier = c.code;
    cible.ControlerConfigurationCible();
    EXPECT_EQ(cible.OptionsImprimante().FFormatPapier, c.attendu) << c.code;
  }
  // The printer's own list is sorted by name and holds A4.
  TRapport r;
  TCibleRapportImprimante cible(r);
  cible.ListerPapiersDisponibles();
  const auto& l = cible.OptionsImprimante().FFormatPapierDisponible;
  ASSERT_FALSE(l.empty());
  EXPECT_TRUE(std::is_sorted(l.begin(), l.end(), [](const TPapier& a, const TPapier& b) { return a.Nom < b.Nom; }));
  cible.OptionsImprimante().FFormatPapier = 1234;
  cible.ControlerConfigurationCible();
  EXPECT_EQ(cible.OptionsImprimante().FFormatPapier, 9);
}

// Mean absolute difference of two RGB images of one size, per channel.
double EcartMoyen(const platform::TImagePixels& A, const platform::TImagePixels& B) {
  double s = 0;
  for (size_t i = 0; i < A.Pixels.size(); ++i)
    for (int k = 0; k < 24; k += 8)
      s += std::abs(static_cast<int>((A.Pixels[i] >> k) & 0xFF) - static_cast<int>((B.Pixels[i] >> k) & 0xFF));
  return s / (A.Pixels.size() * 3.0);
}

TEST_F(Cibles, PrintingARangeSpoolsOnePdfOfThoseTheScreenPagesLookLike) {
  TRemisesEnregistrees remises;
  TRapport r;
  r.Options().FNomDuJob = u"Relev\u00E9 3e";
  TCibleRapportImprimante cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  cible.OptionsImprimante().FFormatPapier = 9;
  ImprimablePages(r, 5);
  r.GenererPages();
  ASSERT_EQ(r.NumeroDernierePage(), 5);
  r.SetRangePage(1, 3);
  TMessagesEnregistres messages;
  EXPECT_TRUE(r.Lancer());
  EXPECT_TRUE(remises.Appels.empty());  // no queue configured
  // The user is told where the document went.
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].first, u"Impression");
  EXPECT_EQ(messages.Messages[0].second,
            TexteSansImprimante(platform::DepuisChemin(FSpool.Chemin() / "spool" / "Releve_3e.pdf")));
  EXPECT_EQ(r.NumeroDernierePage(), 0);  // pages freed
  const auto fichiers = FichiersSpool();
  ASSERT_EQ(fichiers.size(), 1u);
  EXPECT_EQ(fichiers[0].filename(), "Releve_3e.pdf");
  EXPECT_EQ(PagesPdf(fichiers[0]), 3);
  EXPECT_EQ(fs::status(fichiers[0].parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  // The same report on the screen target, A4, as a PNG in screen pixels.
  TRapport e;
  TCibleRapportEcran ecran(e);
  ecran.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impA4;
  e.SetCibleRapport(&ecran, TypeCibleRapport::impCibleAucune);
  ImprimablePages(e, 5);
  e.GenererPages();
  std::string png;
  e.AffecterPageDansStreamImage(1, png);
  e.LibererPages();
  platform::TImagePixels attendu, obtenu;
  ASSERT_EQ(platform::DecoderPng(png, attendu), "");
  ASSERT_EQ(platform::DecoderPng(essai::PagePngPdf(fichiers[0], 1, 96), obtenu), "");
  ASSERT_EQ(obtenu.Largeur, attendu.Largeur);
  ASSERT_EQ(obtenu.Hauteur, attendu.Hauteur);
  // The printer's A4 is 3 device pixels smaller than the screen's: edges may move by one pixel.
  EXPECT_LT(EcartMoyen(obtenu, attendu), 4.0);
}

TEST_F(Cibles, AConfiguredQueueGetsTheFileAndAFailingOneKeepsIt) {
  platform::ConfigurationImprimante().FileAttente = u"bureau";
  for (const int statut : {0, 3}) {
    TRemisesEnregistrees remises(statut);
    TRapport r;
    r.Options().FNomDuJob = u"Notes";
    TCibleRapportImprimante cible(r);
    r.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    cible.OptionsImprimante().FNbCopies = 2;
    cible.OptionsImprimante().FCopiesTriees = true;
    ImprimablePages(r, 2);
    EXPECT_EQ(r.Lancer(), statut == 0);
    ASSERT_EQ(remises.Appels.size(), 1u);
    const fs::path f = FSpool.Chemin() / "spool" / "Notes.pdf";
    EXPECT_EQ(remises.Appels[0], (std::vector<std::string>{"lp", "-d", "bureau", "-t", "Notes", "-n", "2", "-o",
                                                           "collate=true", f.string()}));
    EXPECT_EQ(PagesPdf(f), 2);  // kept in both cases
  }
}

TEST_F(Cibles, OneDocumentPerResourcePrintsOneJobEach) {
  platform::ConfigurationImprimante().FileAttente = u"bureau";
  struct Cas {
    String job;
    std::vector<std::string> titres;
  };
  const Cas cas[] = {
      {u"Notes", {"Notes_Dupont_Jean", "Notes_Martin_Lea"}},
      {u"  ", {"Dupont_Jean", "Martin_Lea"}},
  };
  for (const Cas& c : cas) {
    TRemisesEnregistrees remises;
    TRapport r;
    r.Options().FNomDuJob = c.job;
    TCibleRapportImprimante cible(r);
    r.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
    cible.OptionsImprimante().FUnDocumentParRessource = true;
    ImprimablePages(r, 3, {u"Dupont Jean", u"Dupont Jean", u"Martin L\u00E9a"});
    EXPECT_TRUE(r.Lancer());
    EXPECT_EQ(remises.Titres(), c.titres);
    ASSERT_EQ(remises.Appels.size(), 2u);
    EXPECT_EQ(PagesPdf(remises.Appels[0].back()), 2);
    EXPECT_EQ(PagesPdf(remises.Appels[1].back()), 1);
  }
}

TEST_F(Cibles, ARefusedPageCountAlertInterruptsAndHandsNothingOver) {
  platform::ConfigurationImprimante().FileAttente = u"bureau";
  TRemisesEnregistrees remises;
  TMessagesEnregistres messages(core::mrNo);
  TRapport r;
  TCibleRapportImprimante cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCibleImprimante);
  cible.OptionsImprimante().FDeclencherAlerteCible = true;
  cible.OptionsImprimante().FLimiteAlerteCible = 2;
  ImprimablePages(r, 3);
  try {
    r.Lancer();
    FAIL() << "no interruption";
  } catch (const EExceptionImpressionInterruption& e) {
    EXPECT_EQ(e.Message(), u"Interruption impression utilisateur");
  }
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].first, u"Attention !");
  EXPECT_EQ(messages.Messages[0].second,
            u"Vous avez lanc\u00E9 une impression de 3 pages. Confirmez-vous cette impression ?");
  EXPECT_TRUE(remises.Appels.empty());
  EXPECT_TRUE(FichiersSpool().empty());
  EXPECT_EQ(r.NumeroDernierePage(), 0);
}

TEST_F(Cibles, RestoringPutsTheSavedModeBackOnlyOnTheSamePrinterAndForgetsIt) {
  for (const bool memeImprimante : {true, false}) {
    platform::ConfigurationImprimante().FileAttente.clear();
    platform::TImprimante& p = platform::Printer();
    p.DeviceMode().Copies = 1;
    p.SetOrientation(platform::TPrinterOrientation::poPortrait);
    TRapport r;
    r.Options().FOrientation = 1;
    TCibleRapportImprimante cible(r);
    cible.OptionsImprimante().FNbCopies = 4;
    cible.ConfigurerCible();
    EXPECT_EQ(p.DeviceMode().Copies, 4);
    EXPECT_EQ(p.Orientation(), platform::TPrinterOrientation::poLandscape);
    EXPECT_EQ(cible.SauvegardeDeviceMode().Nom(), u"Quorvel PDF");
    if (!memeImprimante) platform::ConfigurationImprimante().FileAttente = u"autre";
    cible.RestaurerConfigurationCible();
    EXPECT_EQ(p.DeviceMode().Copies, memeImprimante ? 1 : 4);
    EXPECT_EQ(p.Orientation(), memeImprimante ? platform::TPrinterOrientation::poPortrait
                                              : platform::TPrinterOrientation::poLandscape);
    EXPECT_EQ(cible.SauvegardeDeviceMode().Nom(), u"");
  }
}

// --------------------------------------------------------------------- PDF

class CiblePDF : public Cibles {
 protected:
  void SetUp() override {
    Cibles::SetUp();
    FDialogues = std::make_shared<core::TDialoguesFichiersScriptes>();
    core::InstallerDialoguesFichiers(FDialogues);
  }
  // A dialog answer choosing that file.
  void Choisir(const fs::path& AFichier) {
    core::TReponseFichier rep;
    rep.Confirme = true;
    rep.NomFichier = platform::DepuisChemin(AFichier);
    FDialogues->Reponses.push_back(rep);
  }
  std::shared_ptr<core::TDialoguesFichiersScriptes> FDialogues;
  TDossierEssai F;
};

TEST_F(CiblePDF, TheChosenFileHoldsThePrintablesTexts) {
  Choisir(F.Chemin() / "Releve.pdf");
  TRapport r;
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  ImprimablePages(r, 2);
  EXPECT_TRUE(r.Lancer());
  const fs::path f = F.Chemin() / "Releve.pdf";
  EXPECT_EQ(PagesPdf(f), 2);
  const std::string texte = essai::TextePdf(f);
  EXPECT_NE(texte.find("Bloc 1"), std::string::npos) << texte;
  EXPECT_NE(texte.find("Bloc 2"), std::string::npos);
  EXPECT_EQ(cible.OptionsPDF().FRepertoire, F.Texte());
  ASSERT_EQ(FDialogues->Questions.size(), 1u);
  EXPECT_TRUE(FDialogues->Questions[0].Options & core::ofOverwritePrompt);
  const std::string info = essai::SortieCommande("pdfinfo " + essai::Cite(f));
  for (const char* cle : {"Author:", "Creator:"}) {
    const size_t i = info.find(cle);
    ASSERT_NE(i, std::string::npos) << info;
    EXPECT_EQ(info.substr(info.find_first_not_of(' ', i + std::strlen(cle)), 8), "Velmare\n") << cle;
  }
}

TEST_F(CiblePDF, TheFileCarriesThePermissionsAndPrintingFollowsTheTarget) {
  for (const bool imprimable : {true, false}) {
    const fs::path f = F.Chemin() / (imprimable ? "Imprimable.pdf" : "Lecture.pdf");
    Choisir(f);
    TRapport r;
    TCibleRapportPDF cible(r);
    cible.FPDFImprimable = imprimable;
    r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
    ImprimablePages(r, 2);
    EXPECT_TRUE(r.Lancer());
    const std::string droits = essai::SortieCommande("qpdf --show-encryption " + essai::Cite(f));
    const std::string impression = imprimable ? "allowed" : "not allowed";
    for (const std::string& ligne :
         {"print high resolution: " + impression, "print low resolution: " + impression,
          std::string("extract for any purpose: not allowed"), std::string("modify other: not allowed"),
          std::string("modify forms: allowed"), std::string("modify document assembly: allowed"),
          std::string("extract for accessibility: allowed")})
      EXPECT_NE(droits.find(ligne), std::string::npos) << ligne << "\n" << droits;
    EXPECT_NE(essai::TextePdf(f).find("Bloc 2"), std::string::npos);
  }
}

TEST_F(CiblePDF, OneDocumentPerResourceWritesOneFileEach) {
  Choisir(F.Chemin() / "Releve.pdf");
  TRapport r;
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  cible.OptionsPDF().FUnDocumentParRessource = true;
  ImprimablePages(r, 3, {u"Dupont Jean", u"Martin Lea", u"Martin Lea"});
  EXPECT_TRUE(r.Lancer());
  // The file part is made a valid file name as a whole: its blank too.
  EXPECT_EQ(PagesPdf(F.Chemin() / "Releve_Dupont_Jean.pdf"), 1);
  EXPECT_EQ(PagesPdf(F.Chemin() / "Releve_Martin_Lea.pdf"), 2);
  EXPECT_FALSE(FDialogues->Questions[0].Options & core::ofOverwritePrompt);
}

TEST_F(CiblePDF, ACancelledDialogWritesNothing) {
  TRapport r;
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  cible.OptionsPDF().FRepertoire = F.Texte();
  ImprimablePages(r, 1);
  EXPECT_FALSE(r.Lancer());
  EXPECT_EQ(FDialogues->Questions.size(), 1u);
  EXPECT_TRUE(fs::is_empty(F.Chemin()));
}

TEST_F(CiblePDF, AFileThatCannotBeWrittenIsToldAndTheOthersAreStillWritten) {
  Choisir(F.Chemin() / "Releve.pdf");
  fs::create_directory(F.Chemin() / "Releve_Dupont_Jean.pdf");  // in the way
  TMessagesEnregistres messages;
  TRapport r;
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  cible.OptionsPDF().FUnDocumentParRessource = true;
  ImprimablePages(r, 2, {u"Dupont Jean", u"Martin Lea"});
  EXPECT_TRUE(r.Lancer());
  ASSERT_EQ(messages.Messages.size(), 1u);
  EXPECT_EQ(messages.Messages[0].first, u"Cr\u00E9ation de \"Releve_Dupont_Jean.pdf\" impossible!");
  EXPECT_EQ(messages.Messages[0].second, u"V\u00E9rifiez qu'il n'est pas d\u00E9j\u00E0 ouvert par un autre programme.");
  EXPECT_TRUE(fs::is_directory(F.Chemin() / "Releve_Dupont_Jean.pdf"));
  EXPECT_EQ(PagesPdf(F.Chemin() / "Releve_Martin_Lea.pdf"), 1);
}

TEST_F(CiblePDF, WithoutConfirmationTheJobNameIsMadeValidUnderTheFolder) {
  TRapport r;
  r.Options().FNomDuJob = u"../Bulletins: 3e/A";
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  cible.OptionsPDF().FConfirmationRepertoire = false;
  cible.OptionsPDF().FRepertoire = F.Texte();
  ImprimablePages(r, 1);
  EXPECT_TRUE(r.Lancer());
  EXPECT_TRUE(FDialogues->Questions.empty());
  EXPECT_EQ(PagesPdf(F.Chemin() / "..Bulletins_3eA.pdf"), 1);
}

TEST_F(CiblePDF, ADocumentGoesToAStreamInMemory) {
  TRapport r;
  TCibleRapportPDF cible(r);
  r.SetCibleRapport(&cible, TypeCibleRapport::impCiblePDF);
  ImprimablePages(r, 2);
  r.GenererPages();
  cible.InitPDF(false);
  std::string flux;
  EXPECT_TRUE(cible.GenererUnDocumentPDF(cible.ListeDocuments().DocumentUnique(), &flux));
  EXPECT_EQ(flux.substr(0, 5), "%PDF-");
  EXPECT_TRUE(fs::is_empty(F.Chemin()));
  r.LibererPages();
}

// ------------------------------------------------------------ Targets list

TEST_F(Cibles, TheListsOptionsReadBackEqualUnderTheirKeys) {
  TRapport r;
  TListeCibleRapport liste;
  auto imprimante = std::make_unique<TCibleRapportImprimante>(r);
  imprimante->OptionsImprimante().FNoirEtBlanc = true;
  imprimante->OptionsImprimante().FCopiesTriees = true;
  imprimante->OptionsImprimante().FFormatPapier = 11;
  auto pdf = std::make_unique<TCibleRapportPDF>(r);
  pdf->OptionsPDF().FOuvertureDossier = true;
  pdf->OptionsPDF().FUnDocumentParRessource = true;
  liste.AjouterCible(std::move(imprimante), TypeCibleRapport::impCibleImprimante);
  liste.AjouterCible(std::move(pdf), TypeCibleRapport::impCiblePDF);
  liste.AjouterCible(std::make_unique<TCibleRapportEcran>(r), TypeCibleRapport::impCibleAucune);
  EXPECT_EQ(liste.Cible(TypeCibleRapport::impCibleAucune), nullptr);
  TProprietes arbre;
  liste.EcrireOptions(arbre);
  EXPECT_TRUE(arbre.ProprieteExiste(u"OptionsCibleImprimante"));
  EXPECT_TRUE(arbre.ProprieteExiste(u"OptionsCiblePDF"));
  EXPECT_FALSE(arbre.ProprieteExiste(u"OptionsCibleMailImprimante"));

  TListeCibleRapport relue;
  relue.AjouterCible(std::make_unique<TCibleRapportImprimante>(r), TypeCibleRapport::impCibleImprimante);
  relue.AjouterCible(std::make_unique<TCibleRapportPDF>(r), TypeCibleRapport::impCiblePDF);
  relue.LireOptions(arbre);
  auto& i = static_cast<TCibleRapportImprimante&>(*relue.Cible(TypeCibleRapport::impCibleImprimante));
  EXPECT_TRUE(i.OptionsImprimante().FNoirEtBlanc);
  EXPECT_TRUE(i.OptionsImprimante().FCopiesTriees);
  EXPECT_EQ(i.OptionsImprimante().FFormatPapier, 11);
  auto& p = static_cast<TCibleRapportPDF&>(*relue.Cible(TypeCibleRapport::impCiblePDF));
  EXPECT_TRUE(p.OptionsPDF().FOuvertureDossier);
  EXPECT_TRUE(p.OptionsPDF().FUnDocumentParRessource);
  relue.Vider();
  EXPECT_EQ(relue.Cible(TypeCibleRapport::impCiblePDF), nullptr);
}

}  // namespace
}  // namespace print
