#include "web/session/GestionnaireInstallGadgets.h"

#include <gtest/gtest.h>

#include <map>

#include "core/BoiteMessage.h"
#include "platform/Texte.h"
#include "platform/Zip.h"
#include "web/session/RessourcesGadgets.h"
#include "web/protocol/CryptageParametres.h"

namespace web::session::gestionnaireinstallgadgets_test {
namespace {

using core::String;

constexpr char16_t kCle[] = u"0123456789ABCDEF";
constexpr char16_t kVersion[] = u"Velmare 2027";

// The archive's entries, by order and by name.
struct TPaquetLu {
  std::vector<std::string> Noms;
  std::map<std::string, std::string> Contenus;
};

TPaquetLu Lire(const std::string& AOctets) {
  TPaquetLu r;
  auto archive = platform::ArchiveZipLecture::OuvrirEnMemoire(AOctets);
  EXPECT_TRUE(archive);
  if (!archive) return r;
  r.Noms = archive->Entrees();
  for (const auto& n : r.Noms) {
    const auto o = archive->Lire(n);
    r.Contenus[n] = o ? std::string(o->begin(), o->end()) : std::string();
  }
  return r;
}

std::vector<std::string> Lignes(const std::string& ATexte, const std::string& ASeparateur) {
  std::vector<std::string> r;
  size_t debut = 0;
  for (size_t p; (p = ATexte.find(ASeparateur, debut)) != std::string::npos; debut = p + ASeparateur.size())
    r.push_back(ATexte.substr(debut, p - debut));
  r.push_back(ATexte.substr(debut));
  return r;
}

class InstallGadgets : public ::testing::Test {
 protected:
  TGestionnaireInstallGadgets Gestionnaire{kCle, [] { return String(kVersion); }};
  void SetUp() override { Gestionnaire.DeclarationInstallGadgets(); }
  TPaquetLu Paquet(const String& ANom = u"L\u00E9a", const String& AHote = u"ecole.example:8080") {
    const auto o = Gestionnaire.GenererFichierGadget(ANom, 77, TypeGenreEspace::Espace_Eleve, 0, AHote);
    EXPECT_TRUE(o);
    return o ? Lire(*o) : TPaquetLu{};
  }
};

TEST_F(InstallGadgets, TheProgramsListDeclaresBothPackagesForStudentsAndTheDefaultManifest) {
  ASSERT_EQ(Gestionnaire.CmpRequetes(), 2u);
  const auto& cahier = Gestionnaire.Requete(0);
  const auto& infos = Gestionnaire.Requete(1);
  EXPECT_EQ(cahier.FNumero, 1u);
  EXPECT_EQ(infos.FNumero, 2u);
  EXPECT_EQ(cahier.FGadget, TypeHttpGadget::HttpGadget_CahierDeTextes_Eleves);
  EXPECT_EQ(infos.FGadget, TypeHttpGadget::HttpGadget_InfosDuJour_Eleves);
  EXPECT_EQ(cahier.FFichierAssocie, u"Gadgets_CahierDeTexte");
  EXPECT_EQ(infos.FFichierAssocie, u"Gadgets_InfosDuJour");
  EXPECT_EQ(cahier.FEspace, TypeGenreEspace::Espace_Eleve);
  EXPECT_EQ(infos.FEspace, TypeGenreEspace::Espace_Eleve);
  EXPECT_FALSE(cahier.FParametres) << "templates load on first use";
  const auto& m = Gestionnaire.ManifesteParDefaut();
  EXPECT_EQ(m.FName, u"Nom gadget a definir");
  EXPECT_EQ(m.FNamespace, u"Quorvel");
  EXPECT_EQ(m.FVersion, u"1.1.1");
  EXPECT_EQ(m.FAuthor.FName, u"Quorvel");
  EXPECT_EQ(m.FAuthor.FLogo, u"images/LogoQuorvel.png");
  EXPECT_FALSE(m.FAuthor.FInfoURL.empty());
  EXPECT_EQ(m.FDescription, u"Description gadget a definir");
  EXPECT_EQ(m.FIcon, u"images/LogoGadget.png");
  EXPECT_EQ(Gestionnaire.GetVersionRecent(0), u"1.2.1");
  EXPECT_EQ(Gestionnaire.GetVersionRecent(4), u"");
}

TEST_F(InstallGadgets, LeasHomeworkPackageHoldsItsEntriesInOrderEachOnce) {
  const TPaquetLu p = Paquet();
  std::vector<std::string> attendu = {"gadget.xml", "Principal.html", "flyout.html", "settings.html",
                                      "js/ParametresSysteme.js", "images/LogoQuorvel.png", "images/LogoQuorvelPetit.png",
                                      "images/Trombone.png", "images/LogoGadget.png"};
  for (const char* c : {"Neige", "Bleuet", "Citron", "Fraise", "Givre", "Mandarine", "Menthe", "Violette"}) {
    attendu.push_back(std::string("images/FondPetit_") + c + ".png");
    attendu.push_back(std::string("images/FondGd_") + c + ".png");
  }
  for (const char* f : {"css/Texte.css", "css/Styles.css", "css/Espace.css", "css/Alignements.css", "css/Curseur.css",
                        "css/DiversStyles.css", "css/Devoirs.css", "js/Traductions.js", "js/Parametres.js",
                        "js/Options.js", "js/Enumere_Event.js", "js/ObjetNavigateur.js", "js/Enumere_Type.js",
                        "js/ObjetXML.js", "js/ObjetDate.js", "js/ObjetChaine.js", "js/ObjetListeElements.js",
                        "js/DiversScript.js", "js/Communication.js", "js/Ajax.js", "js/Affichage.js", "js/Main.js",
                        "css/Flyout.css", "css/Options.css"})
    attendu.push_back(f);
  EXPECT_EQ(p.Noms, attendu);
  EXPECT_EQ(p.Noms.size(), 49u);
  // Each imported file is the program's resource of that name.
  EXPECT_EQ(p.Contenus.at("images/Trombone.png"), std::string(*RessourceGadget(u"PNG_Trombone")));
  EXPECT_EQ(p.Contenus.at("js/Main.js"), std::string(*RessourceGadget(u"JS_Main")));
  EXPECT_EQ(p.Contenus.at("images/Trombone.png").substr(1, 3), "PNG");
}

TEST_F(InstallGadgets, TheManifestIsAsciiWithAReferenceForLeasAccentAndASidebarHost) {
  const std::string xml = Paquet().Contenus.at("gadget.xml");
  for (const char c : xml) ASSERT_LT(static_cast<unsigned char>(c), 0x80u) << xml;
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"us-ascii\"?>", 0), 0u) << xml;
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(xml).Ok);
  const auto g = d.Racine();
  EXPECT_EQ(g.Nom(), u"gadget");
  std::vector<String> noms;
  for (const auto& e : g.Enfants()) noms.push_back(e.Nom());
  EXPECT_EQ(noms, (std::vector<String>{u"name", u"namespace", u"version", u"author", u"copyright", u"description",
                                       u"icons", u"hosts"}));
  EXPECT_NE(xml.find("<name>Cahier de textes de L&#233;a</name>"), std::string::npos) << xml;
  EXPECT_EQ(g.Enfant(u"version").Texte(), u"1.2.1");
  EXPECT_EQ(g.Enfant(u"namespace").Texte(), u"Quorvel");
  EXPECT_EQ(g.Enfant(u"description").Texte(), u"Un acc\u00E8s direct \u00E0 mes devoirs.");
  EXPECT_EQ(g.Enfant(u"copyright").Texte(), u"\u00A9 " + String(kVersion));
  const auto auteur = g.Enfant(u"author");
  EXPECT_EQ(auteur.AttributOu(u"name", u""), u"Quorvel");
  EXPECT_EQ(auteur.Enfant(u"logo").AttributOu(u"src", u""), u"images/LogoQuorvel.png");
  EXPECT_EQ(auteur.Enfant(u"info").Attributs().size(), 2u);
  EXPECT_EQ(g.Enfant(u"icons").Enfant(u"icon").AttributOu(u"src", u""), u"images/LogoGadget.png");
  const auto hote = g.Enfant(u"hosts").Enfant(u"host");
  EXPECT_EQ(hote.AttributOu(u"name", u""), u"sidebar");
  const auto base = hote.Enfant(u"base");
  EXPECT_EQ(base.Attributs(), (std::vector<std::pair<String, String>>{
                                  {u"type", u"HTML"}, {u"apiVersion", u"1.0.0"}, {u"src", u"Principal.html"}}));
  EXPECT_EQ(hote.Enfant(u"permissions").Texte(), u"Full");
  EXPECT_EQ(hote.Enfant(u"platform").AttributOu(u"minPlatformVersion", u""), u"0.3");
}

