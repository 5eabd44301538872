// The published files end to end through the program and the simulated
// server on the demo school: files another client stores (a news
// category's picture, a school document attached to a news item, a
// teacher's document) reach the web server's cache, the pages give their
// addresses, and a GET of each address answers the file's bytes. A school
// document is refused by its plain address: only its secured path serves it.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Type_LoginCrypte.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "platform/Horloge.h"
#include "tests/route/FichiersPubliesRoute.h"

namespace tests::route::route_fichiers_publies_test {
namespace {

using core::Cardinal;
using core::String;
using N = model::shared::TypeNatureLienExterne;
using O = model::shared::TypeGenreOngletInternet;
namespace sl = model::schoollife;

constexpr int kEspaceProfesseur = 1, kEspaceParent = 2;
constexpr Cardinal kGenreDocumentJoint = 1;

class RouteFichiersPublies : public TRouteFichiersPublies {
 protected:
  RouteFichiersPublies() : TRouteFichiersPublies("/tmp/route-publies-XXXXXX") {}
};

TEST_F(RouteFichiersPublies, TheNewsPictureAndDocumentAddressesAnswerTheirFilesAndTheDocumentsPlainAddressIsRefused) {
  PublierOngletParent(O::Onglet_Actualites);
  if (HasFatalFailure()) return;
  const TParentDemo parent = ParentDemo();
  ASSERT_NE(parent.Enfant, 0u);
  auto& web = *XiWeb();
  const auto classes = web.RequetesEleve()->ListeDesClassesDeLEleveNumero(parent.Enfant);
  ASSERT_FALSE(classes.empty());
  const Cardinal identClasse = web.XiClasse()->NumeroEnIdent(classes.front());
  const double aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  const std::string image = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(3000, '\x42');
  const std::string menu = "Menu du repas de fin d'année : entrée, plat, dessert.";
  Cardinal identImage = 0, identMenu = 0, identActualite = 0, identCategorie = 0;
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        const TActualiteIllustree cree = CreerActualiteIllustree(
            FBanc->Serveur(), XiServeur().XiClasse()->IdentEnNumero(identClasse), aujourdhui, image, menu);
        identImage = cree.Image;
        identMenu = cree.Document;
        identCategorie = cree.Categorie;
        identActualite = cree.Actualite;
      },
      erreur))
      << erreur;
  ASSERT_TRUE(AttendreCopie(identImage));
  ASSERT_TRUE(AttendreCopie(identMenu));
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const Cardinal n = web.XiInternetInfosDiverses()->IdentEnNumero(identActualite);
        return n &&
               !web.XiInternetRelationActualiteDocJointEtablissement()
                    ->NumerosDocJointEtablissementDeCibleNumero(n)
                    .empty() &&
               !web.XiInternetRelationActualitePublic()->NumerosArticles().empty();
      },
      std::chrono::seconds(30)));

  const String lecteur = u"<Utilisateur N=\"" + Texte(web.XiResponsable()->NumeroEnIdent(parent.Parent)) +
                         u"\"/><Membre N=\"" + Texte(web.XiEleve()->NumeroEnIdent(parent.Enfant)) + u"\"/>";
  TAppel liste, detail;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(parent.Compte.Login, challenge);
    n.Authentifier(challenge, parent.Compte.MotDePasse);
    liste = n.Appeler(u"PageActualites_Categories",
                      u"<PageActualites_Categories>" + lecteur + u"</PageActualites_Categories>");
    detail = n.Appeler(u"PageActualites_Actualite", u"<PageActualites_Actualite>" + lecteur + u"<Actualite N=\"" +
                                                        Texte(identActualite) + u"\"/></PageActualites_Actualite>");
  }));
  // The category's picture: a public address.
  String urlImage;
  {
    const auto d = Document(liste.Xml);
    for (const auto& c : d.Racine().Enfant(u"ListeCategories").Enfants(u"Categorie"))
      if (c.AttributOu(u"N", u"") == Texte(identCategorie)) urlImage = c.Enfant(u"Image").Texte();
  }
  ASSERT_FALSE(urlImage.empty()) << platform::U8(liste.Xml);
  const TReponseBrute png = Telecharger(urlImage);
  EXPECT_EQ(png.Statut, 200) << platform::U8(urlImage);
  EXPECT_EQ(png.Corps, image);
  EXPECT_NE(png.Entetes.find("image/png"), std::string::npos) << png.Entetes;
  // The item's document: "label####secured path".
  String urlMenu;
  {
    const auto d = Document(detail.Xml);
    const auto urls = d.Racine().Enfant(u"Actualite").Enfants(u"Url");
    ASSERT_EQ(urls.size(), 1u) << platform::U8(detail.Xml);
    const String texte = urls[0].Texte();
    const size_t sep = texte.find(u"####");
    ASSERT_NE(sep, String::npos) << platform::U8(texte);
    EXPECT_EQ(texte.substr(0, sep), u"Menu de la fête");
    urlMenu = texte.substr(sep + 4);
  }
  ASSERT_EQ(urlMenu.rfind(u"cheminsecurise", 0), 0u) << platform::U8(urlMenu);
  const TReponseBrute fichier = Telecharger(urlMenu);
  EXPECT_EQ(fichier.Statut, 200) << platform::U8(urlMenu);
  EXPECT_EQ(fichier.Corps, menu);
  const String clair = u"DocJointEtablissement/" + Texte(identMenu) + u"/Menu.txt";
  EXPECT_EQ(Telecharger(clair).Statut, 404);
  // Nor by a POST, whose path the session's filter does not read.
  TReponseBrute poste;
  ASSERT_TRUE(Client([&] { poste = Post(FBanc->PortHttp(), "/" + platform::U8(clair), {}); }));
  EXPECT_EQ(poste.Statut, 405);
  EXPECT_EQ(poste.Corps.find(menu), std::string::npos);
  // The picture's address with another file name answers nothing.
  EXPECT_EQ(Telecharger(u"InternetCategorie/" + Texte(identImage) + u"/Autre.png").Statut, 404);
}

