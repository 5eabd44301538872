#include "print/graphs/ImprimableGrapheHistogramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/FormatNombres.h"
#include "platform/Png.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/RapportEssai_test.h"
#include "print/graphs/EssaiGraphes_test.h"
#include "print/graphs/EssaiResultats_test.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs::imprimable_graphe_histogramme_test {

namespace as = business::assessment;
using as::TypeChoixNotation;
using essai::N;
using model::queries::essai::Ligne;
using platform::TGenreTrace;
using print::essai::TCibleRapportEssai;

const core::TDateTime kJourT1 = essai::Jour(2010, 10, 5);

// Three Sciences services (Maths, Physique, Chimie) and one Arts service of
// class 3A graded in the first trimester; Arts is shown at the level too.
class ImprimableGrapheHistogramme : public essai::TEssaiResultats {
 protected:
  void SetUp() override {
    essai::TEssaiResultats::SetUp();
    ContexteImpression().ImpressionSimulee = true;
    core::ReinitialiserFormatNombres();
    Ligne(Base->XiRelationNiveauMetaMatiere(), [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
      r.NumeroNiveau = Niveau3e;
      r.NumeroMetaMatiere = Arts;
      r.Ordre = 5;
      r.EstAffiche = true;
    });
    Cardinal k = 0;
    for (Cardinal m : {Maths, Physique, Matiere(u"Chimie", u"CHI", Sciences), Dessin}) {
      const Cardinal s = Service(m, ClasseA, 0, Prof);
      Notes(s, kJourT1, {{Eleves[0], N(8 + k)}, {Eleves[1], N(12, 50)}, {Eleves[2], N(14)}});
      ++k;
    }
  }
  TypeInfosImpression Cible(Cardinal AEleve, Cardinal AClasse) {
    TypeInfosImpression c;
    c.FNumeroEleve = AEleve;
    c.FNumeroClasse = AClasse;
    c.FNumeroPeriode = Std[0];
    c.FChoixNotation = TypeChoixNotation::NotationParDefaut;
    return c;
  }
  // The histogram of one target on the report, without the page frame's texts.
  TImprimableGrapheHistogramme& Histogramme(TRapport& ARapport, const TypeInfosImpression& ACible,
                                            TypeImpGrapheResultat AGenre, TypeImpGrapheGenreDonnees ADonnees) {
    TOptionsRapport& o = ARapport.Options();
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = false;
    auto source = std::make_unique<TSourceImprimableEleveClasse>();
    source->ListeInfosEleveClasse().Ajouter(ACible);
    ARapport.AjouterSourceImprimable(std::move(source));
    // The periods are read for the current student, as the image answer
    // makes him current.
    if (ACible.FNumeroEleve != 0) Base->XiEleve()->AccederParNumero(ACible.FNumeroEleve);
    auto& p = ARapport.Creer<TImprimableGrapheHistogramme>(nullptr);
    p.OptionsHisto().FEstGrapheComparaison = false;
    p.OptionsHisto().FGrapheImp = AGenre;
    p.OptionsHisto().FGenreDonneesImp = ADonnees;
    return p;
  }
  static std::vector<const TGrapheHistoMetaMatiere*> Graphes(TImprimableGrapheHistogramme& P) {
    std::vector<const TGrapheHistoMetaMatiere*> r;
    if (const auto* l = P.SourcesGraphes().ListeGraphes())
      for (const auto& g : *l) r.push_back(dynamic_cast<const TGrapheHistoMetaMatiere*>(g.get()));
    return r;
  }
  essai::TModuleFrancais FFrancais;
  TRapportJq Rapport;
};