TEST_F(InstallGadgets, PagesLinkStyleSheetsAndScriptsOnceEachAndSharedImportsAreStoredOnce) {
  const TPaquetLu p = Paquet();
  const std::string principal = p.Contenus.at("Principal.html");
  EXPECT_EQ(principal.find("<?xml"), std::string::npos);
  EXPECT_NE(principal.find("<script src=\"js/ParametresSysteme.js\" language=\"Javascript\"></script>"),
            std::string::npos)
      << principal;
  EXPECT_NE(principal.find("<link href=\"css/Texte.css\" rel=\"stylesheet\" type=\"text/css\""), std::string::npos);
  EXPECT_NE(principal.find("<script src=\"js/Main.js\" language=\"Javascript\"></script>"), std::string::npos);
  EXPECT_NE(principal.find("<body onload=\"Start()\" class=\"Body Fond Texte10 SansMain\""), std::string::npos);
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(principal).Ok);
  const auto head = d.Racine().Enfant(u"head");
  EXPECT_EQ(head.Enfant(u"title").Texte(), u"Liste des devoirs \u00E0 faire");
  EXPECT_EQ(head.Enfant(u"meta").AttributOu(u"content", u""), u"text/html; charset=UTF-8");
  // meta, title, the parameters' script, then the 22 imports in order.
  const auto enfants = head.Enfants();
  ASSERT_EQ(enfants.size(), 25u);
  EXPECT_EQ(enfants[3].AttributOu(u"href", u""), u"css/Texte.css");
  EXPECT_EQ(enfants[24].AttributOu(u"src", u""), u"js/Main.js");
  // "css/Texte.css" is imported by every page, stored once, listed in each.
  size_t fois = 0;
  for (const auto& n : p.Noms) fois += n == "css/Texte.css";
  EXPECT_EQ(fois, 1u);
  for (const char* page : {"flyout.html", "settings.html"})
    EXPECT_NE(p.Contenus.at(page).find("href=\"css/Texte.css\""), std::string::npos) << page;
  EXPECT_NE(p.Contenus.at("settings.html").find("<body onload=\"StartOptions()\" class=\"Body\""), std::string::npos);
}

