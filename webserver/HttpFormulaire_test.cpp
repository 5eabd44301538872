#include "webserver/HttpFormulaire.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/BoucleEvenements.h"
#include "platform/HttpServeur.h"
#include "platform/Texte.h"
#include "webserver/FluxTexte.h"
#include "webserver/ServeurHttp.h"
#include "webserver/XmlDonnees.h"

namespace webserver {
namespace {

TEST(HttpFormulaire, PercentDecoding) {
  struct {
    const char* Entree;
    bool Plus;
    const char* Sortie;  // nullptr: refused
  } cas[] = {{"a%41b", false, "aAb"}, {"a+b", true, "a b"},  {"a+b", false, "a+b"}, {"%e9t%C3%A9", false, "\xe9t\xc3\xa9"},
             {"%", false, nullptr},   {"%4", false, nullptr}, {"%zz", false, nullptr}, {"x%4g", false, nullptr},
             {"", false, ""},         {"/chemin/sans-rien", false, "/chemin/sans-rien"},  {"abc%", false, nullptr},
             {"ab+", true, "ab "},    {"ab%2", false, nullptr}};
  // One output for all: each decoding replaces what the last one left.
  std::string s = "reste d'avant";
  for (const auto& c : cas) {
    const bool ok = DecoderPourcent(c.Entree, s, c.Plus);
    EXPECT_EQ(ok, c.Sortie != nullptr) << c.Entree;
    if (ok) {
      EXPECT_EQ(s, c.Sortie);
    }
  }
  std::string retour;
  ASSERT_TRUE(DecoderPourcent(EncoderPourcent("a b/é&=?"), retour, false));
  EXPECT_EQ(retour, "a b/é&=?");
}

TEST(HttpFormulaire, UrlEncodedForms) {
  TChampsFormulaire champs;
  ASSERT_TRUE(AnalyserUrlEncode("a=1&&b=x+y&c&d=%26", champs));
  ASSERT_EQ(champs.size(), 4u);
  EXPECT_EQ(champs[1], (std::pair<std::string, std::string>("b", "x y")));
  EXPECT_EQ(champs[2], (std::pair<std::string, std::string>("c", "")));
  EXPECT_EQ(champs[3].second, "&");
  // A refused field is not added, and those before it stay as they were.
  for (const char* refuse : {"a=1&b=%G1", "a=1&%G=2"}) {
    champs.clear();
    EXPECT_FALSE(AnalyserUrlEncode(refuse, champs)) << refuse;
    EXPECT_EQ(champs, (TChampsFormulaire{{"a", "1"}})) << refuse;
  }
}

platform::HttpRequete RequetePost(std::string ACible, std::string ATypeContenu) {
  platform::HttpRequete r;
  r.Methode = "POST";
  r.Cible = std::move(ACible);
  r.Entetes = {{"Content-Type", std::move(ATypeContenu)}};
  return r;
}

// A body as the transport hands it over from a file: unnamed, under /tmp.
std::shared_ptr<platform::CorpsFichierHttp> CorpsEnFichier(std::string_view AOctets) {
  const int fd = ::open(std::filesystem::temp_directory_path().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  EXPECT_GE(fd, 0);
  auto f = std::make_shared<platform::CorpsFichierHttp>(fd);
  EXPECT_TRUE(f->Ajouter(AOctets.data(), AOctets.size()));
  return f;
}

// The same parts and refusals from a body in memory and from one in a file.
TEST(HttpFormulaire, MultipartPartsAndRefusals) {
  using namespace std::string_literals;
  const std::string corps =
      "preambule\r\n--B\r\nContent-Disposition: form-data; name=\"champ\"\r\n\r\nvaleur\r\n"
      "--B\r\nContent-Disposition: form-data; name=\"f\"; filename=\"a;b.bin\"\r\nContent-Type: application/x\r\n\r\n"
      "\x00\x01\r\n--Bx\r\n--B--\r\n"s;
  for (const bool enFichier : {false, true}) {
    SCOPED_TRACE(enFichier ? "file" : "memory");
    auto analyser = [enFichier](const std::string& ACorps, std::string_view ABoundary,
                                std::vector<TPartieFormulaire>& AParties, std::string& AErreur) {
      return enFichier ? AnalyserMultipart(*CorpsEnFichier(ACorps), ABoundary, AParties, AErreur)
                       : AnalyserMultipart(ACorps, ABoundary, AParties, AErreur);
    };
    std::vector<TPartieFormulaire> parties;
    std::string erreur;
    ASSERT_TRUE(analyser(corps, "B", parties, erreur)) << erreur;
    ASSERT_EQ(parties.size(), 2u);
    EXPECT_EQ(parties[0].Nom, "champ");
    EXPECT_EQ(parties[0].Donnees, "valeur");
    EXPECT_EQ(parties[1].NomFichier, "a;b.bin");
    EXPECT_EQ(parties[1].TypeContenu, "application/x");
    EXPECT_EQ(parties[1].Donnees, std::string("\x00\x01\r\n--Bx", 8));
    EXPECT_FALSE(parties[1].EnFichier) << "a small part is read";
    for (const std::string& mauvais :
         {std::string("--B\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\nsans fin"), std::string("rien"),
          std::string("--B\r\nContent-Disposition: form-data; name=\"a\""),
          std::string("--B\r\nContent-Disposition: form-data\r\n\r\nx\r\n--B--"), std::string("--Bzz")}) {
      parties.clear();
      EXPECT_FALSE(analyser(mauvais, "B", parties, erreur)) << mauvais;
    }
    EXPECT_FALSE(analyser("--\r\n", "", parties, erreur));
  }
  EXPECT_EQ(BoundaryMultipart("multipart/form-data; boundary=\"B\""), "B");
  EXPECT_EQ(BoundaryMultipart("text/plain; boundary=B"), "");
}

// A large part of a body in a file stays there, found across the reader's
// windows whatever falls on their edges, and reads back whole through the
// connection; the small fields around it are read as in memory.
TEST(HttpFormulaire, ALargePartOfABodyInAFileStaysThere) {
  for (const size_t taille : {size_t{65536 - 40}, size_t{65536 * 3 + 17}, size_t{1000000}}) {
    std::string donnees(taille, 'd');
    for (size_t i = 0; i < taille; i += 4093) donnees[i] = static_cast<char>(i % 256);
    // A near-delimiter inside the data, and one cut by a window's edge.
    donnees.replace(taille / 2, 6, "\r\n--Fx");
    const std::string corps =
        "--F\r\nContent-Disposition: form-data; name=\"NomFichier\"\r\n\r\ndevoir.pdf\r\n"
        "--F\r\nContent-Disposition: form-data; name=\"fichier\"; filename=\"f.bin\"\r\n\r\n" +
        donnees + "\r\n--F\r\nContent-Disposition: form-data; name=\"IDSaisie\"\r\n\r\nS1\r\n--F--\r\n";
    platform::BoucleEvenements boucle;
    TKxServeurHttp serveur(&boucle);
    platform::HttpRequete r = RequetePost("/uploadfichier", "multipart/form-data; boundary=F");
    r.CorpsFichier = CorpsEnFichier(corps);
    TKxConnexionHttp c(serveur, r);
    ASSERT_NO_THROW(c.Analyser()) << taille;
    EXPECT_EQ(c.GetArgument(u"NomFichier"), u"devoir.pdf");
    EXPECT_EQ(c.GetArgument(u"IDSaisie"), u"S1");
    const TPartieFormulaire* partie = c.GetPartie(u"fichier");
    ASSERT_NE(partie, nullptr);
    EXPECT_EQ(partie->EnFichier, taille > kTaillePartieEnMemoire) << taille;
    const auto flux = c.GetArgumentFlux(u"fichier");
    ASSERT_EQ(flux->GetSize(), static_cast<int64_t>(taille));
    std::string relu(taille, '\0');
    flux->ReadBuffer(relu.data(), static_cast<int64_t>(taille));
    EXPECT_TRUE(relu == donnees) << taille;
    EXPECT_EQ(flux->Read(relu.data(), 1), 0) << "nothing past the part";
  }
}

TEST(HttpFormulaire, GetArgumentQueryFirstThenMultipartThenForm) {
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  platform::HttpRequete r = RequetePost("/p?a=requete", "application/x-www-form-urlencoded");
  r.Corps = "a=formulaire&B=%C3%A9l%C3%A8ve";
  TKxConnexionHttp c(serveur, r);
  ASSERT_NO_THROW(c.Analyser());
  EXPECT_EQ(c.GetArgument(u"a"), u"requete");
  EXPECT_EQ(c.GetArgument(u"b"), u"élève");
  EXPECT_EQ(c.GetArgument(u"absent"), u"");
  EXPECT_EQ(c.GetArgumentFlux(u"b")->GetSize(), 0);
}

// Argument names are matched case-blind on ASCII letters only, whatever
// their length or their non-ASCII letters.
TEST(HttpFormulaire, GetArgumentMatchesNamesCaseBlindOnAsciiOnly) {
  platform::BoucleEvenements boucle;
  TKxServeurHttp serveur(&boucle);
  platform::HttpRequete r;
  r.Methode = "GET";
  r.Cible = "/p?Mode_CAS=1&%C3%A9l%C3%A8ve=2&ab=3&abc=4&%C3%89L=5&x%C3%A9=6";
  TKxConnexionHttp c(serveur, r);
  ASSERT_NO_THROW(c.Analyser());
  const struct {
    const char16_t* Nom;
    const char16_t* Valeur;
  } cas[] = {{u"mode_cas", u"1"}, {u"MODE_CAS", u"1"}, {u"mode_ca", u""},     {u"mode_cass", u""},
             {u"élève", u"2"},    {u"ÉLÈVE", u""},    {u"élèv", u""}, {u"elève", u""},
             {u"AB", u"3"},       {u"abc", u"4"},     {u"ABCD", u""},        {u"ÉL", u"5"},
             {u"él", u""},        {u"Xé", u"6"}, {u"xÉ", u""},    {u"xyz", u""}, {u"", u""}};
  for (const auto& k : cas) EXPECT_EQ(c.GetArgument(k.Nom), k.Valeur) << platform::U8(k.Nom);
}

TEST(XmlDonnees, BuildReadAndSelect) {
  auto doc = TXmlDonnees::Creer(u"", {}, true);
  auto racine = TXmlDonnees::CreerRacine(*doc, u"racine");
  auto eleve = TXmlDonnees::CreerNoeud(racine, u"eleve");
  TXmlDonnees::CreerNoeudTexte(eleve, u"nom", u"Durand & fils");
  TXmlDonnees::CreerNoeudTexte(eleve, u"vide", u"");
  TXmlDonnees::CreerNoeud(racine, u"eleve");
  EXPECT_FALSE(TXmlDonnees::CreerAttribut(racine, u"eleve", u"1", u"num"));
  EXPECT_TRUE(TXmlDonnees::CreerAttribut(racine, u"absent", u"1", u"num"));
  core::String valeur;
  EXPECT_FALSE(TXmlDonnees::GetAttribut(valeur, racine, u"num", u"eleve"));
  EXPECT_EQ(valeur, u"1");
  EXPECT_FALSE(TXmlDonnees::GetAttribut(valeur, racine, u"autre", u"eleve"));
  EXPECT_EQ(valeur, u"");
  EXPECT_TRUE(TXmlDonnees::GetAttribut(valeur, racine, u"num", u"absent"));
  TNoeudXml n;
  EXPECT_FALSE(TXmlDonnees::GetNoeud(racine, u"", n));
  EXPECT_EQ(n, racine);
  EXPECT_TRUE(TXmlDonnees::GetNoeud(racine, u"absent", n));
  EXPECT_EQ(TXmlDonnees::GetNoeudTexte(eleve, u"nom"), u"Durand & fils");
  EXPECT_EQ(TXmlDonnees::GetNbrCategories(racine, u"eleve"), 2);
  EXPECT_TRUE(TXmlDonnees::ExisteNoeud(racine, u"eleve[@num='1']/nom"));
  EXPECT_EQ(TXmlDonnees::TexteSousNoeud(racine, u"//nom"), u"Durand & fils");
  EXPECT_EQ(TXmlDonnees::SelectionnerNoeuds(racine, u"eleve").size(), 2u);
  EXPECT_TRUE(TXmlDonnees::SelectionnerNoeud(racine, u"nul").EstNul());
  auto params = TXmlDonnees::CreerParametres(1);
  int vus = 0;
  EXPECT_TRUE(TXmlDonnees::Parcourir(racine, u"eleve", params, [&](TNoeudXml&, TParametresParcours& p) {
    p[0] = ++vus;
    return vus == 1;
  }));
  EXPECT_EQ(std::any_cast<int>(params[0]), 1);
  EXPECT_NE(TXmlDonnees::Str(*doc).find(u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>"), core::String::npos);
  EXPECT_NE(TXmlDonnees::NoeudToStr(*doc, u"nom").find(u"<nom>Durand &amp; fils</nom>"), core::String::npos);
  TXmlDonnees::DetruireNoeud(racine, u"eleve");
  EXPECT_EQ(TXmlDonnees::GetNbrCategories(racine, u"eleve"), 1);
  EXPECT_THROW(TXmlDonnees::Creer(u"<pas du xml"), EXmlDonnees);
  TDocumentXml lu;
  TXmlDonnees::LireFichier(lu, "/chemin/qui/n/existe/pas.xml");
  EXPECT_TRUE(TXmlDonnees::GetRacine(lu).EstNul());
}

TEST(FluxTexte, ReadWriteEncodingsAndResources) {
  core::TMemoryStream flux;
  for (auto e : {TEncodageTexte::Defaut, TEncodageTexte::Utf8, TEncodageTexte::Unicode}) {
    TFluxMemoireTexte::EcrireContenu(flux, u"élève €", e);
    core::String t;
    TFluxMemoireTexte::LireContenu(flux, t, e);
    EXPECT_EQ(t, u"élève €");
  }
  TFluxMemoireTexte::EcrireContenu(flux, u"é", TEncodageTexte::Defaut);
  EXPECT_EQ(flux.GetSize(), 1);  // Windows-1252
  core::String t;
  EXPECT_THROW(TRessourceTexte::LireContenu(u"absente", t), ERessourceAbsente);
  TRessourceTexte::Enregistrer(u"R", "\xEF\xBB\xBFvoil\xC3\xA0");
  TRessourceTexte::LireContenu(u"R", t);
  EXPECT_EQ(t, u"voilà");
}

}  // namespace
}  // namespace webserver
