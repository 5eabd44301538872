#include "formats/shared/ImportCompetences.h"

#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <optional>
#include <regex>
#include <unistd.h>

#include "core/ExceptionsRTL.h"
#include "formats/shared/EssaiCompetences_test.h"

namespace formats::shared::import_competences_test {
namespace {

namespace fs = std::filesystem;
namespace ms = model::shared;
using essai::TEssaiCompetences;
using N = TNiveauImport;

// A framework file of the test's own, in a folder removed with it.
struct TDossierReferentiel {
  fs::path Chemin;
  explicit TDossierReferentiel(const std::string& AContenu = std::string()) {
    static int numero = 0;
    Chemin = fs::temp_directory_path() / ("referentiel_" + std::to_string(::getpid()) + "_" + std::to_string(++numero));
    fs::create_directories(Chemin);
    if (!AContenu.empty()) std::ofstream(Chemin / "competences.xml") << AContenu;
  }
  ~TDossierReferentiel() {
    std::error_code ec;
    fs::remove_all(Chemin, ec);
  }
};

// The invented fixture with one change.
std::string FixtureModifiee(const std::string& AAvant, const std::string& AApres) {
  std::ifstream f(TEssaiCompetences::DossierFixture() / "competences.xml");
  std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const size_t i = s.find(AAvant);
  EXPECT_NE(i, std::string::npos) << AAvant;
  if (i != std::string::npos) s.replace(i, AAvant.size(), AApres);
  return s;
}

size_t Appels(const TEssaiCompetences& e, const std::string& ADebut) { return e.Journal.Nombre(ADebut); }

TEST(CompetenceImport, AnEmptyCompetenceTableOfABaseOpenedFromAFileGetsTheFrameworkWithoutSubItems) {
  TEssaiCompetences e;
  auto g = core::CreerRef<TGestionnaireArticlesInitiauxCompetence>(&e.Base);
  g->GererArticlesExemples(0);
  auto& b = e.Base;
  EXPECT_EQ(b.Paliers->NombreArticles(), 2u);
  EXPECT_EQ(b.Piliers->NombreArticles(), 3u);
  EXPECT_EQ(b.Relations->NombreArticles(), 4u);
  EXPECT_EQ(b.Elements->NombreArticles(), 5u);
  EXPECT_EQ(b.Competences->NombreArticles(), 7u);
  EXPECT_EQ(b.SousItems->NombreArticles(), 0u);
  EXPECT_EQ(Appels(e, "SousItem."), 0u);
  for (const auto& a : e.Journal.Appels) EXPECT_EQ(a.find("Supprimer"), std::string::npos) << a;
  // Read as the file says.
  const Cardinal math = b.Piliers->GetNumeroMathEtCultureSc();
  ASSERT_NE(math, 0u);
  EXPECT_EQ(b.Piliers->Get(math).Libelle, u"Pilier inventé des nombres");
  EXPECT_EQ(b.Piliers->Get(math).OrigineCreation, ms::TypeOrigineCreationPilier::OCPIL_MATH);
  EXPECT_TRUE(b.Piliers->Get(math).DepuisXML);
  const Cardinal p3 = b.Paliers->GetNumeroPalierCollege();
  const Cardinal lien = b.Relations->NumeroArticleDePalierEtPilierDeCompetence(p3, math);
  ASSERT_NE(lien, 0u);
  EXPECT_TRUE(b.Relations->Get(lien).LectureSeule);
  EXPECT_EQ(b.Relations->Get(lien).ReferenceBO, u"BO inventé n°1");
  const Cardinal c = b.Competences->NumeroArticleDIdCompetence(u"XM12");
  ASSERT_NE(c, 0u);
  EXPECT_EQ(b.Competences->Get(c).Libelle, u"Poser une addition");
  EXPECT_EQ(b.Elements->Get(b.Competences->Get(c).NumeroElementPilierDeCompetence).Libelle,
            u"Élément inventé : calculer");
  // A table that had rows imports nothing.
  e.Journal.Appels.clear();
  g->GererArticlesExemples(3);
  EXPECT_TRUE(e.Journal.Appels.empty());
}

TEST(CompetenceImport, LoadingFromTheStreamNeverImports) {
  TEssaiCompetences e;
  auto* net = e.Table(u"COMPETENCE");
  ASSERT_NE(net, nullptr);
  net->FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireArticlesInitiauxCompetence>(&e.Base);
  net->GererArticlesInitiaux(true);  // the stream's load only searches
  EXPECT_TRUE(e.Journal.Appels.empty());
  EXPECT_EQ(TContexteImportCompetences::Courant().Importateur(), nullptr);
  net->GererArticlesInitiaux(false);
  EXPECT_EQ(e.Base.Competences->NombreArticles(), 7u);
}

TEST(CompetenceImport, AMissingFileIsNamedAndAManagerLeavesTheTableAsItWas) {
  TDossierReferentiel vide;
  TEssaiCompetences e(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17), vide.Chemin);
  try {
    (void)GetImportateurCompetence(&e.Base, false);
    ADD_FAILURE() << "no file, no importer";
  } catch (const EFichierReferentielIntrouvable& x) {
    EXPECT_NE(std::string(x.what()).find((vide.Chemin / "competences.xml").string()), std::string::npos) << x.what();
  }
  auto* net = e.Table(u"PILIERDECOMPETENCE");
  net->FGestionnaireArticlesInitiaux = core::CreerRef<TGestionnaireArticlesInitiauxPilierDeCompetences>(&e.Base);
  net->GererArticlesInitiaux(false);
  EXPECT_EQ(e.Base.Piliers->NombreArticles(), 0u);
  EXPECT_TRUE(e.Journal.Appels.empty());
}

TEST(CompetenceImport, AFilePillarTakesItsOrderAndTheUsersPillarMovesPastTheHighestPlusTwo) {
  TEssaiCompetences e;
  auto& b = e.Base;
  ms::TypePilierDeCompetence perso;
  perso.Ident = 1;
  perso.Code = u"PERSO";
  perso.Ordre = 3;
  const Cardinal p = e.Ligne(b.Piliers, perso);
  ms::TypePilierDeCompetence math;
  math.Ident = 2;
  math.Code = u"math ";  // matched ignoring case and blanks
  math.Ordre = 5;
  const Cardinal m = e.Ligne(b.Piliers, math);
  e.Importateur().Import(u"MATH", N::niPilier);
  EXPECT_EQ(b.Piliers->Get(p).Ordre, 7);
  EXPECT_EQ(b.Piliers->Get(m).Ordre, 3);
  EXPECT_EQ(b.Piliers->Get(m).Code, u"MATH");
  EXPECT_EQ(b.Piliers->Get(m).LibelleCourt, u"Nombres");
  EXPECT_EQ(e.SPiliers->OrdresDemandes, (std::vector<std::pair<Cardinal, Integer>>{{p, 7}, {m, 3}}));
  EXPECT_EQ(b.Piliers->NombreArticles(), 2u);  // only the pillar asked
  // No stage imported: its link is made without one, and not descended.
  EXPECT_EQ(e.Journal.Appels.back(), "Relation.Creer 1");
  EXPECT_EQ(b.Relations->Get(1).NumeroPalier, 0u);
  EXPECT_EQ(b.Elements->NombreArticles(), 0u);
}

TEST(CompetenceImport, ImportingOnePillarOverTheFilesRowsOnlyCreatesWhatIsMissing) {
  TEssaiCompetences e;
  auto& b = e.Base;
  EXPECT_EQ(e.Importateur().ImportSocleComm(N::niSousItem, false), 3);
  ASSERT_EQ(b.SousItems->NombreArticles(), 4u);
  // Sub-items without a code take the pillar's code, a full stop and their ident.
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS1")).Code, u"XI.A");
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS2")).Code, u"INFCOM.2");
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS3")).Code, u"INFCOM.3");
  EXPECT_TRUE(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS1")).EstReferenceParBO);
  EXPECT_FALSE(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS8")).EstReferenceParBO);  // pillar "P8"
  EXPECT_TRUE(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS2")).Optionnel);
  const Cardinal lien = b.Relations->NumeroArticleDePalierEtPilierDeCompetence(b.Paliers->GetNumeroPalierCollege(),
                                                                               b.Piliers->GetNumeroB2I());
  EXPECT_TRUE(b.Relations->Get(lien).AvecSousItems);
  // Every row now from the file; one sub-item gone.
  const auto marquer = [](auto* ATable) {
    for (Cardinal n : ATable->NumerosArticles()) {
      auto r = ATable->Get(n);
      r.DepuisXML = true;
      ATable->ModifierCS(n, r);
    }
  };
  marquer(b.Piliers);
  marquer(b.Elements);
  marquer(b.Competences);
  marquer(b.SousItems);
  b.SousItems->DetruireCS(b.SousItems->NumeroArticleDIdSousItem(u"XS2"));
  e.Journal.Appels.clear();
  e.Importateur().Import(u"INFCOM", N::niSousItem);
  EXPECT_EQ(e.Journal.Appels, (std::vector<std::string>{
                                  "Relation.ModifierAvecSousItems " + std::to_string(lien),
                                  "SousItem.CreerSurModele " + std::to_string(b.SousItems->NumeroArticleDIdSousItem(u"XS2")),
                                  "Relation.ModifierAvecSousItems " + std::to_string(lien),
                              }));
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS2")).Code, u"INFCOM.5");
  EXPECT_EQ(e.Importateur().CompetencesRencontrees().Count(), 3);
}

TEST(CompetenceImport, ReloadingTheSubItemsImportsTheInformationTechnologyPillarOnly) {
  TEssaiCompetences e;
  auto& b = e.Base;
  EXPECT_THROW(RechargerSousItemsDepuisXML(&b), std::exception);  // no such pillar yet
  e.Importateur().ImportSocleComm(N::niCompetence, false);
  e.Journal.Appels.clear();
  RechargerSousItemsDepuisXML(&b);
  EXPECT_EQ(b.SousItems->NombreArticles(), 3u);  // "INFCOM"'s, not "P8"'s
  EXPECT_EQ(Appels(e, "SousItem.CreerSurModele"), 3u);
  EXPECT_EQ(Appels(e, "Pilier."), 0u);
  EXPECT_FALSE(e.Importateur().ImportSocleCommEnCours());
}

TEST(CompetenceImport, ACompetenceIdenticalToTheFilesGetsNoCall) {
  TEssaiCompetences e;
  e.Importateur().ImportSocleComm(N::niCompetence, false);
  e.Journal.Appels.clear();
  e.Importateur().Import(u"MATH", N::niCompetence);
  EXPECT_EQ(Appels(e, "Competence."), 0u);
  // A user's change of a label is brought back, through one change.
  auto& comp = *e.Base.Competences;
  const Cardinal c = comp.NumeroArticleDIdCompetence(u"XM21");
  auto r = comp.Get(c);
  r.Libelle = u"Autre";
  comp.ModifierCS(c, r);
  e.Importateur().Import(u"MATH", N::niCompetence);
  EXPECT_EQ(Appels(e, "Competence."), 2u);  // the order taken is moved first, then the row changed
  EXPECT_EQ(comp.Get(c).Libelle, u"Lire une règle graduée");
  EXPECT_EQ(comp.Get(c).Ordre, 1);
}

TEST(CompetenceImport, ASubItemOrderThatIsNoIntegerStopsTheImport) {
  TDossierReferentiel d(
      FixtureModifiee("Libelle=\"Choisir un dossier\" Ordre=\"1\"", "Libelle=\"Choisir un dossier\" Ordre=\"abc\""));
  TEssaiCompetences e(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17), d.Chemin);
  e.Importateur().ImportPaliers();
  EXPECT_THROW(e.Importateur().Import(u"INFCOM", N::niSousItem), core::EConvertError);
}

// A sub-item's order: a sign, then decimal digits within 32 bits; any other
// text stops the import.
TEST(CompetenceImport, ASubItemOrderIsADecimalIntegerOfThirtyTwoBits) {
  const struct {
    const char* Texte;
    std::optional<Integer> Ordre;
  } cas[] = {{"+7", 7},
             {"-3", -3},
             {"007", 7},
             {"2147483647", 2147483647},
             {"-2147483648", std::numeric_limits<Integer>::min()},
             {"2147483648", std::nullopt},
             {"-2147483649", std::nullopt},
             {"99999999999999999999", std::nullopt},
             {"+-1", std::nullopt},
             {"-", std::nullopt},
             {"", std::nullopt},
             {" 1", std::nullopt},
             {"1.0", std::nullopt},
             {"\xd9\xa3", std::nullopt}};  // an Arabic-Indic three
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Texte);
    TDossierReferentiel d(FixtureModifiee("Libelle=\"Choisir un dossier\" Ordre=\"1\"",
                                          std::string("Libelle=\"Choisir un dossier\" Ordre=\"") + c.Texte + "\""));
    TEssaiCompetences e(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17), d.Chemin);
    e.Importateur().ImportPaliers();
    if (!c.Ordre) {
      EXPECT_THROW(e.Importateur().Import(u"INFCOM", N::niSousItem), core::EConvertError);
      continue;
    }
    e.Importateur().Import(u"INFCOM", N::niSousItem);
    std::optional<Integer> lu;
    for (Cardinal n : e.Base.SousItems->NumerosArticles())
      if (e.Base.SousItems->Get(n).Libelle == u"Choisir un dossier") lu = e.Base.SousItems->Get(n).Ordre;
    EXPECT_EQ(lu, c.Ordre);
  }
}