TEST_F(InstallGadgets, TheScriptsEightLinesCarryTheHostTheCodesTheNameAndTheVersion) {
  const std::string js = Paquet().Contenus.at("js/ParametresSysteme.js");
  EXPECT_NE(js.substr(0, 3), "\xEF\xBB\xBF");
  const auto lignes = Lignes(js, "\r\n");
  ASSERT_EQ(lignes.size(), 8u) << js;
  EXPECT_EQ(lignes[0], "function ObjetParametresSysteme(){");
  EXPECT_EQ(lignes[1], "this.URL = 'ecole.example:8080';");
  EXPECT_EQ(lignes[5], "this.PrenomUtilisateur = 'L\xC3\xA9" "a';");
  EXPECT_EQ(lignes[6], "this.VersionApplication = 'Velmare 2027';");
  EXPECT_EQ(lignes[7], "}");
  const struct {
    size_t Ligne;
    const char* Debut;
    const char16_t* Clair;
  } kCodes[] = {{2, "this.GenreGadget = \"", u"0"}, {3, "this.NumeroUtilisateur = \"", u"77"},
                {4, "this.GenreEspace = \"", u"3"}};
  for (const auto& c : kCodes) {
    const std::string& l = lignes[c.Ligne];
    ASSERT_EQ(l.rfind(c.Debut, 0), 0u) << l;
    ASSERT_EQ(l.substr(l.size() - 2), "\";") << l;
    const std::string code = l.substr(std::string(c.Debut).size(), l.size() - std::string(c.Debut).size() - 2);
    EXPECT_EQ(web::protocol::DecrypterParametreGadget(platform::U16(code), kCle), c.Clair) << l;
    EXPECT_EQ(web::protocol::DecrypterParametreGadget(platform::U16(code), u"FEDCBA9876543210"), u"") << "another key";
  }
}

