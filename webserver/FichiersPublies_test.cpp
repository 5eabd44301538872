#include "webserver/FichiersPublies.h"

#include "webserver/TestsHttpOutils_test.h"

namespace webserver::test {
namespace {

using platform::U16;

TypeGenresEspace Espaces(std::initializer_list<TypeGenreEspace> e) { return TypeGenresEspace(e); }

class FichiersPubliesTest : public ::testing::Test {
 protected:
  FichiersPubliesTest() : FServeur(&FBoucle) {
    FDossier.Ecrire("wwwroot/a.js", "var a = 1;");
    FDossier.Ecrire("wwwroot/b.css", "body{}");
    FDossier.Ecrire("wwwroot/c.js", "var c = 3;");
    FServeur.ListeChemins.Add(FDossier.Chemin() / "wwwroot");
    FServeur.Aiguilleur().Filtrer(std::make_unique<TFiltrePrefixe>(u"/"), std::make_shared<TTraitementRequeteFichierPublie>());
  }
  void Publier(const char16_t* nom, int rang, const std::string& md5, const char16_t* progression = u"true",
               const char16_t* media = u"") {
    FServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierEspaces>(
        nom, u"", 10, U16(md5), rang, media, progression, Espaces({TypeGenreEspace::Espace_Professeur})));
  }
  int Get(const std::string& cible) {
    platform::HttpRequete r;
    r.Methode = "GET";
    r.Cible = cible;
    r.AdressePair = "127.0.0.1";
    platform::HttpReponse s;
    FServeur.Traiter(r, s);
    FCorps = s.Corps;
    return s.Statut;
  }
  std::string Md5(const std::string& nom) { return Md5FichierHex(FDossier.Chemin() / "wwwroot" / nom); }

