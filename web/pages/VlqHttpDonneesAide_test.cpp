#include "web/pages/VlqHttpDonneesAide.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiCurseurs_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_aide_test {
namespace {

using business::people::essai::Ligne;
using core::Cardinal;
using core::Integer;
using core::String;
using model::assessment::TypeGenreFamilleGenerique;
using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;
using X = web::protocol::TXmlDonneesProduit;

using essai::Texte;

// ---- appraisal assistant

class PageAssistantSaisieAppreciations : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    Martin = Professeur(u"MARTIN");
    Dupont = Professeur(u"DUPONT");
  }
  Cardinal Professeur(const String& ANom) {
    return Ligne(Base->XiProfesseur(), [&](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(ANom); });
  }
  Cardinal Famille(TypeGenreFamilleGenerique AGenre, Cardinal AProfesseur, const String& ALibelle) {
    return Ligne(Base->XiFamilleGenerique(), [&](model::assessment::TypeFamilleGenerique& f) {
      f.Genre = AGenre;
      f.NumeroProfesseur = AProfesseur;
      f.Libelle = decltype(f.Libelle)(ALibelle);
    });
  }
  Cardinal Texte_(Cardinal AFamille, Cardinal AProfesseur) {
    return Ligne(Base->XiAppreciationGenerique(), [&](model::assessment::TypeAppreciationGenerique& a) {
      a.NumeroFamilleGenerique = AFamille;
      a.NumeroProfesseur = AProfesseur;
      a.Libelle = u"Texte " + Texte(AFamille) + u"-" + Texte(AProfesseur);
    });
  }
  TNoeudXml Page(Cardinal AProfesseur, Integer AOnglet) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageAssistantSaisieAppreciations");
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", AProfesseur, -1, u"");
    X::CreerCategorie(requete, u"Onglet", AOnglet, -1);
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageAssistantSaisieAppreciationsReponse");
    THttpDonneesAssistantSaisieAppreciations::Page(racine, requete,
                                                   essai::ContexteEssai(*Base, TypeGenreEspace::Espace_Professeur));
    return racine;
  }
  static std::vector<String> Genres(TNoeudXml APage) {
    std::vector<String> g;
    for (const auto& t : APage.Enfant(u"ListeTypesAppreciations").Enfants()) {
      EXPECT_EQ(t.Nom(), u"TypeAppreciation");
      g.push_back(t.AttributOu(u"G", u"?"));
    }
    return g;
  }
  String IdentFamille(Cardinal AFamille) { return Texte(Base->XiFamilleGenerique()->Get(AFamille).Ident); }
  String IdentTexte(Cardinal ATexte) { return Texte(Base->XiAppreciationGenerique()->Get(ATexte).Ident); }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal Martin = 0, Dupont = 0;
};

TEST_F(PageAssistantSaisieAppreciations, EachAppraisalTabGetsTheFamilyGenresItUsesAnyOtherTabNone) {
  const struct {
    Integer Onglet;
    std::vector<String> Genres;
  } cas[] = {
      {25, {u"0", u"1", u"2"}},
      {30, {u"0", u"1", u"2"}},
      {27, {u"3", u"4", u"5", u"6", u"7", u"8", u"9"}},
      {53, {u"10"}},
      {26, {}},
      {0, {}},
      {63, {}},
      {-1, {}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Onglet);
    const TNoeudXml page = Page(Martin, c.Onglet);
    ASSERT_FALSE(page.Enfant(u"ListeTypesAppreciations").EstNul());
    EXPECT_EQ(Genres(page), c.Genres);
  }
}

