// A demo student's radar of the first trimester through the PDF target
// (its text read back by pdftotext, its page by pdftoppm against a small
// reference image) and through the screen target (decoded pixels).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqPeriodeNotation.h"
#include "business/people/VlqRelationClasseEleve.h"
#include "core/DictionnaireExtensions.h"
#include "core/EssaiModuleFrancais_test.h"
#include "core/Langue.h"
#include "core/Traduction.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "platform/ContexteProcessus.h"
#include "platform/PdfEssai_test.h"
#include "platform/Png.h"
#include "platform/Texte.h"
#include "print/engine/CiblesRapport.h"
#include "print/engine/ConvertisseurUnitesImp.h"
#include "print/graphs/EssaiPdf_test.h"
#include "print/graphs/ImprimableGrapheAraignee.h"
#include "print/graphs/RapportJq.h"
#include "print/graphs/ResultatsImpression.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::radar_eleve_demo_test {

using core::Cardinal;
using core::String;
namespace pg = print::graphs;
namespace as = business::assessment;

// The reference page, regenerated with QUORVEL_REGENERER_RADAR=1.
constexpr const char* kReference = "/print/graphs/fixtures/RadarEleveDemo.png";
constexpr int kResolutionReference = 20;

std::string Source() {
  const char* s = std::getenv("QUORVEL_SOURCE");
  return s ? s : "";
}

class RadarEleveDemo : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    demobase::TOptionsDemo o;
    o.Graine = 5;
    o.NombreEleves = 60;
    o.Date = demobase::DateDepuisTexte("2027-01-15");
    o.SecretsDeTest = true;
    Demo = demobase::GenererBaseDemo(o).release();
    // The demo school shows no meta-subject at any level (it has no such
    // rows), and a radar shows only shown meta-subjects: each level shows
    // them all here, in their order.
    auto& x = Demo->Xi();
    for (Cardinal niveau : x.XiNiveau()->NumerosArticles()) {
      Cardinal ordre = 0;
      for (Cardinal meta : x.XiMetaMatiere()->NumerosArticles())
        if (x.XiRelationNiveauMetaMatiere()->NumeroArticleDeMetaMatiereEtNiveau(meta, niveau) == 0)
          model::queries::essai::Ligne(x.XiRelationNiveauMetaMatiere(),
                                       [&](model::assessment::TypeRelationNiveauMetaMatiere& r) {
                                         r.NumeroNiveau = niveau;
                                         r.NumeroMetaMatiere = meta;
                                         r.Ordre = ++ordre;
                                         r.EstAffiche = true;
                                       });
    }
  }
  static void TearDownTestSuite() {
    delete Demo;
    Demo = nullptr;
  }
  void SetUp() override {
    ASSERT_FALSE(Source().empty()) << "QUORVEL_SOURCE is not set";
    Textes = std::make_unique<core::essai::TModuleFrancais>();
    ASSERT_TRUE(Textes->Charge);
    auto& x = Demo->Xi();
    model::queries::TContexteBaseCourante::Recenser(x);
    business::people::AffecterRangBaseCourante(x.RangBase());
    T1 = x.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
    auto& e = as::TContextePeriodeNotation::Courant();
    e.ChoixNotationCourant = as::TypeChoixNotation::NotationParDefaut;
    e.NumeroPeriodeNotationCourante = T1;
    e.PeriodeNotationCalculCourante = business::people::PeriodeCalculDePeriodeNotation(T1);
    // The first student of the base in a class over the trimester.
    for (Cardinal n : x.XiEleve()->NumerosArticles()) {
      Classe = business::people::ClasseDeLEleveEntreLesDates(n, e.PeriodeNotationCalculCourante.DateDebutNotation,
                                                             e.PeriodeNotationCalculCourante.DateFinNotation);
      if (Classe != 0) {
        Eleve = n;
        break;
      }
    }
    ASSERT_NE(Eleve, 0u);
    pg::ReinitialiserContexteResultatsImpression();
  }
  void TearDown() override {
    pg::ReinitialiserContexteResultatsImpression();
    as::TContextePeriodeNotation::Reinitialiser();
    model::queries::TContexteBaseCourante::Retirer(Demo->Xi());
    Textes.reset();
  }
  std::unique_ptr<core::essai::TModuleFrancais> Textes;
  // The radar of the student on the report, without the page frame's texts.
  pg::TImprimableGrapheAraignee& Radar(pg::TRapportJq& ARapport) {
    auto& o = ARapport.Options();
    o.FAvecDate = o.FAvecPage = o.FAvecBase = o.FAvecEtablissement = o.FAvecCopyright = false;
    auto source = std::make_unique<pg::TSourceImprimableEleveClasse>();
    pg::TypeInfosImpression c;
    c.FNumeroEleve = Eleve;
    c.FNumeroClasse = Classe;
    c.FNumeroPeriode = T1;
    c.FChoixNotation = as::TypeChoixNotation::NotationParDefaut;
    source->ListeInfosEleveClasse().Ajouter(c);
    ARapport.AjouterSourceImprimable(std::move(source));
    auto& p = ARapport.Creer<pg::TImprimableGrapheAraignee>(nullptr);
    p.OptionsAraignee().FEstGrapheComparaison = false;
    p.OptionsAraignee().FAvecMoyClasse = true;
    return p;
  }
  static const pg::TGrapheAraignee& Graphe(pg::TImprimableGrapheAraignee& P) {
    return dynamic_cast<const pg::TGrapheAraignee&>(*P.SourcesGraphes().ListeGraphes()->at(0));
  }

  static demobase::TBaseDemo* Demo;
  platform::ContexteProcessusRestaure FContexte;
  Cardinal T1 = 0, Eleve = 0, Classe = 0;
};
demobase::TBaseDemo* RadarEleveDemo::Demo = nullptr;