TEST_F(RouteFichiersPublies, TheTeachersDiaryDocumentAddressAnswersItsFile) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& web = *XiWeb();
  const Cardinal prof = ProfesseurDuCompte(compte);
  ASSERT_NE(prof, 0u);
  const Cardinal identProf = web.XiProfesseur()->NumeroEnIdent(prof);
  const std::string contenu = "Exercices 1 à 4 page 52, corrigés en classe.";
  Cardinal identFichier = 0, identDocument = 0;
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        auto& s = XiServeur();
        const Cardinal f = FichierServeur(kGenreDocumentJoint, u"Exercices.txt", contenu);
        identFichier = s.XiFichierExterne()->Get(f).Ident;
        const Cardinal d = LigneServeur(s.XiDocumentJoint(), [&](sl::TypeDocumentJoint& r) {
          r.LienExterne.NatureDocument = N::DJ_Fichier;
          r.LienExterne.LibellePublie = u"Exercices du chapitre 3";
          r.LienExterne.NumeroFichierExterne = f;
          r.NumeroProfesseur = s.XiProfesseur()->IdentEnNumero(identProf);
        });
        identDocument = s.XiDocumentJoint()->Get(d).Ident;
      },
      erreur))
      << erreur;
  ASSERT_TRUE(AttendreCopie(identFichier));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiDocumentJoint()->IdentEnNumero(identDocument) != 0; },
                            std::chrono::seconds(30)));
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    page = n.Appeler(u"PageSaisieCahierDeTextes", u"<PageSaisieCahierDeTextes><Professeur N=\"" + Texte(identProf) +
                                                      u"\"/></PageSaisieCahierDeTextes>");
  }));
  const auto d = Document(page.Xml);
  String url;
  for (const auto& p : d.Racine().Enfant(u"ListeDocumentsJoints").Enfants(u"PieceJointe"))
    if (p.AttributOu(u"N", u"") == Texte(identDocument)) url = p.Enfant(u"Url").Texte();
  ASSERT_FALSE(url.empty()) << platform::U8(page.Xml.substr(0, 2000));
  const TReponseBrute fichier = Telecharger(url);
  EXPECT_EQ(fichier.Statut, 200) << platform::U8(url);
  EXPECT_EQ(fichier.Corps, contenu);
}

}  // namespace
}  // namespace tests::route::route_fichiers_publies_test