TEST_F(PageAssistantSaisieAppreciations, TheTeachersOwnAndTheSharedFamiliesAndTextsSharedOnesInactive) {
  using G = TypeGenreFamilleGenerique;
  const Cardinal commune = Famille(G::Progression, 0, u"Progres");
  const Cardinal aMartin = Famille(G::Progression, Martin, u"Attitude");
  Famille(G::Progression, Dupont, u"Autre");       // another teacher's
  const Cardinal conseil = Famille(G::Conseil, Martin, u"Conseils");
  Famille(G::Assiduite, Martin, u"Absences");      // a genre of another tab
  const Cardinal texteCommun = Texte_(commune, 0);
  const Cardinal texteMartin = Texte_(commune, Martin);
  Texte_(commune, Dupont);  // another teacher's text in a shared family
  const Cardinal texteAMartin = Texte_(aMartin, Martin);

  essai::PlacerCurseurs(*Base);
  const auto curseurs = essai::ReleverCurseurs(*Base);
  const TNoeudXml page = Page(Martin, 25);
  EXPECT_EQ(essai::ReleverCurseurs(*Base), curseurs);
  const TNoeudXml liste = page.Enfant(u"ListeTypesAppreciations");
  const TNoeudXml progression = X::GetCategorieParGenre(liste, u"TypeAppreciation", 1);
  const auto familles = progression.Enfants(u"Categorie");
  ASSERT_EQ(familles.size(), 2u);
  // The family index's order: by genre, then label.
  EXPECT_EQ(familles[0].AttributOu(u"N", u""), IdentFamille(aMartin));
  EXPECT_EQ(familles[0].AttributOu(u"L", u""), u"Attitude");
  EXPECT_EQ(familles[0].AttributOu(u"A", u"absent"), u"absent");
  EXPECT_EQ(familles[1].AttributOu(u"N", u""), IdentFamille(commune));
  EXPECT_EQ(familles[1].AttributOu(u"A", u""), u"false");

  const auto textes = familles[1].Enfants(u"AppreciationGenerique");
  ASSERT_EQ(textes.size(), 2u);
  EXPECT_EQ(textes[0].AttributOu(u"N", u""), IdentTexte(texteCommun));
  EXPECT_EQ(textes[0].AttributOu(u"A", u""), u"false");
  EXPECT_EQ(textes[0].AttributOu(u"L", u""), u"Texte " + Texte(commune) + u"-0");
  EXPECT_EQ(textes[1].AttributOu(u"N", u""), IdentTexte(texteMartin));
  EXPECT_EQ(textes[1].AttributOu(u"A", u"absent"), u"absent");
  ASSERT_EQ(familles[0].Enfants(u"AppreciationGenerique").size(), 1u);
  EXPECT_EQ(familles[0].Enfants(u"AppreciationGenerique")[0].AttributOu(u"N", u""), IdentTexte(texteAMartin));

  const auto conseils = X::GetCategorieParGenre(liste, u"TypeAppreciation", 2).Enfants(u"Categorie");
  ASSERT_EQ(conseils.size(), 1u);
  EXPECT_EQ(conseils[0].AttributOu(u"N", u""), IdentFamille(conseil));
  EXPECT_TRUE(X::GetCategorieParGenre(liste, u"TypeAppreciation", 0).Enfants().empty());

  // Another teacher sees only the shared family of that genre besides his own.
  const auto deDupont = X::GetCategorieParGenre(Page(Dupont, 30).Enfant(u"ListeTypesAppreciations"),
                                                u"TypeAppreciation", 1).Enfants(u"Categorie");
  ASSERT_EQ(deDupont.size(), 2u);
  EXPECT_EQ(deDupont[1].AttributOu(u"N", u""), IdentFamille(commune));
}

// ---- help