TEST_F(InstallGadgets, AHostThatIsNoHostNameOrAddressBuildsNoPackage) {
  for (const char16_t* h : {u"x';alert(1);//", u"", u"ecole.example/chemin", u"a b", u"ecole.example:0",
                            u"ecole.example:65536", u"ecole.example:", u"[::1", u"-ecole.example", u"ecole..example",
                            u"ecole.example:80a", u"\u00E9cole.example", u"x\"y"}) {
    EXPECT_FALSE(HoteGadgetValide(h)) << platform::U8(h);
    EXPECT_FALSE(Gestionnaire.GenererFichierGadget(u"L\u00E9a", 77, TypeGenreEspace::Espace_Eleve, 0, h))
        << platform::U8(h);
  }
  for (const char16_t* h : {u"localhost", u"127.0.0.1:8080", u"[::1]:443", u"[fe80::1]", u"ecole-1.example.fr",
                            u"ECOLE.example:65535"})
    EXPECT_TRUE(HoteGadgetValide(h)) << platform::U8(h);
}

TEST(ParametresSystemeGadget, EveryValueIsEscapedAsAJavaScriptStringLiteral) {
  const struct {
    const char16_t* Texte;
    const char16_t* Echappe;
  } kCas[] = {{u"Jean-No\u00EBl", u"Jean-No\u00EBl"},
              {u"O'Brien", u"O\\'Brien"},
              {u"a\"b\\c", u"a\\\"b\\\\c"},
              {u"</script>", u"\\u003C/script\\u003E"},
              {u"l1\r\nl2\t", u"l1\\r\\nl2\\t"},
              {u"x\u2028y\u0001", u"x\\u2028y\\u0001"}};
  for (const auto& c : kCas) EXPECT_EQ(EchapperChaineJavaScript(c.Texte), c.Echappe) << platform::U8(c.Texte);
  TypeParametresSystemeGadget p;
  p.NomUtilisateur = u"a';alert(1);//";
  p.Hote = u"h";
  const auto lignes = Lignes(GenererParametresSysteme(p, kCle, u"V'1"), "\r\n");
  ASSERT_EQ(lignes.size(), 8u);
  EXPECT_EQ(lignes[5], "this.PrenomUtilisateur = 'a\\';alert(1);//';");
  EXPECT_EQ(lignes[6], "this.VersionApplication = 'V\\'1';");
}

TEST(ManifesteGadget, CharactersOutsideAsciiBecomeDecimalReferences) {
  EXPECT_EQ(EnAsciiAvecReferences("L\xC3\xA9" "a \xC2\xA9 \xF0\x9F\x98\x80"), "L&#233;a &#169; &#128512;");
  EXPECT_EQ(EnAsciiAvecReferences("<a b=\"c\"/>"), "<a b=\"c\"/>");
}

TEST(NomPaquetGadget, TheDownloadNameByKind) {
  EXPECT_EQ(TGestionnaireInstallGadgets::NommerFichierInstallGadget(0, u"L\u00E9a"),
            u"Telechargements\\CahierDeTextes_L\u00E9a");
  EXPECT_EQ(TGestionnaireInstallGadgets::NommerFichierInstallGadget(1, u"Tom"), u"Telechargements\\InfosDuJour_Tom");
  EXPECT_EQ(TGestionnaireInstallGadgets::NommerFichierInstallGadget(2, u"Tom"), u"Tom");
}

