#include "linkmanager/HttpDeclarationsFichiersEspaces.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/BoucleEvenements.h"
#include "serverlink/DeclarationsWWWROOT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/ServeurHttp.h"
#include "webserver/TestsHttpOutils_test.h"

namespace linkmanager::http_declarations_fichiers_espaces_test {
namespace {

using G = TypeGenreEspace;
using D = THttpDeclarationsFichiersEspaces;

TEST(DeclarationsEspaces, NamesAndKindsBothWays) {
  const struct {
    const char16_t* Nom;
    G Genre;
  } table[] = {{u"Commun", G::Espace_Commun},           {u"Professeur", G::Espace_Professeur},
               {u"Parent", G::Espace_Parent},           {u"Eleve", G::Espace_Eleve},
               {u"Entreprise", G::Espace_Entreprise},   {u"Academie", G::Espace_Academie},
               {u"MobileEleve", G::Mobile_Eleve},       {u"MobileParent", G::Mobile_Parent},
               {u"MobileProfesseur", G::Mobile_Professeur}, {u"Etablissement", G::Espace_Etablissement}};
  for (const auto& c : table) {
    EXPECT_EQ(D::NomToGenreEspace(c.Nom), c.Genre);
    EXPECT_EQ(D::GenreEspaceToNom(c.Genre), c.Nom);
  }
  for (const char16_t* inconnu : {u"eleve", u"ELEVE", u"", u"Eleve ", u"Mobile"})
    EXPECT_EQ(D::NomToGenreEspace(inconnu), G::Espace_Commun) << platform::U8(inconnu);
  for (G g : {G::Mobile_Commun, G::Administration_Inutilise, G::Administration_Serveur, G::Administration_ServeurHttp})
    EXPECT_EQ(D::GenreEspaceToNom(g), u"Commun");
}

TEST(DeclarationsEspaces, ListOfSpacesMatchesOnlyWholeEntryStarts) {
  EXPECT_EQ(D::GenresEspaceDeListe(u"Eleve;Parent"), TypeGenresEspace({G::Espace_Eleve, G::Espace_Parent}));
  EXPECT_EQ(D::GenresEspaceDeListe(u"MobileEleve"), TypeGenresEspace({G::Mobile_Eleve}));
  EXPECT_EQ(D::GenresEspaceDeListe(u"Commun"),
            TypeGenresEspace({G::Espace_Commun, G::Mobile_Commun, G::Administration_Inutilise,
                              G::Administration_Serveur, G::Administration_ServeurHttp}));
  EXPECT_EQ(D::GenresEspaceDeListe(u""), TypeGenresEspace());
  EXPECT_EQ(D::GenresEspaceDeListe(u"Inconnu;eleve"), TypeGenresEspace());
}

class LireDeclarationsTest : public ::testing::Test {
 protected:
  LireDeclarationsTest() : FServeur(&FBoucle) {}
  platform::BoucleEvenements FBoucle;
  webserver::TKxServeurHttp FServeur;
  webserver::test::DossierTemporaire FDossier;
};

TEST_F(LireDeclarationsTest, DeclaresEveryRowWithFreshRanksEachCall) {
  FServeur.FNumeroDeclaration = 7;  // the rank counter is the server's, shared with other readers
  EXPECT_EQ(D::LireDeclarationsWWWROOT(FServeur, false, FDossier.Chemin()), serverlink::kNombreDeclarationsWWWROOT);
  ASSERT_EQ(FServeur.ListeChemins.Count(), 1u);
  EXPECT_EQ(FServeur.ListeChemins.Dossiers()[0], FDossier.Chemin() / "wwwroot");
  const auto& fichiers = FServeur.Aiguilleur().FichiersPublies();
  ASSERT_EQ(fichiers.size(), static_cast<size_t>(serverlink::kNombreDeclarationsWWWROOT));
  for (size_t i = 0; i < fichiers.size(); ++i) {
    const auto* f = dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(fichiers[i].get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->Rang, static_cast<core::Integer>(8 + i));
  }
  // One known row checked field by field against the table.
  const auto* prof = dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(
      FServeur.Aiguilleur().ChercherFichierPublie(u"/espace/css/professeur-98960.css"));
  ASSERT_NE(prof, nullptr);
  EXPECT_EQ(prof->GenresEspace, TypeGenresEspace({G::Espace_Professeur}));
  EXPECT_EQ(prof->CheckSum.size(), 32u);
  EXPECT_GT(prof->Taille, 0);
  const auto* impression = dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(
      FServeur.Aiguilleur().ChercherFichierPublie(u"/espace/css/impression-69141.css"));
  ASSERT_NE(impression, nullptr);
  EXPECT_EQ(impression->Media, u"print");
  EXPECT_TRUE(impression->GenresEspace.Contient(G::Espace_Commun));
  EXPECT_TRUE(impression->GenresEspace.Contient(G::Mobile_Commun));
  EXPECT_FALSE(impression->GenresEspace.Contient(G::Mobile_Eleve));
  const auto* message = dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(
      FServeur.Aiguilleur().ChercherFichierPublie(u"/css/objetmessageinformatif-69494.css"));
  ASSERT_NE(message, nullptr);
  EXPECT_EQ(message->Progression, u"false");

  EXPECT_EQ(D::LireDeclarationsWWWROOT(FServeur, false, FDossier.Chemin()), serverlink::kNombreDeclarationsWWWROOT);
  EXPECT_EQ(fichiers.size(), 2u * serverlink::kNombreDeclarationsWWWROOT);
  const auto* dernier = dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(fichiers.back().get());
  EXPECT_EQ(dernier->Rang, 7 + 2 * serverlink::kNombreDeclarationsWWWROOT);
  EXPECT_EQ(dernier->Nom, dynamic_cast<const webserver::TInfosPublicationFichierEspaces*>(
                              fichiers[serverlink::kNombreDeclarationsWWWROOT - 1].get())->Nom);
}

TEST_F(LireDeclarationsTest, DebugReadsTheDeclarationFileInstead) {
  FDossier.Ecrire("wwwroot/espace/Declaration/main.xml",
                  "<racine><chemin>wwwroot</chemin><declaration nom=\"liste.xml\"/></racine>");
  FDossier.Ecrire("wwwroot/liste.xml", "<liste><fichier nom=\"a.js\" espace=\"3\"/></liste>");
  FDossier.Ecrire("wwwroot/a.js", "var a;");
  EXPECT_EQ(D::LireDeclarationsWWWROOT(FServeur, true, FDossier.Chemin()), 1);
  ASSERT_EQ(FServeur.Aiguilleur().FichiersPublies().size(), 1u);
  EXPECT_NE(FServeur.Aiguilleur().ChercherFichierPublie(u"/a.js"), nullptr);
  // Without the file nothing is declared, and nothing is raised.
  webserver::TKxServeurHttp autre(&FBoucle);
  webserver::test::DossierTemporaire vide;
  EXPECT_EQ(D::LireDeclarationsWWWROOT(autre, true, vide.Chemin()), 0);
  EXPECT_TRUE(autre.Aiguilleur().FichiersPublies().empty());
}

}  // namespace
}  // namespace linkmanager::http_declarations_fichiers_espaces_test