TEST_F(ImprimableGrapheHistogramme, AStudentsEvolutionGivesOneGraphPerMetaSubjectWithPeriodColoursAndNoGradeBars) {
  TCibleRapportEssai cible(Rapport, {4961, 7016});
  Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = Histogramme(Rapport, Cible(Eleves[0], ClasseA), TypeImpGrapheResultat::impHistogrammeEvolution,
                        TypeImpGrapheGenreDonnees::grapheEleve);
  p.OptionsHisto().FAvecValeurBarre = p.OptionsHisto().FAvecLibelleBarre = true;
  Rapport.GenererPages();
  const auto graphes = Graphes(p);
  ASSERT_EQ(graphes.size(), 2u);
  std::set<String> metas;
  for (const auto* g : graphes) {
    ASSERT_NE(g, nullptr);
    metas.insert(g->FStrMeta);
    EXPECT_EQ(g->FStrNiveau, u"");
    for (const auto& s : *g->ListeSeries()) {
      const auto& barres = s->FTabClasses;
      ASSERT_EQ(barres.size(), 3u) << "one bar per trimester";
      // Graded in the first trimester only: the others are white, valued 0.
      EXPECT_GT(barres[0].frequence, 0);
      EXPECT_EQ(barres[0].couleur, CouleurPeriode(0));
      for (size_t j : {1u, 2u}) {
        EXPECT_EQ(barres[j].couleur, 0xFFFFFFu);
        EXPECT_EQ(barres[j].frequence, 0);
        EXPECT_EQ(barres[j].libelle, u"Pas de note");
      }
      EXPECT_EQ(dynamic_cast<const TSerieMatiere&>(*s).FCouleurMatiere, platform::clBtnFace);
    }
  }
  EXPECT_EQ(metas, (std::set<String>{u"Sciences", u"Arts"}));
  // The period colours are the palette's first three after the background.
  EXPECT_EQ(CouleurPeriode(0), TDessinImp::GetCouleurPalette(1));
  EXPECT_EQ(CouleurPeriode(2), TDessinImp::GetCouleurPalette(3));
  EXPECT_EQ(CouleurPeriode(3), CouleurPeriode(0));
  ASSERT_FALSE(cible.FTraces.empty());
  const auto textes = cible.FTraces.front().Textes();
  auto present = [&](const String& T) { return std::find(textes.begin(), textes.end(), T) != textes.end(); };
  EXPECT_TRUE(present(u"Sciences"));
  EXPECT_TRUE(present(u"8,0")) << "the value of the first Maths bar";
  // Labels are written upward; a missing average's label box is white.
  bool vertical = false;
  for (const auto& e : cible.FTraces.front().Elements)
    if (e.Genre == TGenreTrace::Texte && e.Texte == u"Pas de note") vertical = e.Police.Orientation == 900;
  EXPECT_TRUE(vertical);
}

TEST_F(ImprimableGrapheHistogramme, OnAnImageTargetWithDynamicWidthEveryGraphLiesSideBySideOnOnePage) {
  TCibleRapportEcran ecran(Rapport);
  ecran.OptionsImage().FRenduImage.FFormatDocument = TypeFormatDocument::impPersonnalise;
  ecran.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {400, 600};
  Rapport.SetCibleRapport(&ecran, TypeCibleRapport::impCiblePublication);
  auto& p = Histogramme(Rapport, Cible(Eleves[0], ClasseA), TypeImpGrapheResultat::impHistogrammeEvolution,
                        TypeImpGrapheGenreDonnees::grapheEleve);
  p.OptionsHisto().FLargeurDynamique = true;
  Rapport.GenererPages();
  ASSERT_EQ(p.SourcesGraphes().NombreGraphes(), 2);
  EXPECT_EQ(Rapport.NumeroDernierePage(), 1);
  // Each graph's last page.
  const auto& pages = p.SourcesGraphes().AssociationNumeroGraphePage();
  for (Integer g : {1, 2}) {
    ASSERT_TRUE(pages.CleEstPresente(g)) << g;
    EXPECT_EQ(pages.GetValeur(g), 1) << g;
  }
  EXPECT_EQ(p.NombreColonnesParPage(), 1000);
  // The width: the scale, the page margins and each graph's columns (three
  // Sciences services and one Arts service, three bars each) and 2 pixels.
  const auto& conv = ConvertisseurCourant();
  const Integer colonne = conv.MillimetresEnPixelsEcranX(8);
  const Integer attendue = conv.MillimetresEnPixelsEcranX(6) + conv.MillimetresEnPixelsEcranX(20) +
                           (9 * colonne + 2) + (3 * colonne + 2);
  EXPECT_EQ(ecran.OptionsImage().FRenduImage.FTailleDocumentPersonnalise.cx, attendue);
  std::string png;
  Rapport.AffecterPageDansStreamImage(1, png);
  Rapport.LibererPages();
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(png, image), "");
  EXPECT_NEAR(image.Largeur, attendue, 1);
  EXPECT_EQ(image.Hauteur, 600);
}

