// Companies and business sectors: defaults, the name lookups with and
// without the accent flag, the parser's lookup, the extraction flag's local
// changes, the professional-field lists, the sectors' unique label.
#include "model/schoollife/TableVlq_Entreprise.h"

#include <gtest/gtest.h>

#include "model/schoollife/EssaiStages_test.h"
#include "platform/Texte.h"

namespace model::schoollife::table_vlq_entreprise_test {
namespace {

// Counts what the table would send to the database server.
class TPersistanceComptee : public objectdb::IPersistanceXi {
 public:
  Cardinal CreerArticle(void*) override { return ++FEnvois; }
  void ModifierArticle(Cardinal, void*) override { ++FEnvois; }
  void DetruireArticle(Cardinal) override { ++FEnvois; }
  int FEnvois = 0;
};

class Entreprises : public ::testing::Test {
 protected:
  Cardinal Entreprise(const String& ANom) { return B.Entreprise(ANom); }
  essai::TBaseStages B;
  TXiEntreprise& t = *B.Entreprises;
};

TEST_F(Entreprises, ANewCompanyIsExtractedWithoutReferences) {
  TypeEntreprise e;
  e.NumeroPays = 3;
  e.NumeroCiviliteResponsable = 2;
  e.NumeroDomaineProfessionnel = 5;
  e.NumeroFonctionResponsable = 7;
  e.RaisonSociale = u"X";
  t.InitialiserArticle(e);
  EXPECT_TRUE(e.EStExtrait);
  EXPECT_EQ(e.NumeroPays + e.NumeroCiviliteResponsable + e.NumeroDomaineProfessionnel + e.NumeroFonctionResponsable, 0u);
  EXPECT_EQ(e.RaisonSociale, u"");
}

TEST_F(Entreprises, WithAccentsSignificantOnlyTheCaseIsIgnored) {
  const Cardinal cafe = Entreprise(u"caf\u00E9 du port");
  const Cardinal garage = Entreprise(u"garage central");
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"GARAGE CENTRAL", false), garage);
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"CAF\u00C9 DU PORT", false), cafe);
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"CAFE DU PORT", false), 0u) << "the stored accents are lacking";
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u" garage central", false), 0u) << "nothing trimmed";
}

TEST_F(Entreprises, WithAccentsIgnoredBothWaysAndTheUnaccentedTwinWins) {
  const Cardinal cafe = Entreprise(u"Caf\u00E9 du port");
  const Cardinal ecole = Entreprise(u"Ecole de voile  ");
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"cafe du port", true), cafe);
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"\u00C9cole de voile", true), ecole) << "compared trimmed";
  EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(u"Cafe du quai", true), 0u);
  const Cardinal sansAccent = Entreprise(u"Cafe du port");
  for (const char16_t* nom : {u"Caf\u00E9 du port", u"cafe du port", u"CAF\u00C8 DU PORT"})
    EXPECT_EQ(t.TrouverNumeroDeRaisonSociale(nom, true), sansAccent) << platform::Utf16VersUtf8(nom);
}

TEST_F(Entreprises, TheParserTakesTheNearestExtractedCompanyAtOrAfterTheText) {
  const Cardinal alpha = Entreprise(u"Alpha");
  const Cardinal bravo = Entreprise(u"Bravo");
  const Cardinal delta = Entreprise(u"Delta");
  t.ModifierExtraction(bravo, false);
  EXPECT_EQ(t.NumeroArticlePourParseur(u"B"), delta);
  EXPECT_EQ(t.NumeroArticlePourParseur(u"a"), alpha);
  EXPECT_EQ(t.NumeroArticlePourParseur(u"Zulu"), 0u);
  EXPECT_EQ(t.NumerosArticlesExtraitParRaisonSociale(), (TCardinalDynArray{alpha, delta}));
}