class PageAide : public ::testing::Test {
 protected:
  void SetUp() override {
    Racine = platform::RepertoireTemporaire() /
             ("aide-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Racine / "wwwroot" / "aide");
    THttpDonneesAide::FixerRepertoireApplication(Racine);
  }
  void TearDown() override {
    THttpDonneesAide::FixerRepertoireApplication({});
    std::error_code e;
    std::filesystem::remove_all(Racine, e);
  }
  void Ecrire(const char* ANom, const std::string& ATexte) {
    std::ofstream(Racine / "wwwroot" / "aide" / ANom, std::ios::binary) << ATexte;
  }
  void EcrireLesTrois() {
    Ecrire("aide.xml",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?><Aide>"
           "<Espace G=\"1\">"
           "<Rubrique G=\"10\" P=\"1\"><Itemaide G=\"100\" P=\"1\"/><Itemaide G=\"101\" P=\"2\"/></Rubrique>"
           "<Rubrique G=\"11\" P=\"2\"><Itemaide G=\"101\" P=\"1\"/></Rubrique></Espace>"
           "<Espace G=\"2\"><Rubrique G=\"11\" P=\"1\"><Itemaide G=\"102\" P=\"1\"/></Rubrique></Espace>"
           "</Aide>");
    Ecrire("rubriques.xml",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?><Rubriques>"
           "<Rubrique G=\"10\" L=\"Notes\"><Onglet G=\"4\" L=\"Releve\"/><Onglet G=\"5\" L=\"Bulletin\"/></Rubrique>"
           "<Rubrique G=\"11\" L=\"Cahier&#10;de textes\"/></Rubriques>");
    Ecrire("itemsaide.xml",
           "<?xml version=\"1.0\" encoding=\"utf-8\"?><Items>"
           "<Itemaide G=\"100\" L=\"Saisir&#10;une note\"><Donnees T=\"3\">Cliquez</Donnees></Itemaide>"
           "<Itemaide G=\"101\" L=\"Imprimer\"/>"
           "<Itemaide G=\"102\" L=\"Lire\"><Donnees T=\"1\">7</Donnees></Itemaide></Items>");
  }
  TNoeudXml Page(TypeGenreEspace AEspace) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"Aide");
    const TNoeudXml racine = DocReponse.CreerRacine(u"AideReponse");
    THttpDonneesAide::Page(racine, requete, essai::ContexteEssai(*Base, AEspace));
    return racine;
  }
  static std::vector<String> Noms(TNoeudXml ANoeud) {
    std::vector<String> n;
    for (const auto& e : ANoeud.Enfants()) n.push_back(e.Nom());
    return n;
  }
  static String Attributs(TNoeudXml ANoeud) {
    String s;
    for (const auto& [nom, valeur] : ANoeud.Attributs()) s += nom + u"=" + valeur + u";";
    return s;
  }

  std::filesystem::path Racine;
  platform::DocumentXml DocRequete, DocReponse;
  // The help reads no row: an empty base makes the call's context.
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
};

TEST_F(PageAide, TheSpacesSectionsWithTheirTabsAndItemsAnItemOfTwoSectionsListedOnce) {
  EcrireLesTrois();
  const TNoeudXml page = Page(TypeGenreEspace::Espace_Professeur);
  EXPECT_EQ(Noms(page), (std::vector<String>{u"Rubriques_l", u"Itemsaide_l"}));
  const auto rubriques = page.Enfant(u"Rubriques_l").Enfants();
  ASSERT_EQ(rubriques.size(), 2u);
  EXPECT_EQ(Attributs(rubriques[0]), u"G=10;P=1;L=Notes;");
  EXPECT_EQ(Noms(rubriques[0]), (std::vector<String>{u"Onglet", u"Onglet", u"Itemaide", u"Itemaide"}));
  EXPECT_EQ(Attributs(rubriques[0].Enfants(u"Onglet")[1]), u"G=5;L=Bulletin;");
  EXPECT_EQ(Attributs(rubriques[0].Enfants(u"Itemaide")[0]), u"G=100;P=1;L=Saisir\r\nune note;");
  EXPECT_EQ(Attributs(rubriques[0].Enfants(u"Itemaide")[1]), u"G=101;P=2;L=Imprimer;");
  EXPECT_EQ(Attributs(rubriques[1]), u"G=11;P=2;L=Cahier\r\nde textes;");
  ASSERT_EQ(rubriques[1].Enfants().size(), 1u);
  EXPECT_EQ(Attributs(rubriques[1].Enfants()[0]), u"G=101;P=1;L=Imprimer;");

  const auto items = page.Enfant(u"Itemsaide_l").Enfants();
  ASSERT_EQ(items.size(), 2u);  // 101 is in both sections
  EXPECT_EQ(Attributs(items[0]), u"G=100;L=Saisir\r\nune note;");
  EXPECT_EQ(X::GetVariable(items[0], u"Donnees").AttributOu(u"T", u""), u"3");
  EXPECT_EQ(X::GetVariable(items[0], u"Donnees").Texte(), u"Cliquez");
  EXPECT_EQ(Attributs(items[1]), u"G=101;L=Imprimer;");
  EXPECT_TRUE(items[1].Enfants().empty());
}

