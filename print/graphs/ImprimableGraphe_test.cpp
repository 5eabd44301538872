#include "print/graphs/ImprimableGraphe.h"

#include <gtest/gtest.h>

#include "app/OptionsApplicationImpression.h"
#include "core/CouleursTLS.h"
#include "core/Progression.h"
#include "platform/ContexteProcessus.h"
#include "print/engine/RapportEssai_test.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs::imprimable_graphe_test {

using print::essai::TCibleRapportEssai;

constexpr TSize kA4{4961, 7016};  // 600 ppi

// Draws nothing but records which graph each block got, on which page.
class TImprimableEssai : public TImprimableGrapheRepartition {
 public:
  using TImprimableGrapheRepartition::TImprimableGrapheRepartition;
  void DessinerGraphe(TBlocImpression& ABloc) override {
    const auto* g = dynamic_cast<const TGrapheRepartition*>(SourcesGraphes().GetObjetGrapheCourant());
    Dessines.emplace_back(g ? g->FTitre : String(u"?"), FRapport->NumeroDernierePage());
    Blocs.push_back(ABloc.FRect);
  }
  std::vector<String> LignesEnTeteGraphe() override { return EnTete; }
  std::vector<std::pair<String, Integer>> Dessines;
  std::vector<TRect> Blocs;
  std::vector<String> EnTete;
};

std::unique_ptr<TSourcesGraphes> Sources(std::initializer_list<const char16_t*> ATitres) {
  auto liste = std::make_unique<TSourcesGraphes::TListeGraphes>();
  for (const char16_t* t : ATitres) {
    auto g = std::make_unique<TGrapheRepartition>();
    g->FTitre = t;
    liste->push_back(std::move(g));
  }
  auto s = std::make_unique<TSourcesGraphes>();
  s->SetGraphes(std::move(liste));
  return s;
}

bool ContientTexte(const platform::TTraceCanvas& T, const String& ATexte) {
  for (const auto& e : T.Elements)
    if (e.Genre == platform::TGenreTrace::Texte && e.Texte.find(ATexte) != String::npos) return true;
  return false;
}

size_t NombreTextes(const platform::TTraceCanvas& T) {
  size_t n = 0;
  for (const auto& e : T.Elements) n += e.Genre == platform::TGenreTrace::Texte;
  return n;
}

// The product's report on the test target, A4 at 600 ppi, without the
// page's header, footer and notice: the traces hold only what the
// printable writes.
struct TRapportEssai {
  TRapportEssai() {
    TOptionsRapport& o = Rapport.Options();
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = false;
    o.FAvecCopyright = false;
    Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleAucune);
  }
  TRapportJq Rapport;
  TCibleRapportEssai Cible{Rapport, kA4};
};

class ImprimableGraphe : public ::testing::Test {
 protected:
  void SetUp() override { ContexteImpression().ImpressionSimulee = true; }
  void TearDown() override { core::InstallerFabriqueProgression(nullptr); }
  platform::ContexteProcessusRestaure FContexte;
};

TEST_F(ImprimableGraphe, OneGraphPerPageEachRecordingItsPageAndAnEmptyTitleWritesNothing) {
  TRapportEssai e;
  TRapportJq& r = e.Rapport;
  const auto& cible = e.Cible;
  auto& p = r.Creer<TImprimableEssai>(Sources({u"Premier graphe", u"", u"Troisi\u00E8me graphe"}));
  ASSERT_EQ(p.OptionsGraphe().FNbGraphesMaxParPage, 1);
  ASSERT_TRUE(p.OptionsGraphe().FAvecTitre);
  r.GenererPages();
  ASSERT_EQ(r.NumeroDernierePage(), 3);
  const std::vector<std::pair<String, Integer>> attendus{
      {u"Premier graphe", 1}, {u"", 2}, {u"Troisi\u00E8me graphe", 3}};
  EXPECT_EQ(p.Dessines, attendus);
  for (Integer page = 1; page <= 3; ++page) {
    Integer graphe = 0;
    EXPECT_TRUE(p.SourcesGraphes().AssociationNumeroGraphePage().ValeurEstPresente(page, graphe));
    EXPECT_EQ(graphe, page);
  }
  ASSERT_EQ(cible.FTraces.size(), 3u);
  EXPECT_TRUE(ContientTexte(cible.FTraces[0], u"Premier graphe"));
  EXPECT_EQ(NombreTextes(cible.FTraces[1]), 0u);
  EXPECT_TRUE(ContientTexte(cible.FTraces[2], u"Troisi\u00E8me graphe"));
}