  DossierTemporaire FDossier;
  platform::BoucleEvenements FBoucle;
  TKxServeurHttp FServeur;
  std::string FCorps;
};

TEST_F(FichiersPubliesTest, RecordKeepsNameUrlAndExtension) {
  TInfosPublicationFichierEspaces i(u"Scripts/Outils.JS", u"", 5, u"", 1, u"", u"true", {});
  EXPECT_EQ(i.Nom, u"\\Scripts\\Outils.JS");
  EXPECT_EQ(i.Url, u"scripts/outils.js");
  EXPECT_EQ(i.Extension, u".js");
  TInfosPublicationFichierEspaces j(u"\\deja.css", u"Autre\\URL.css", 5, u"", 1, u"", u"true", {});
  EXPECT_EQ(j.Nom, u"\\deja.css");
  EXPECT_EQ(j.Url, u"autre/url.css");
}

TEST_F(FichiersPubliesTest, ServedOnlyWhenDigestMatches) {
  Publier(u"a.js", 1, Md5("a.js"));
  Publier(u"b.css", 2, "00000000000000000000000000000000");
  Publier(u"c.js", 3, "");
  EXPECT_EQ(Get("/A.JS"), 200);
  EXPECT_EQ(FCorps, "var a = 1;");
  EXPECT_EQ(Get("/b.css"), 404);  // altered
  EXPECT_EQ(Get("/c.js"), 200);   // no digest declared
  EXPECT_EQ(Get("/inconnu.js"), 404);
  FDossier.Ecrire("wwwroot/a.js", "var a = 2;");
  EXPECT_EQ(Get("/a.js"), 404);  // changed on disk since declared
  FServeur.FDesactiverFiltreFichiers = true;
  EXPECT_EQ(Get("/b.css"), 200);
}

// A handler that alters the file between its check and its answer.
class TPublieAltereApresVerification : public TTraitementRequeteFichierPublie {
 public:
  explicit TPublieAltereApresVerification(const DossierTemporaire& ADossier) : FDossier(ADossier) {}
  bool Verifier(TKxConnexionHttp& AConnexion, TReponseHttp& AReponse) override {
    const bool r = TTraitementRequeteFichierPublie::Verifier(AConnexion, AReponse);
    FDossier.Ecrire("wwwroot/a.js", "alert('autre');");
    return r;
  }
  const DossierTemporaire& FDossier;
};

TEST_F(FichiersPubliesTest, TheBytesServedAreTheBytesDigested) {
  Publier(u"a.js", 1, Md5("a.js"));
  FServeur.Aiguilleur().Lier(TypeGenreRequeteHttp::GRH_Get, u"/a.js",
                             std::make_shared<TPublieAltereApresVerification>(FDossier));
  EXPECT_EQ(Get("/a.js"), 404) << FCorps;
  EXPECT_EQ(FCorps.find("autre"), std::string::npos) << "the altered bytes are never sent";
}

// A file rewritten in place with the same size and its modification time put
// back is another version all the same (its change time moved): digested
// again, and refused.
TEST_F(FichiersPubliesTest, AFileRewrittenWithItsDateRestoredIsCheckedAgain) {
  Publier(u"a.js", 1, Md5("a.js"));
  const auto chemin = FDossier.Chemin() / "wwwroot" / "a.js";
  const auto date = std::filesystem::last_write_time(chemin);
  std::this_thread::sleep_for(std::chrono::milliseconds(1100));
  EXPECT_EQ(Get("/a.js"), 200);
  EXPECT_EQ(Get("/a.js"), 200);  // the digest of that version is kept
  FDossier.Ecrire("wwwroot/a.js", "var a = 9;");
  std::filesystem::last_write_time(chemin, date);
  EXPECT_EQ(Get("/a.js"), 404) << FCorps;
  EXPECT_EQ(FCorps.find("var a = 9;"), std::string::npos);
}

TEST_F(FichiersPubliesTest, RankOrderAndGetFichiersAlteres) {
  Publier(u"c.js", 5, "ffffffffffffffffffffffffffffffff");
  Publier(u"manque2.js", 4, "");
  Publier(u"b.css", 2, "ffffffffffffffffffffffffffffffff");
  Publier(u"manque1.js", 2, "");
  Publier(u"a.js", 1, Md5("a.js"));
  const auto liste = _THttpDeclarationsFichiersEspaces::FichiersEspaces(FServeur);
  ASSERT_EQ(liste.Count(), 5u);
  EXPECT_EQ(liste[0]->Nom, u"\\a.js");
  EXPECT_EQ(liste[1]->Nom, u"\\b.css");  // equal ranks keep their order of arrival
  EXPECT_EQ(liste[2]->Nom, u"\\manque1.js");
  core::String manquants, alteres;
  _THttpDeclarationsFichiersEspaces::GetFichiersAlteres(FServeur, manquants, alteres);
  EXPECT_EQ(manquants, u"\\manque1.js, \\manque2.js");
  EXPECT_EQ(alteres, u"\\b.css, \\c.js");
}

TEST_F(FichiersPubliesTest, ComposeCssEtScriptCountsAnnouncedFilesPlusOne) {
  Publier(u"a.js", 1, "");
  Publier(u"b.css", 2, "", u"true", u"print");
  Publier(u"c.js", 3, "", u"false");
  FServeur.Aiguilleur().AjouterFichierPublie(std::make_unique<TInfosPublicationFichierEspaces>(
      u"autre.js", u"", 1, u"", 4, u"", u"true", Espaces({TypeGenreEspace::Espace_Parent})));
  const std::string page = platform::U8(_THttpDeclarationsFichiersEspaces::ComposeCssEtScriptDEspace(
      FServeur, TypeGenreEspace::Espace_Professeur, u"Patientez", u"Chargement \"sources\"", u"Parametres"));
  EXPECT_NE(page.find("var GNbFichiersSources = 3;"), std::string::npos) << page;
  EXPECT_NE(page.find("var GModeOptimise = true;"), std::string::npos);
  EXPECT_NE(page.find("Chargement \\\"sources\\\""), std::string::npos);
  EXPECT_NE(page.find("<link rel=\"stylesheet\" type=\"text/css\" href=\"b.css\" media=\"print\"/>"), std::string::npos);
  EXPECT_NE(page.find("<script type=\"text/javascript\" src=\"c.js\"></script>"), std::string::npos);
  EXPECT_EQ(page.find("autre.js"), std::string::npos);
  EXPECT_LT(page.find("src=\"a.js\""), page.find("href=\"b.css\""));
}

TEST_F(FichiersPubliesTest, LireDeclarationsReadsFoldersAndFiles) {
  FDossier.Ecrire("decl/racine.xml",
                  "<declarations><chemin>../wwwroot</chemin><declaration nom=\"liste.xml\"/></declarations>");
  FDossier.Ecrire("wwwroot/liste.xml",
                  "<liste><fichier nom=\"a.js\" espace=\"1,2\" progression=\"true\"/>"
                  "<fichier nom=\"b.css\" espace=\"1\" media=\"screen\"/>"
                  "<fichier nom=\"tout.js\" commande=\"regrouper\"/></liste>");
  TKxServeurHttp serveur(&FBoucle);
  EXPECT_EQ(_THttpDeclarationsFichiersEspaces::LireDeclarations(serveur, u"racine.xml", FDossier.Chemin() / "decl"), 2);
  const auto liste = _THttpDeclarationsFichiersEspaces::FichiersEspaces(serveur);
  ASSERT_EQ(liste.Count(), 2u);
  EXPECT_EQ(liste[0]->Taille, 10);
  EXPECT_TRUE(liste[0]->GenresEspace.Contient(TypeGenreEspace::Espace_Parent));
  EXPECT_EQ(liste[1]->Media, u"screen");
  EXPECT_EQ(liste[1]->Rang, 2);
  EXPECT_EQ(serveur.FNumeroDeclaration, 2);
}

TEST_F(FichiersPubliesTest, PathsNeverLeaveThePublishedFolders) {
  FDossier.Ecrire("secret.txt", "secret");
  std::filesystem::create_symlink(FDossier.Chemin() / "secret.txt", FDossier.Chemin() / "wwwroot" / "lien.txt");
  const auto& chemins = FServeur.ListeChemins;
  EXPECT_TRUE(chemins.Chercher(u"a.js").has_value());
  EXPECT_TRUE(chemins.Chercher(u"\\a.js").has_value());
  for (core::StringView refuse : {core::StringView(u"../secret.txt"), core::StringView(u"..\\secret.txt"),
                                  core::StringView(u"x/../../secret.txt"), core::StringView(u"lien.txt"),
                                  core::StringView(u"C:\\secret.txt"), core::StringView(u"a.js\0x", 6)})
    EXPECT_FALSE(chemins.Chercher(refuse).has_value()) << platform::U8(refuse);
  FServeur.FDesactiverFiltreFichiers = true;
  EXPECT_EQ(Get("/lien.txt"), 404);
}

}  // namespace
}  // namespace webserver::test