TEST_F(PageAide, EachCallReadsTheFilesAgainAndStandsAlone) {
  EcrireLesTrois();
  const TNoeudXml parents = Page(TypeGenreEspace::Espace_Parent);
  ASSERT_EQ(parents.Enfant(u"Rubriques_l").Enfants().size(), 1u);
  EXPECT_EQ(Attributs(parents.Enfant(u"Rubriques_l").Enfants()[0]), u"G=11;P=1;L=Cahier\r\nde textes;");
  const auto items = parents.Enfant(u"Itemsaide_l").Enfants();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(X::GetVariable(items[0], u"Donnees").AttributOu(u"T", u""), u"1");
  EXPECT_EQ(X::GetVariable(items[0], u"Donnees").Texte(), u"7");

  // The first answer is gone; a second call owes it nothing.
  DocReponse = platform::DocumentXml();
  Ecrire("rubriques.xml", "<Rubriques><Rubrique G=\"11\" L=\"Devoirs\"/></Rubriques>");
  const TNoeudXml encore = Page(TypeGenreEspace::Espace_Parent);
  ASSERT_EQ(encore.Enfant(u"Rubriques_l").Enfants().size(), 1u);
  EXPECT_EQ(encore.Enfant(u"Rubriques_l").Enfants()[0].AttributOu(u"L", u""), u"Devoirs");
  EXPECT_EQ(encore.Enfant(u"Itemsaide_l").Enfants().size(), 1u);
}

TEST_F(PageAide, ASpaceAbsentFromTheHelpGetsTheTwoEmptyLists) {
  EcrireLesTrois();
  const TNoeudXml page = Page(TypeGenreEspace::Espace_Eleve);
  EXPECT_EQ(Noms(page), (std::vector<String>{u"Rubriques_l", u"Itemsaide_l"}));
  EXPECT_TRUE(page.Enfant(u"Rubriques_l").Enfants().empty());
  EXPECT_TRUE(page.Enfant(u"Itemsaide_l").Enfants().empty());
  EXPECT_EQ(Attributs(page.Enfant(u"Rubriques_l")), u"");
}

TEST_F(PageAide, AMissingOrMalformedFileReadsAsEmpty) {
  // No section file: no section node, the items still reach their list.
  EcrireLesTrois();
  std::filesystem::remove(Racine / "wwwroot" / "aide" / "rubriques.xml");
  TNoeudXml page = Page(TypeGenreEspace::Espace_Professeur);
  EXPECT_TRUE(page.Enfant(u"Rubriques_l").Enfants().empty());
  EXPECT_EQ(page.Enfant(u"Itemsaide_l").Enfants().size(), 2u);

  // A malformed item file: the sections only.
  EcrireLesTrois();
  Ecrire("itemsaide.xml", "<Items><Itemaide G=\"100\"");
  DocReponse = platform::DocumentXml();
  page = Page(TypeGenreEspace::Espace_Professeur);
  ASSERT_EQ(page.Enfant(u"Rubriques_l").Enfants().size(), 2u);
  EXPECT_EQ(page.Enfant(u"Rubriques_l").Enfants()[0].Enfants(u"Itemaide").size(), 0u);
  EXPECT_TRUE(page.Enfant(u"Itemsaide_l").Enfants().empty());

  // No help at all.
  std::filesystem::remove_all(Racine / "wwwroot");
  DocReponse = platform::DocumentXml();
  page = Page(TypeGenreEspace::Espace_Professeur);
  EXPECT_EQ(Noms(page), (std::vector<String>{u"Rubriques_l", u"Itemsaide_l"}));
  EXPECT_TRUE(page.Enfant(u"Rubriques_l").Enfants().empty());
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_aide_test