TEST_F(InstallGadgets, TheDaysInformationPackageNamesNoResourceOfTheProgramAndIsNotBuilt) {
  EXPECT_THROW(Gestionnaire.GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 1, u"localhost"),
               EInstallGadget);
  // A kind no package has: an empty archive.
  const auto vide = Gestionnaire.GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 7, u"localhost");
  ASSERT_TRUE(vide);
  EXPECT_TRUE(Lire(*vide).Noms.empty());
}

// ---- templates of the test's own

// The program's resources with some replaced or added.
TLecteurRessourceGadget Ressources(std::map<String, std::string> AAutres) {
  return [autres = std::make_shared<std::map<String, std::string>>(std::move(AAutres))](
             core::StringView ANom) -> std::optional<std::string_view> {
    if (const auto it = autres->find(String(ANom)); it != autres->end()) return std::string_view(it->second);
    return RessourceGadget(ANom);
  };
}

std::string ListeUnique(const std::string& AModele) {
  return "<fichiers><fichier><numero>X</numero><description>" + AModele +
         "</description><espace>Eleve</espace></fichier></fichiers>";
}

class ModelesGadget : public ::testing::Test {
 protected:
  void SetUp() override {
    core::RoutineAfficherBoiteMessage() = [this](bool, const String& AMessage, const String&, core::TZkTMsgDlgType,
                                                 core::Byte, void*, core::Integer, core::Integer, core::Integer, bool) {
      Messages.push_back(AMessage);
      return core::Integer(1);
    };
  }
  void TearDown() override { core::RoutineAfficherBoiteMessage() = nullptr; }
  std::unique_ptr<TGestionnaireInstallGadgets> Avec(const std::string& AModele) {
    auto g = std::make_unique<TGestionnaireInstallGadgets>(
        kCle, [] { return String(u"V"); }, Ressources({{u"ListeFichiersInstallGadgets", ListeUnique("M")}, {u"M", AModele}}));
    g->DeclarationInstallGadgets();
    return g;
  }
  std::vector<String> Messages;
};

TEST_F(ModelesGadget, APageWithoutStartMethodHasNoOnloadAndAnImageImportGivesNoElement) {
  auto g = Avec(
      "<Gadget><Html><Nom>p.html</Nom><Titre>T</Titre><ClassBody>C</ClassBody><Import>"
      "<Fichier src=\"PNG_Trombone\" destination=\"images/Trombone.png\"/>"
      "<Fichier src=\"CSS_Texte\" destination=\"css/Texte.css\"/>"
      "<Fichier src=\"CSS_Texte\" destination=\"css/Texte.css\"/></Import></Html>"
      "<Import><Fichier destination=\"sans/source.js\"/></Import></Gadget>");
  const auto o = g->GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 0, u"localhost");
  ASSERT_TRUE(o);
  const TPaquetLu p = Lire(*o);
  EXPECT_EQ(p.Noms, (std::vector<std::string>{"gadget.xml", "p.html", "js/ParametresSysteme.js", "images/Trombone.png",
                                              "css/Texte.css"}));
  platform::DocumentXml d;
  ASSERT_TRUE(d.ChargerUtf8(p.Contenus.at("p.html")).Ok);
  EXPECT_EQ(d.Racine().Enfant(u"head").Enfants().size(), 4u) << "meta, title, the parameters and one link";
  const auto body = d.Racine().Enfant(u"body");
  EXPECT_FALSE(body.Attribut(u"onload"));
  EXPECT_EQ(body.AttributOu(u"class", u""), u"C");
  // Without a manifest of its own the template keeps the default's texts.
  platform::DocumentXml m;
  ASSERT_TRUE(m.ChargerUtf8(p.Contenus.at("gadget.xml")).Ok);
  EXPECT_EQ(m.Racine().Enfant(u"name").Texte(), u"Nom gadget a definir de Tom");
  EXPECT_EQ(m.Racine().Enfant(u"version").Texte(), u"1.1.1");
  EXPECT_EQ(m.Racine().Enfant(u"icons").Enfant(u"icon").AttributOu(u"src", u""), u"") << "not the default's icon";
}