TEST(CompetenceImport, AChildThatIsNoElementFailsBeforeAnythingIsWritten) {
  TDossierReferentiel d(FixtureModifiee("<Lien IDPalier=\"P4\" ReferenceBO=\"BO inventé n°3\" LectureSeule=\"true\">",
                                        "<Lien IDPalier=\"P4\" ReferenceBO=\"BO inventé n°3\" LectureSeule=\"true\">du texte"));
  TEssaiCompetences e(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17), d.Chemin);
  try {
    e.Importateur().ImportSocleComm(N::niSousItem, false);
    ADD_FAILURE() << "imported";
  } catch (const EReferentielCompetencesInvalide& x) {
    EXPECT_NE(std::string(x.what()).find("\"Lien\""), std::string::npos) << x.what();
  }
  EXPECT_TRUE(e.Journal.Appels.empty());
  EXPECT_FALSE(e.Importateur().ImportSocleCommEnCours());
}

TEST(CompetenceImport, EntitiesAreNeverExpanded) {
  TDossierReferentiel d(
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x \"EXPANDED\">]>"
      "<r><Palier IDPalier=\"P3\" Libelle=\"&x;\" Ordre=\"3\"/></r>");
  TEssaiCompetences e(TypeProduitQuorvel::Tzq_VELMARE, core::TypeVersion(12, 0, 0, 17), d.Chemin);
  try {
    e.Importateur().ImportPaliers();
  } catch (const std::exception&) {
  }
  for (Cardinal n : e.Base.Paliers->NumerosArticles())
    EXPECT_EQ(e.Base.Paliers->Get(n).Libelle.find(u"EXPANDED"), String::npos);
}

