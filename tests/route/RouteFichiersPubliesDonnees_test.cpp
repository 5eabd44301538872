// Where the web server program keeps the published files it fetches: run
// from a folder of its own with a data folder given, it gets a news
// category's picture and a school document attached to a news item from the
// simulated server, keeps them in the data folder's web root and serves
// them at the addresses the pages give, while its own folder stays as it
// was installed.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/FichiersPubliesRoute.h"
#include "tests/route/RouteProgramme.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_fichiers_publies_donnees_test {
namespace {

namespace fs = std::filesystem;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr char16_t kParametresParent[] = u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>";

// Every entry under a folder, symbolic links not followed: a file with its
// size, a folder with -1.
std::map<std::string, std::intmax_t> Entrees(const fs::path& ADossier) {
  std::map<std::string, std::intmax_t> r;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(ADossier, ec), fin; !ec && it != fin; it.increment(ec)) {
    const auto statut = it->symlink_status(ec);
    r[fs::relative(it->path(), ADossier, ec).string()] =
        fs::is_regular_file(statut) ? static_cast<std::intmax_t>(it->file_size(ec)) : -1;
  }
  return r;
}

class RouteFichiersPubliesDonnees : public TRouteProgramme {
 protected:
  RouteFichiersPubliesDonnees() : TRouteProgramme("/tmp/route-pubdon-XXXXXX") {}

  // The program in a folder of its own, with what it reads beside itself
  // (the web client's files, the help, the language modules) and without
  // the other programs: the build's folder is shared by every test.
  fs::path Programme(const fs::path& AConstruit) override {
    const fs::path dossier = FDossier / "programme";
    fs::create_directories(dossier);
    const fs::path programme = dossier / AConstruit.filename();
    std::error_code ec;
    fs::create_hard_link(AConstruit, programme, ec);
    if (ec) fs::copy_file(AConstruit, programme);
    for (const auto& e : fs::directory_iterator(AConstruit.parent_path())) {
      const bool executable =
          e.is_regular_file() && (e.status().permissions() & fs::perms::owner_exec) != fs::perms::none;
      if (!executable) fs::copy(e.path(), dossier / e.path().filename(), fs::copy_options::recursive);
    }
    return programme;
  }

  model::queries::TBaseXiVlq& BaseServeur() const { return FBanc->Serveur().Base(); }
};

TEST_F(RouteFichiersPubliesDonnees,
       FetchedFilesGoToTheDataFolderAndTheirAddressesAnswerWhileTheProgramsFolderIsLeftAlone) {
  const fs::path dossierProgramme = FDossier / "programme";
  const auto installe = Entrees(dossierProgramme);
  ASSERT_TRUE(installe.count("wwwroot")) << "the web client's files are installed beside the program";

  // The demo parent, his first child and that child's class, on the server's base.
  const TCompteDemo parent = FBanc->Compte("parent");
  ASSERT_FALSE(parent.Login.empty());
  auto& s = BaseServeur();
  const Cardinal responsable =
      s.RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(parent.Login));
  Cardinal enfant = 0;
  for (const Cardinal r : s.XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = *s.XiRelationEleveResponsable()->Lire(r);
    if (responsable != 0 && l.NumeroResponsable == responsable && l.AccesEspaceParents) enfant = l.NumeroEleve;
  }
  ASSERT_NE(enfant, 0u);
  const auto classes = s.RequetesEleve()->ListeDesClassesDeLEleveNumero(enfant);
  ASSERT_FALSE(classes.empty());
  const String lecteur = u"<Utilisateur N=\"" + Texte(s.XiResponsable()->NumeroEnIdent(responsable)) +
                         u"\"/><Membre N=\"" + Texte(s.XiEleve()->NumeroEnIdent(enfant)) + u"\"/>";

  const std::string image = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(2000, '\x37');
  const std::string menu = "Menu de la kermesse : crêpes et jus de pomme.";
  TActualiteIllustree cree;
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        cree = CreerActualiteIllustree(FBanc->Serveur(), classes.front(),
                                       std::floor(platform::HorlogeCourante().Maintenant()), image, menu);
      },
      erreur))
      << erreur;

  // The parent's pages give both addresses once the program has the rows,
  // and each answers once the program has fetched its file.
  String urlImage, urlMenu;
  TReponseBrute png, fichier;
  ASSERT_TRUE(FBanc->Client(
      [&] {
        String challenge;
        TNavigateur n(Port(), 2);
        n.Appeler(u"FonctionParametres", kParametresParent);
        n.Identifier(parent.Login, challenge);
        n.Authentifier(challenge, parent.MotDePasse);
        for (const auto fin = std::chrono::steady_clock::now() + 90s; std::chrono::steady_clock::now() < fin;
             std::this_thread::sleep_for(300ms)) {
          const TAppel liste = n.Appeler(u"PageActualites_Categories",
                                         u"<PageActualites_Categories>" + lecteur + u"</PageActualites_Categories>");
          platform::DocumentXml d;
          d.Charger(liste.Xml);
          for (const auto& c : d.Racine().Enfant(u"ListeCategories").Enfants(u"Categorie"))
            if (c.AttributOu(u"N", u"") == Texte(cree.Categorie)) urlImage = c.Enfant(u"Image").Texte();
          const TAppel detail =
              n.Appeler(u"PageActualites_Actualite", u"<PageActualites_Actualite>" + lecteur + u"<Actualite N=\"" +
                                                         Texte(cree.Actualite) + u"\"/></PageActualites_Actualite>");
          platform::DocumentXml e;
          e.Charger(detail.Xml);
          const auto urls = e.Racine().Enfant(u"Actualite").Enfants(u"Url");
          if (urls.size() == 1) {
            const String texte = urls[0].Texte();
            if (const size_t sep = texte.find(u"####"); sep != String::npos) urlMenu = texte.substr(sep + 4);
          }
          if (urlImage.empty() || urlMenu.empty()) continue;
          png = Get(Port(), "/" + platform::U8(urlImage));
          fichier = Get(Port(), "/" + platform::U8(urlMenu));
          if (png.Statut == 200 && fichier.Statut == 200) break;
        }
      },
      150s));
  ASSERT_FALSE(urlImage.empty()) << "the category's picture has no address";
  ASSERT_FALSE(urlMenu.empty()) << "the news item's document has no address";
  EXPECT_EQ(png.Statut, 200) << platform::U8(urlImage);
  EXPECT_EQ(png.Corps, image);
  EXPECT_EQ(fichier.Statut, 200) << platform::U8(urlMenu);
  EXPECT_EQ(fichier.Corps, menu);

  // The copies lie in the data folder's web root; nothing was added beside the program.
  const auto racineWeb = Entrees(FDossier / "donnees" / "wwwroot");
  const auto copie = [&](const std::string& ANom, const std::string& AContenu) {
    for (const auto& [chemin, taille] : racineWeb)
      if (taille == static_cast<std::intmax_t>(AContenu.size()) && fs::path(chemin).filename() == ANom) return chemin;
    return std::string();
  };
  EXPECT_TRUE(copie("Fete.png", image).starts_with("InternetCategorie/")) << copie("Fete.png", image);
  EXPECT_TRUE(copie("Menu.txt", menu).starts_with("DocJointEtablissement/")) << copie("Menu.txt", menu);
  std::string ajoutes;
  for (const auto& [chemin, taille] : Entrees(dossierProgramme))
    if (!installe.count(chemin) || installe.at(chemin) != taille) ajoutes += chemin + "\n";
  EXPECT_EQ(ajoutes, "") << "written beside the program";
}

}  // namespace
}  // namespace tests::route::route_fichiers_publies_donnees_test
