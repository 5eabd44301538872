// The homework gadget end to end: the students' space and its gadget tab
// are published through the web server's own proxy; the demo student logs
// in and reads his gadget account page, whose link code names him; the
// running program's gadget manager builds his package for a host and
// answers the data requests a gadget makes with the codes of that package:
// his homework and the holidays, the update notice or error, and the
// refusals of another key's code and of the parents' space kind.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "core/Type_LoginCrypte.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/BoucleEvenements.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "platform/Zip.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/CryptageParametres.h"
#include "web/protocol/GestionnaireGadgets.h"
#include "web/protocol/XmlDonneesProduit.h"
#include "webserver/ServeurHttp.h"

namespace tests::route::routegadgets_test {
namespace {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;
using namespace std::chrono_literals;

constexpr int kEspaceEleveGadget = 3;

String Nombre(uint64_t A) { return platform::U16(std::to_string(A)); }

class RouteGadgets : public TRouteEnProcessus {
 protected:
  RouteGadgets() : TRouteEnProcessus("/tmp/route-gadgets-XXXXXX") {}

  void SetUp() override {
    TRouteEnProcessus::SetUp();
    if (HasFatalFailure()) return;
    PublierEspaceEleves();
  }
  void PublierOngletGadget() {
    auto* table = XiWeb()->XiPublicationSurInternet();
    const Cardinal numero =
        table->IdentEnNumero(table->GetOnglet(webserver::TypeGenreEspace::Espace_Eleve, O::Onglet_CompteGadget));
    ASSERT_NE(numero, 0u) << "the students' space lists the gadget tab";
    const auto service =
        model::contracts::Acceder<model::contracts::IServicePublicationSurInternet>(*XiWeb()->ListeProxies());
    ASSERT_TRUE(service);
    ASSERT_NO_THROW(Reussi(service->ModifierPublie(numero, true, false)));
    ASSERT_TRUE(FBanc->Pomper(
        [&] { return table->GetOngletPublie(webserver::TypeGenreEspace::Espace_Eleve, O::Onglet_CompteGadget); }, 30s));
  }
  // The demo student's record number in the web server's base.
  Cardinal EleveDemo(const String& ALogin) const {
    for (const Cardinal n : XiWeb()->XiEleve()->NumerosArticles())
      if (core::LoginCrypteVersChaine(XiWeb()->XiEleve()->Get(n).Login) == ALogin) return n;
    return 0;
  }
  // The package the program builds for a ".gadget" request with that host.
  // AEleve: the student's Ident, as the link code decodes.
  std::optional<std::string> Paquet(Cardinal AEleve, core::Integer AEspace, const std::string& AHote) {
    platform::BoucleEvenements boucle;
    webserver::TKxServeurHttp serveur(&boucle);
    platform::HttpRequete r;
    r.Methode = "GET";
    r.Cible = "/CahierDeTexte_x.gadget?host=" + AHote;
    webserver::TKxConnexionHttp c(serveur, r);
    c.Analyser();
    return web::protocol::ObtenirGestionnaireGadgets()->GenererPaquetGadget(c, AEleve, u"x", 0, AEspace);
  }
  static String Appel(const String& ARequete) {
    platform::BoucleEvenements boucle;
    webserver::TKxServeurHttp serveur(&boucle);
    platform::HttpRequete r;
    r.Methode = "POST";
    webserver::TKxConnexionHttp c(serveur, r);
    return web::protocol::ObtenirGestionnaireGadgets()->TraiterAppelGadget(ARequete, c);
  }
  // The three codes of the package's script, by the name of their line.
  static std::map<std::string, String> Codes(const std::string& APaquet) {
    std::map<std::string, String> r;
    auto archive = platform::ArchiveZipLecture::OuvrirEnMemoire(APaquet);
    if (!archive) return r;
    const auto js = archive->Lire("js/ParametresSysteme.js");
    if (!js) return r;
    const std::string texte(js->begin(), js->end());
    for (const char* nom : {"GenreGadget", "NumeroUtilisateur", "GenreEspace"}) {
      const std::string debut = std::string("this.") + nom + " = \"";
      const size_t p = texte.find(debut);
      if (p == std::string::npos) continue;
      const size_t d = p + debut.size();
      r[nom] = platform::U16(texte.substr(d, texte.find('"', d) - d));
    }
    return r;
  }
  static String Requete(const String& AVersion, const String& AGadget, const String& AEspace, const String& AIdent) {
    return u"<ParametresGadget><VersionGadget>" + AVersion + u"</VersionGadget><donneeGenreGadget>" + AGadget +
           u"</donneeGenreGadget><donneeGenreEspace>" + AEspace + u"</donneeGenreEspace><donneeNumeroUtilisateur>" +
           AIdent + u"</donneeNumeroUtilisateur></ParametresGadget>";
  }
};

TEST_F(RouteGadgets, TheDemoStudentsAccountPageAndPackageLeadToHisHomeworkThroughTheGadgetsRequests) {
  PublierOngletGadget();
  if (HasFatalFailure()) return;
  ASSERT_TRUE(web::protocol::ObtenirGestionnaireGadgets()) << "registered at start-up";
  const TCompteDemo compte = CompteDemo("eleve");
  const String login = compte.Login, motDePasse = compte.MotDePasse;
  ASSERT_FALSE(login.empty());
  const Cardinal eleve = EleveDemo(login);
  ASSERT_NE(eleve, 0u);
  const Cardinal ident = XiWeb()->XiEleve()->NumeroEnIdent(eleve);

  // His account page, through the scripted browser.
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceEleveGadget);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"3\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageCompteGadgets",
                     u"<PageCompteGadgets><Eleve N=\"" + Nombre(ident) + u"\"/></PageCompteGadgets>");
  }));
  const String code = Contenu(page.Xml, u"RessourcePourUrl");
  ASSERT_FALSE(code.empty()) << platform::U8(page.Xml.substr(0, 600));
  EXPECT_EQ(web::protocol::DecoderIdentGadget(code), ident);

  // His package, for the host the page was served from.
  const std::string hote = "127.0.0.1:" + std::to_string(FBanc->PortHttp());
  const auto paquet = Paquet(ident, 3, hote);
  ASSERT_TRUE(paquet);
  EXPECT_FALSE(Paquet(ident, 3, "x';alert(1);//")) << "not a host";
  EXPECT_FALSE(Paquet(ident + 100000, 3, hote)) << "no such student";
  const auto codes = Codes(*paquet);
  ASSERT_EQ(codes.size(), 3u);

  // The data the gadget then asks for.
  const auto document = [](const String& AXml) {
    platform::DocumentXml d;
    EXPECT_TRUE(d.Charger(AXml).Ok) << platform::U8(AXml.substr(0, 300));
    return d;
  };
  const String versionServeur = u"1.2.1";
  const double avant = platform::HorlogeCourante().Maintenant();
  const auto donnees = document(Appel(Requete(versionServeur, codes.at("GenreGadget"), codes.at("GenreEspace"),
                                              codes.at("NumeroUtilisateur"))));
  const auto racine = donnees.Racine();
  ASSERT_EQ(racine.Nom(), u"Racine");
  EXPECT_TRUE(racine.Enfant(u"Erreur").EstNul()) << racine.EnTexteUtf8();
  EXPECT_FALSE(racine.Enfant(u"ListeTravauxAFaire").EstNul());
  EXPECT_FALSE(racine.Enfant(u"ListeCahierDeTextes").EstNul());
  EXPECT_FALSE(racine.Enfant(u"Ferie").EstNul());
  EXPECT_TRUE(racine.Enfant(u"Info").EstNul());
  core::TDateTime premiere = 0, derniere = 0;
  web::protocol::TXmlDonneesProduit::GetDateTime(premiere, racine, u"PremiereDate", true);
  web::protocol::TXmlDonneesProduit::GetDateTime(derniere, racine, u"DerniereDate", true);
  EXPECT_GE(premiere, std::floor(avant));
  EXPECT_GE(derniere - premiere, 28 - 1e-5) << "four weeks, more with holidays";
  EXPECT_LE(derniere - premiere, 28 + 7 * 4 + 1e-5);

  const auto erreur = [&](const String& AXml) {
    return document(AXml).Racine().Enfant(u"Erreur").AttributOu(u"G", u"-");
  };
  const struct {
    const char16_t* Version;
    const char16_t* Code;
    bool Info;
  } kVersions[] = {{u"1.2.0", u"-", true}, {u"1.1.9", u"1", false}, {u"2.0.0", u"-", false}};
  for (const auto& v : kVersions) {
    const String xml =
        Appel(Requete(v.Version, codes.at("GenreGadget"), codes.at("GenreEspace"), codes.at("NumeroUtilisateur")));
    EXPECT_EQ(erreur(xml), v.Code) << platform::U8(v.Version);
    EXPECT_EQ(!document(xml).Racine().Enfant(u"Info").EstNul(), v.Info) << platform::U8(v.Version);
  }
  // Another key's code, and the parents' space kind for this valid student.
  const String autreCle = web::protocol::CrypterParametreGadget(Nombre(ident), u"FFFFFFFFFFFFFFFF");
  EXPECT_EQ(erreur(Appel(Requete(versionServeur, codes.at("GenreGadget"), codes.at("GenreEspace"), autreCle))), u"2");
  const auto paquetParents = Paquet(ident, 2, hote);
  ASSERT_TRUE(paquetParents);
  const auto codesParents = Codes(*paquetParents);
  ASSERT_EQ(codesParents.size(), 3u);
  EXPECT_EQ(erreur(Appel(Requete(versionServeur, codes.at("GenreGadget"), codesParents.at("GenreEspace"),
                                 codes.at("NumeroUtilisateur")))),
            u"3");
  EXPECT_EQ(erreur(Appel(u"")), u"2");
}