TEST(CompetenceImport, AFullImportDeletesTheFilesLinksItNoLongerHoldsButKeepsTheSchools) {
  TEssaiCompetences e;
  auto& b = e.Base;
  e.Importateur().ImportSocleComm(N::niSousItem, false);
  ms::TypePalier ancien;
  ancien.Ident = 50;
  ancien.Code = u"P9";
  ancien.Libelle = u"Ancien";
  ancien.Ordre = 9;
  const Cardinal s9 = e.Ligne(b.Paliers, ancien);
  ms::TypePalier ecole;
  ecole.Ident = 51;
  ecole.Code = u"PS";
  ecole.Libelle = u"École";
  ecole.Ordre = 10;
  const Cardinal ps = e.Ligne(b.Paliers, ecole);
  ms::TypePilierDeCompetence vieux;
  vieux.Ident = 60;
  vieux.Code = u"OLD";
  vieux.Ordre = 20;
  const Cardinal old = e.Ligne(b.Piliers, vieux);
  ms::TypePilierDeCompetence perso;
  perso.Ident = 61;
  perso.Code = u"PERSO";
  perso.Ordre = 21;
  const Cardinal pp = e.Ligne(b.Piliers, perso);
  ms::TypeRelationPalierPilierDeCompetence l1;
  l1.Ident = 70;
  l1.NumeroPalier = s9;
  l1.NumeroPilierDeCompetence = old;
  l1.LectureSeule = true;
  l1.DepuisXML = true;
  const Cardinal lienFichier = e.Ligne(b.Relations, l1);
  ms::TypeRelationPalierPilierDeCompetence l2;
  l2.Ident = 71;
  l2.NumeroPalier = ps;
  l2.NumeroPilierDeCompetence = pp;
  const Cardinal lienEcole = e.Ligne(b.Relations, l2);
  e.Journal.Appels.clear();
  e.Importateur().ImportSocleComm(N::niSousItem, true);
  EXPECT_FALSE(b.Relations->Existe(lienFichier));
  EXPECT_FALSE(b.Paliers->Existe(s9));
  EXPECT_FALSE(b.Piliers->Existe(old));
  EXPECT_TRUE(b.Relations->Existe(lienEcole));
  EXPECT_TRUE(b.Paliers->Existe(ps));
  EXPECT_TRUE(b.Piliers->Existe(pp));
  const std::vector<std::string> suppressions = {"Relation.Supprimer " + std::to_string(lienFichier),
                                                 "Palier.Supprimer " + std::to_string(s9),
                                                 "Pilier.Supprimer " + std::to_string(old)};
  std::vector<std::string> vues;
  for (const auto& a : e.Journal.Appels)
    if (a.find("Supprimer") != std::string::npos) vues.push_back(a);
  EXPECT_EQ(vues, suppressions);
  // What the file still holds is all there.
  EXPECT_EQ(b.SousItems->NombreArticles(), 4u);
  EXPECT_EQ(b.Competences->NombreArticles(), 7u);
  // Sub-items without a code kept theirs through the full import.
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS2")).Code, u"INFCOM.2");
  EXPECT_EQ(b.SousItems->Get(b.SousItems->NumeroArticleDIdSousItem(u"XS3")).Code, u"INFCOM.3");
}