TEST_F(ImprimableGraphe, WithoutTitlesOrWithTwoGraphsAPageTheBlocksShareIt) {
  TRapportEssai e;
  TRapportJq& r = e.Rapport;
  const auto& cible = e.Cible;
  auto& p = r.Creer<TImprimableEssai>(Sources({u"A", u"B", u"C"}));
  p.OptionsGraphe().FAvecTitre = false;
  p.OptionsGraphe().FNbGraphesMaxParPage = 2;
  r.GenererPages();
  EXPECT_EQ(r.NumeroDernierePage(), 2);
  const std::vector<std::pair<String, Integer>> attendus{{u"A", 1}, {u"B", 1}, {u"C", 2}};
  EXPECT_EQ(p.Dessines, attendus);
  for (const auto& t : cible.FTraces) EXPECT_EQ(NombreTextes(t), 0u);
}

TEST_F(ImprimableGraphe, HeaderLinesAreWrittenInBoldAboveTheGraphsOfEachPage) {
  TRapportEssai e;
  auto& p = e.Rapport.Creer<TImprimableEssai>(Sources({u"A", u"B"}));
  p.OptionsGraphe().FAvecTitre = false;
  p.EnTete = {u"Classe 6A", u"Trimestre 1"};
  e.Rapport.GenererPages();
  ASSERT_EQ(e.Rapport.NumeroDernierePage(), 2);
  ASSERT_EQ(p.Blocs.size(), 2u);
  for (size_t page = 0; page < 2; ++page) {
    Integer basEnTete = 0;
    for (const String& ligne : p.EnTete) {
      const platform::TElementTrace* texte = nullptr;
      for (const auto& el : e.Cible.FTraces[page].Elements)
        if (el.Genre == platform::TGenreTrace::Texte && el.Texte == ligne) texte = &el;
      ASSERT_NE(texte, nullptr) << page;
      EXPECT_EQ(texte->Police.Style, platform::fsBold);
      EXPECT_GT(texte->Rect.Top, basEnTete);  // one under the other
      basEnTete = texte->Rect.Bottom;
    }
    EXPECT_GE(p.Blocs[page].Top, basEnTete);
  }
}

TEST_F(ImprimableGraphe, TheReportShowsItsProgressOverTheGraphsAndTakesItsDefaults) {
  core::TKxMerePatienceSansEcran* fenetre = nullptr;
  core::InstallerFabriqueProgression([&](const String& ATitre, const core::TKxPatienceOptions& AOptions) {
    auto f = core::CreerRef<core::TKxMerePatienceSansEcran>(ATitre, AOptions);
    fenetre = f.Get();
    return core::TRef<core::IProgression>(f.Get());
  });
  app::OptionsApplicationImpression().TraceCadre = true;
  TRapportEssai e;
  app::ReinitialiserOptionsApplicationImpression();
  TRapportJq& r = e.Rapport;
  EXPECT_FALSE(r.Options().FAvecPied);
  EXPECT_TRUE(r.Options().FPied.empty());
  EXPECT_EQ(r.Options().FOrientation, 0);
  EXPECT_TRUE(r.Options().FDebugTrace);
  EXPECT_EQ(r.Options().FEnteteGauche, u"");  // no base
  r.Options().FDebugTrace = false;
  r.Creer<TImprimableEssai>(Sources({u"A", u"B"}));
  const uint8_t chiffre = 1u << static_cast<int>(core::TKxPatienceOption::KxPOChiffreProgression);
  r.LancerProgression(chiffre);
  ASSERT_NE(fenetre, nullptr);
  EXPECT_TRUE(fenetre->Visible());
  EXPECT_TRUE(fenetre->GetOptions().Contient(core::TKxPatienceOption::KxPOChiffreProgression));
  EXPECT_FALSE(fenetre->GetOptions().Contient(core::TKxPatienceOption::KxPOInfinie));
  r.GenererPages();
  EXPECT_EQ(fenetre->ValeurMax(), 2u);
  EXPECT_EQ(fenetre->Valeur(), 2u);
  core::TRef<core::IProgression> garde(fenetre);
  r.ArreterProgression();
  EXPECT_FALSE(fenetre->Visible());
  EXPECT_EQ(r.Progression(), nullptr);
}