TEST_F(ModelesGadget, TemplatesBeyondTheirBoundsOrNamingAMissingResourceAreRefused) {
  const auto pages = [](size_t N) {
    std::string t = "<Gadget>";
    for (size_t i = 0; i < N; ++i) t += "<Html><Nom>p" + std::to_string(i) + ".html</Nom></Html>";
    return t + "</Gadget>";
  };
  const auto imports = [](size_t N, bool ADansUnePage) {
    std::string t = ADansUnePage ? "<Gadget><Html><Nom>p.html</Nom><Import>" : "<Gadget><Import>";
    for (size_t i = 0; i < N; ++i)
      t += "<Fichier src=\"JS_Main\" destination=\"js/M" + std::to_string(i) + ".js\"/>";
    return t + (ADansUnePage ? "</Import></Html></Gadget>" : "</Import></Gadget>");
  };
  const struct {
    std::string Modele;
    bool Accepte;
  } kCas[] = {{pages(30), true},         {pages(31), false},         {imports(100, false), true},
              {imports(101, false), false}, {imports(100, true), true}, {imports(101, true), false},
              {"<Gadget><Import><Fichier src=\"JS_Absent\" destination=\"js/A.js\"/></Import></Gadget>", false},
              {"pas du XML", false}};
  for (const auto& c : kCas) {
    auto g = Avec(c.Modele);
    if (c.Accepte)
      EXPECT_TRUE(g->GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 0, u"localhost")) << c.Modele;
    else
      EXPECT_THROW(g->GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 0, u"localhost"), EInstallGadget)
          << c.Modele;
  }
  EXPECT_TRUE(Messages.empty());
}

TEST_F(ModelesGadget, AMissingMalformedOrOversizedListIsToldAndDeclaresNoPackage) {
  std::string cent, centUn;
  for (int i = 0; i < 101; ++i) (i < 100 ? cent : centUn) += "<fichier><description>Gadgets_CahierDeTexte</description></fichier>";
  const struct {
    std::optional<std::string> Liste;
    size_t Paquets;
  } kCas[] = {{std::nullopt, 0}, {"<fichiers>", 0}, {"<fichiers>" + cent + centUn + "</fichiers>", 0},
              {"<fichiers>" + cent + "</fichiers>", 100}};
  for (const auto& c : kCas) {
    Messages.clear();
    TLecteurRessourceGadget lecteur = [&c](core::StringView ANom) -> std::optional<std::string_view> {
      if (ANom == u"ListeFichiersInstallGadgets") {
        if (!c.Liste) return std::nullopt;
        return std::string_view(*c.Liste);
      }
      return RessourceGadget(ANom);
    };
    TGestionnaireInstallGadgets g(kCle, {}, lecteur);
    g.DeclarationInstallGadgets();
    EXPECT_EQ(g.CmpRequetes(), c.Paquets);
    EXPECT_EQ(Messages.size(), c.Paquets == 0 ? 1u : 0u);
    if (c.Paquets == 0) {
      // Every build then gives an empty archive.
      const auto o = g.GenererFichierGadget(u"Tom", 1, TypeGenreEspace::Espace_Eleve, 0, u"localhost");
      ASSERT_TRUE(o);
      EXPECT_TRUE(Lire(*o).Noms.empty());
      EXPECT_EQ(g.GetVersionRecent(0), u"");
    } else {
      EXPECT_EQ(g.Requete(99).FNumero, 100u);
      EXPECT_EQ(g.Requete(99).FEspace, TypeGenreEspace::Espace_Commun) << "no space word";
    }
  }
}

}  // namespace
}  // namespace web::session::gestionnaireinstallgadgets_test