TEST(CompetenceImport, ADeletedElementOfAFileLinkGoesWithTheNextFullImport) {
  TEssaiCompetences e;
  auto& b = e.Base;
  e.Importateur().ImportSocleComm(N::niSousItem, false);
  const Cardinal math = b.Piliers->GetNumeroMathEtCultureSc();
  const Cardinal p3 = b.Paliers->GetNumeroPalierCollege();
  ms::TypeElementPilierDeCompetence enTrop;
  enTrop.Ident = 80;
  enTrop.NumeroPilierDeCompetence = math;
  enTrop.NumeroPalier = p3;
  enTrop.Ordre = 9;
  const Cardinal el = e.Ligne(b.Elements, enTrop);
  ms::TypeSousItem item;
  item.Ident = 81;
  item.NumeroCompetence = b.Competences->NumeroArticleDIdCompetence(u"XI11");
  item.Libelle = u"En trop";
  item.Ordre = 7;
  const Cardinal t = e.Ligne(b.SousItems, item);
  e.Importateur().ImportSocleComm(N::niSousItem, true);
  EXPECT_FALSE(b.Elements->Existe(el));
  EXPECT_FALSE(b.SousItems->Existe(t));
}

TEST(CompetenceImport, TheImporterIsDroppedWithItsBase) {
  {
    TEssaiCompetences e;
    (void)e.Importateur();
    EXPECT_NE(TContexteImportCompetences::Courant().Importateur(), nullptr);
    TContexteImportCompetences::Courant().Repertoire.clear();  // kept by the next base
  }
  auto& contexte = TContexteImportCompetences::Courant();
  contexte.Repertoire = TEssaiCompetences::DossierFixture();
  {
    essai::TBaseXiCompetences base;
    (void)GetImportateurCompetence(&base, false);
    ASSERT_NE(contexte.Importateur(), nullptr);
    EXPECT_EQ(contexte.Importateur()->BaseSco(), &base);
  }
  EXPECT_EQ(contexte.Importateur(), nullptr);
  contexte.Reinitialiser();
}

}  // namespace
}  // namespace formats::shared::import_competences_test