TEST_F(RadarEleveDemo, ThePdfShowsTheSubjectsAndTheLegendAndItsPageMatchesTheReference) {
  pg::TRapportJq rapport;
  print::TCibleRapportPDF cible(rapport);
  rapport.SetCibleRapport(&cible, print::TypeCibleRapport::impCiblePDF);
  auto& p = Radar(rapport);
  rapport.GenererPages();
  ASSERT_EQ(rapport.NumeroDernierePage(), 1);
  const auto& g = Graphe(p);
  ASSERT_EQ(g.NombreSeries(), 2);
  ASSERT_GE(g.NombreClasses(), 2 * 3);  // at least three axes
  platform::essai::TDossierEssai dossier;
  const auto fichier = dossier.Chemin() / "radar.pdf";
  pg::essai::EcrireDocumentPdf(rapport, cible, fichier);
  const std::string texte = platform::essai::TextePdf(fichier);
  EXPECT_NE(texte.find("L\xC3\xA9gende :"), std::string::npos) << texte;
  std::set<String> matieres;
  for (const auto& c : (*g.ListeSeries())[0]->FTabClasses) matieres.insert(c.libelle);
  for (const String& m : matieres) EXPECT_NE(texte.find(platform::Utf16VersUtf8(m)), std::string::npos) << texte;

  pg::essai::ComparerPageAReference(fichier, Source() + kReference, kResolutionReference, 3.0);
}

TEST_F(RadarEleveDemo, OnTheScreenAt800By600ThePageHoldsTheOuterDiscAndEachMetaSubjectColour) {
  pg::TRapportJq rapport;
  print::TCibleRapportEcran ecran(rapport);
  ecran.OptionsImage().FRenduImage.FFormatDocument = print::TypeFormatDocument::impPersonnalise;
  ecran.OptionsImage().FRenduImage.FTailleDocumentPersonnalise = {800, 600};
  rapport.SetCibleRapport(&ecran, print::TypeCibleRapport::impCibleAucune);
  auto& p = Radar(rapport);
  rapport.GenererPages();
  std::string png;
  rapport.AffecterPageDansStreamImage(1, png);
  rapport.LibererPages();
  platform::TImagePixels image;
  ASSERT_EQ(platform::DecoderPng(png, image), "");
  ASSERT_EQ(image.Largeur, 800);
  ASSERT_EQ(image.Hauteur, 600);
  const std::set<uint32_t> pixels(image.Pixels.begin(), image.Pixels.end());
  auto pixel = [](platform::TColor c) {
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
  };
  EXPECT_TRUE(pixels.count(pixel(0xE2E2E2)));
  std::set<platform::TColor> couleurs;
  for (const auto& c : (*Graphe(p).ListeSeries())[0]->FTabClasses) couleurs.insert(c.couleur);
  ASSERT_FALSE(couleurs.empty());
  for (platform::TColor c : couleurs) EXPECT_TRUE(pixels.count(pixel(c))) << std::hex << c;
}

}  // namespace tests::route::radar_eleve_demo_test