TEST_F(ImprimableGraphe, FontsArePropagatedFromTheMainFont) {
  TRapportJq r;
  auto& p = r.Creer<TImprimableEssai>(Sources({}));
  p.Options().FPolice = TPoliceImpression(10, 4, u"Verdana");
  p.PropagerPolice();
  EXPECT_EQ(p.Options().FRenduTitre.FPolice.FNom, u"Verdana");
  EXPECT_EQ(p.Options().FRenduTitre.FPolice.FTailleSouhaitee, 13);
  for (const TPoliceImpression* f : {&p.Options().FPoliceCommentaire, &r.Options().FPoliceEntete, &r.Options().FPolicePied}) {
    EXPECT_EQ(f->FNom, u"Verdana");
    EXPECT_EQ(f->FTailleSouhaitee, 10);
  }
}

// The colours of each row of the gradient, 0x00BBGGRR, read back from the image.
std::vector<TColor> Lignes(TColor A, TColor B, Integer AHauteur) {
  platform::TImageCanvas image(4, AHauteur);
  image.Brush.Color = 0x123456;
  RemplirDegradeLuminance(image, {0, 0, 4, AHauteur}, A, B);
  EXPECT_EQ(image.Brush.Color, 0x123456u);  // the brush is put back
  std::vector<TColor> r;
  const std::vector<uint8_t> rgb = image.PixelsRGB();
  for (Integer y = 0; y < AHauteur; ++y) {
    const uint8_t* p = &rgb[static_cast<size_t>(y) * 4 * 3 + 3];  // column 1
    r.push_back(p[0] | (p[1] << 8) | (p[2] << 16));
  }
  return r;
}

TEST(DegradeLuminance, TwoColoursOfTheSameLuminanceFillOneBandInTheFirstColour) {
  const TColor a = core::TLSVersCouleur(20, 100, 200), b = core::TLSVersCouleur(150, 100, 60);
  ASSERT_EQ(core::CouleurVersTLS(a).Luminance, core::CouleurVersTLS(b).Luminance);
  const core::TypeTLS ta = core::CouleurVersTLS(a);
  EXPECT_EQ(Lignes(a, b, 10), std::vector<TColor>(10, core::TLSVersCouleur(ta)));
}

TEST(DegradeLuminance, BandsStepOneLuminanceUnitFromTheFirstColourTowardsTheSecond) {
  // Lightening takes A's hue and saturation, darkening B's.
  const struct {
    TColor A, B;
    Integer Hauteur;
    Integer Ecart;  // B's luminance less A's
    bool TeinteDeA;
    std::vector<Integer> Luminances;  // per row, as differences from A's
  } cas[] = {
      {core::TLSVersCouleur(20, 100, 200), core::TLSVersCouleur(150, 104, 60), 10, 4, true,
       {0, 0, 1, 1, 2, 2, 3, 3, 4, 4}},
      {core::TLSVersCouleur(20, 104, 200), core::TLSVersCouleur(150, 100, 60), 10, -4, false,
       {0, 0, -1, -1, -2, -2, -3, -3, -4, -4}},
      // More steps than rows: one row per band, two units a row.
      {core::TLSVersCouleur(20, 100, 200), core::TLSVersCouleur(150, 108, 60), 4, 8, true, {0, 2, 4, 6}},
  };
  for (const auto& c : cas) {
    const core::TypeTLS a = core::CouleurVersTLS(c.A), b = core::CouleurVersTLS(c.B);
    ASSERT_EQ(b.Luminance - a.Luminance, c.Ecart);
    const core::TypeTLS& teinte = c.TeinteDeA ? a : b;
    std::vector<TColor> attendu;
    for (Integer d : c.Luminances) attendu.push_back(core::TLSVersCouleur(teinte.Teinte, a.Luminance + d, teinte.Saturation));
    EXPECT_EQ(Lignes(c.A, c.B, c.Hauteur), attendu) << std::hex << c.A << " " << c.B;
  }
}

TEST(DegradeLuminance, NothingIsDrawnForAnEmptyHeightOrEqualColours) {
  const TColor a = core::TLSVersCouleur(20, 100, 200);
  for (const auto& [b, hauteur] : {std::pair{a, Integer{6}}, std::pair{core::TLSVersCouleur(20, 140, 200), Integer{0}}}) {
    platform::TImageCanvas image(4, 6);
    RemplirDegradeLuminance(image, {0, 0, 4, hauteur}, a, b);
    EXPECT_EQ(image.Pixel(1, 0), 0xFFFFFFu);
  }
}

}  // namespace print::graphs::imprimable_graphe_test