TEST_F(Entreprises, FlagChangesStayLocalAndFollowTheSelection) {
  const Cardinal a = Entreprise(u"A"), b = Entreprise(u"B"), c = Entreprise(u"C");
  TPersistanceComptee persistance;
  t.SetPersistance(&persistance);
  t.ModifierExtractionSelection({}, false);
  EXPECT_EQ(t.NombreArticlesExtraits(), 3u) << "false with an empty selection changes nothing";
  t.ModifierExtractionSelection({b, 999}, false);
  EXPECT_EQ(t.NumerosArticlesExtraitParRaisonSociale(), (TCardinalDynArray{a, c}));
  t.ModifierExtractionSelection({b}, true);
  EXPECT_EQ(t.NumerosArticlesExtraitParRaisonSociale(), (TCardinalDynArray{b})) << "exactly the selection";
  t.ModifierExtractionSelection({}, true);
  EXPECT_EQ(t.NombreArticlesExtraits(), 0u) << "true with an empty selection clears every flag";
  EXPECT_FALSE(t.EstExtrait(a));
  t.ToutExtraire();
  EXPECT_EQ(t.NombreArticlesExtraits(), 3u);
  t.ModifierExtraction(999, false);
  EXPECT_FALSE(t.EstExtrait(999));
  EXPECT_EQ(persistance.FEnvois, 0) << "no flag change is sent";
  TypeEntreprise r = t.Get(a);
  t.ModifierCS(a, r);
  EXPECT_EQ(persistance.FEnvois, 1) << "the counter sees a real write";
  t.SetPersistance(nullptr);
}

TEST_F(Entreprises, DeletedRowsAreSkippedByTheSelection) {
  const Cardinal a = Entreprise(u"A"), b = Entreprise(u"B");
  t.DetruireCS(a);
  t.ModifierExtractionSelection({a, b}, false);
  t.ToutExtraire();
  EXPECT_EQ(t.NumerosArticlesExtraitParRaisonSociale(), TCardinalDynArray{b});
}

TEST_F(Entreprises, FieldListsAreInNameOrderEachCompanyOnce) {
  model::shared::TypeDomaineProfessionnel d;
  d.Libelle = u"B\u00E2timent";
  const Cardinal batiment = essai::Creer(*B.Domaines, d);
  d.Libelle = u"Commerce";
  const Cardinal commerce = essai::Creer(*B.Domaines, d);
  const auto dans = [&](const String& ANom, Cardinal ADomaine) {
    return essai::CreerAvecDefauts(t, [&](TypeEntreprise& e) {
      e.RaisonSociale = ANom;
      e.NumeroDomaineProfessionnel = ADomaine;
    });
  };
  const Cardinal zinc = dans(u"Zinguerie", batiment), macon = dans(u"Ma\u00E7onnerie", batiment);
  const Cardinal epicerie = dans(u"Epicerie", commerce);
  EXPECT_EQ(t.NumerosArticlesDeDomaineProf(batiment), (TCardinalDynArray{macon, zinc}));
  EXPECT_EQ(t.NumerosArticlesDeDomainesProf({commerce, batiment, commerce}), (TCardinalDynArray{epicerie, macon, zinc}));
  EXPECT_EQ(t.NumerosArticlesDeDomainesProf({}), TCardinalDynArray{});
  EXPECT_EQ(t.NumerosArticlesDeDomaineProfessionnelNumero(batiment), (TCardinalDynArray{zinc, macon}));
}

TEST(SecteursDActivite, ALabelIsUniqueWhateverItsCase) {
  essai::TBaseStages B;
  TypeSecteurDActivite s;
  s.Libelle = u"Industrie";
  s.Ordre = 2;
  const Cardinal industrie = essai::Creer(*B.Secteurs, s);
  ASSERT_NE(industrie, 0u);
  s.Libelle = u"INDUSTRIE";
  EXPECT_EQ(essai::Creer(*B.Secteurs, s), 0u);
  EXPECT_EQ(B.Secteurs->NumeroArticleDeLibelle(u"industrie"), industrie);
  s.Libelle = u"Agriculture";
  s.Ordre = 1;
  const Cardinal agriculture = essai::Creer(*B.Secteurs, s);
  EXPECT_EQ(B.Secteurs->IndexParOrdreEtLibelle()->NumerosArticles(), (TCardinalDynArray{agriculture, industrie}));
}

}  // namespace
}  // namespace model::schoollife::table_vlq_entreprise_test