TEST_F(ImprimableGrapheHistogramme, ClassAveragesOnANarrowPageArePrintedInSeveralBlocksUntilEveryBarIsDrawn) {
  // Landscape at 600 ppi, less the 1 cm margins: 628 pixels hold the 0.6 cm
  // scale and two 8 mm columns.
  TCibleRapportEssai cible(Rapport, {7016, 1100});
  Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = Histogramme(Rapport, Cible(Eleves[0], ClasseA), TypeImpGrapheResultat::impHistogrammeMoyennes,
                        TypeImpGrapheGenreDonnees::grapheEleve);
  p.OptionsHisto().FAvecMoyClasseParMatiere = true;
  Rapport.GenererPages();
  EXPECT_EQ(p.NombreColonnesParPage(), 2);
  const auto graphes = Graphes(p);
  ASSERT_EQ(graphes.size(), 2u);
  const Integer sciences = graphes[0]->NombreClasses();
  ASSERT_GT(sciences, 2) << "the first graph needs more than one block";
  // One full-height block per page for the first graph, two bars a block.
  const Integer blocs = (sciences + 1) / 2;
  EXPECT_GE(Rapport.NumeroDernierePage(), blocs);
  // Each graph's last page.
  const auto& pages = p.SourcesGraphes().AssociationNumeroGraphePage();
  ASSERT_TRUE(pages.CleEstPresente(1) && pages.CleEstPresente(2));
  EXPECT_EQ(pages.GetValeur(1), blocs);
  EXPECT_GE(pages.GetValeur(2), blocs);
  for (const auto* g : graphes) EXPECT_TRUE(g->EstEpuise());
  EXPECT_TRUE(p.SourcesGraphes().EstEpuise());
  // The class average of each series is drawn as a red line.
  bool ligneRouge = false;
  for (const auto& t : cible.FTraces)
    for (const auto& e : t.Elements)
      if (e.Genre == TGenreTrace::Trait && e.Couleur == 0x0000FFu) ligneRouge = true;
  EXPECT_TRUE(ligneRouge);
}

TEST_F(ImprimableGrapheHistogramme, DeviationsTakeFifteenMillimetreColumnsAndASymmetricScale) {
  TCibleRapportEssai cible(Rapport, {4961, 7016});
  Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  auto& p = Histogramme(Rapport, Cible(0, ClasseA), TypeImpGrapheResultat::impHistogrammeEcart,
                        TypeImpGrapheGenreDonnees::grapheClasse);
  Rapport.GenererPages();
  EXPECT_EQ(p.TailleColonneMM(), 15);
  const auto graphes = Graphes(p);
  ASSERT_FALSE(graphes.empty());
  // The scale follows the largest deviation drawn.
  double plus = 0;
  for (const auto* g : graphes)
    for (const auto& s : *g->ListeSeries())
      for (const auto& b : s->FTabClasses) plus = std::max(plus, std::fabs(b.frequence));
  const TypeBareme attendu = BaremeEcart(static_cast<Integer>(plus));
  for (const auto* g : graphes) {
    EXPECT_EQ(g->Bareme().Max, attendu.Max);
    EXPECT_EQ(g->Bareme().Min, -attendu.Max);
  }
}

TEST_F(ImprimableGrapheHistogramme, APageNarrowerThanOneColumnRaisesTheNoRoomError) {
  TCibleRapportEssai cible(Rapport, {7016, 200});
  Rapport.SetCibleRapport(&cible, TypeCibleRapport::impCibleAucune);
  Histogramme(Rapport, Cible(0, ClasseA), TypeImpGrapheResultat::impHistogrammeMoyennes,
              TypeImpGrapheGenreDonnees::grapheClasse);
  EXPECT_THROW(Rapport.GenererPages(), EExceptionImpressionImpossibleEspace);
  EXPECT_EQ(Rapport.NumeroDernierePage(), 0);
}

}  // namespace print::graphs::imprimable_graphe_histogramme_test