// The same package and data requests through the program's two HTTP
// entries: the ".gadget" GET carries the student's link code, the POST the
// gadget's parameters; outside the students' space no package is built.
TEST_F(RouteGadgets, TheGadgetEntriesOverHttpReachTheProgramsManager) {
  PublierOngletGadget();
  if (HasFatalFailure()) return;
  const Cardinal eleve = EleveDemo(CompteDemo("eleve").Login);
  ASSERT_NE(eleve, 0u);
  const Cardinal ident = XiWeb()->XiEleve()->NumeroEnIdent(eleve);
  const std::string hote = "127.0.0.1:" + std::to_string(FBanc->PortHttp());
  const std::string code = platform::U8(web::protocol::CoderIdentGadget(ident));
  const auto get = [&](const std::string& AEspace) {
    TReponseBrute r;
    EXPECT_TRUE(Client([&] {
      r = Get(FBanc->PortHttp(), "/gadgets/CahierDeTexte_x.gadget?host=" + hote + "&espace=" + AEspace +
                                     "&genreGadget=0&utilisateur=" + code);
    }));
    return r;
  };
  const TReponseBrute paquet = get("3");
  EXPECT_EQ(paquet.Statut, 200);
  EXPECT_NE(paquet.Entetes.find("application/x-windows-gadget"), std::string::npos) << paquet.Entetes;
  const auto codes = Codes(paquet.Corps);
  ASSERT_EQ(codes.size(), 3u) << "a package with its script";
  EXPECT_EQ(get("2").Corps, "") << "no student outside the students' space";

  TReponseBrute appel;
  ASSERT_TRUE(Client([&] {
    appel = Post(FBanc->PortHttp(), "/appelGadget",
                 {{"ParametresGadget", Requete(u"1.2.1", codes.at("GenreGadget"), codes.at("GenreEspace"),
                                               codes.at("NumeroUtilisateur"))}});
  }));
  EXPECT_EQ(appel.Statut, 200);
  platform::DocumentXml d;
  ASSERT_TRUE(d.Charger(platform::U16(appel.Corps)).Ok) << appel.Corps.substr(0, 300);
  ASSERT_EQ(d.Racine().Nom(), u"Racine");
  EXPECT_TRUE(d.Racine().Enfant(u"Erreur").EstNul()) << appel.Corps.substr(0, 300);
  ASSERT_FALSE(d.Racine().Enfant(u"ListeTravauxAFaire").EstNul());
  // His homework, as his package built by the manager directly asks it.
  const auto direct = Paquet(ident, 3, hote);
  ASSERT_TRUE(direct);
  const auto codesDirects = Codes(*direct);
  ASSERT_EQ(codesDirects.size(), 3u);
  platform::DocumentXml attendu;
  ASSERT_TRUE(attendu
                  .Charger(Appel(Requete(u"1.2.1", codesDirects.at("GenreGadget"), codesDirects.at("GenreEspace"),
                                         codesDirects.at("NumeroUtilisateur"))))
                  .Ok);
  EXPECT_EQ(d.Racine().Enfant(u"ListeTravauxAFaire").EnTexteUtf8(),
            attendu.Racine().Enfant(u"ListeTravauxAFaire").EnTexteUtf8());
}

}  // namespace
}  // namespace tests::route::routegadgets_test
