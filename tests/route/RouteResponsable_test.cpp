// A guardian made on the web server, end to end: the web server creates a
// guardian, gives him a password and links him to one child through its
// remote proxies of the guardians' and the links' services; the database
// server runs the calls and broadcasts the rows back; the guardian logs in
// to the parents' space and sees his child, no longer once the link closes
// the space, and not at all once he is deleted, when the web server's base
// holds none of his login rows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

#include "core/ControleMotDePasse.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "formats/product/NetBaseVlq.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "programs/shell/InstallationProgramme.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_responsable_test {
namespace {

namespace fs = std::filesystem;
namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr int kEspaceParent = 2;

class RouteResponsable : public TRouteEnProcessus {
 protected:
  RouteResponsable() : TRouteEnProcessus("/tmp/route-resp-XXXXXX") {}

  // A login to the parents' space: the answer to the authentication.
  TAppel Connexion(const String& ALogin, const String& AMotDePasse) {
    return Connecter(kEspaceParent, ALogin, AMotDePasse);
  }
  // The "G" of each element ANom of the answer, in document order.
  static std::vector<String> Genres(const TAppel& AAppel, const String& ANom) {
    platform::DocumentXml d;
    d.Charger(AAppel.Xml);
    std::vector<String> r;
    for (const auto& e : d.Racine().SelectionnerNoeuds(u"//" + ANom)) r.push_back(e.AttributOu(u"G", u""));
    return r;
  }
};

TEST_F(RouteResponsable, AGuardianMadeOnTheWebServerSeesHisChildUntilTheLinkClosesAndKeepsNoLogin) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const auto parents = mc::Acceder<mc::IServiceResponsable>(*liste);
  const auto liens = mc::Acceder<mc::IServiceRelationEleveResponsable>(*liste);
  ASSERT_TRUE(parents && liens);

  Cardinal parent = 0, lien = 0;
  ASSERT_NO_THROW(Reussi(parents->Creer(u"Martin", u"Paul", u"12 rue des Lilas", 0, parent)));
  ASSERT_NE(parent, 0u);
  const String login = u"PMARTIN";
  ASSERT_NO_THROW(Reussi(parents->ModifierLogin(parent, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(login)))));
  ASSERT_NO_THROW(Reussi(parents->ModifierMotDePasse(
      parent, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"secret")), false)));
  Cardinal eleve = 0;
  for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
    if (!XiWeb()->XiEleve()->Lire(e)->Historique) {
      eleve = e;
      break;
    }
  ASSERT_NE(eleve, 0u) << "the demo school has current students";
  ASSERT_NO_THROW(Reussi(liens->Creer(eleve, parent, 1, lien)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        if (!XiWeb()->XiRelationEleveResponsable()->Existe(lien) || !XiWeb()->XiResponsable()->Existe(parent)) return false;
        const auto* a = XiWeb()->XiAuthentifiant()->Lire(XiWeb()->XiResponsable()->Get(parent).NumeroAuthentifiant);
        return a && core::LoginsCryptesEgaux(a->Login, core::ChaineVersLoginCrypte(login)) &&
               core::MotsDePasseCryptesEgaux(a->MotDePasse, core::ChaineVersMotDePasseCrypte(u"SECRET"));
      },
      30s));

  const TAppel ouvert = Connexion(u"pmartin", u"secret");
  EXPECT_EQ(Genres(ouvert, u"Acces"), std::vector<String>{}) << platform::U8(ouvert.Xml);
  EXPECT_EQ(Genres(ouvert, u"Ressource"), (std::vector<String>{u"", u"4"})) << platform::U8(ouvert.Xml);

  ASSERT_NO_THROW(Reussi(liens->ModifierAccesEspaceParents(lien, false)));
  ASSERT_TRUE(FBanc->Pomper([&] { return !XiWeb()->XiRelationEleveResponsable()->Lire(lien)->AccesEspaceParents; }, 30s));
  const TAppel ferme = Connexion(u"pmartin", u"secret");
  EXPECT_EQ(Genres(ferme, u"Acces"), std::vector<String>{u"5"}) << platform::U8(ferme.Xml);
  EXPECT_TRUE(Genres(ferme, u"Ressource").empty()) << platform::U8(ferme.Xml);

  const auto r = XiWeb()->XiResponsable()->Get(parent);
  std::vector<Cardinal> idents;
  for (const Cardinal a : {r.NumeroAuthentifiant, r.NumeroAuthentifiantENT, r.NumeroAuthentifiantCAS})
    if (XiWeb()->XiAuthentifiant()->Existe(a)) idents.push_back(XiWeb()->XiAuthentifiant()->Get(a).Ident);
  ASSERT_EQ(idents.size(), 2u) << "a product and a workspace login";
  ASSERT_NO_THROW(Reussi(parents->Supprimer(parent)));
  const auto aucunLogin = [&] {
    return std::none_of(idents.begin(), idents.end(),
                        [&](Cardinal i) { return XiWeb()->XiAuthentifiant()->IdentEnNumero(i) != 0; });
  };
  ASSERT_TRUE(FBanc->Pomper([&] { return !XiWeb()->XiResponsable()->Existe(parent) && aucunLogin(); }, 30s))
      << "the web server's base still holds him or one of his logins";
  const TAppel supprime = Connexion(u"pmartin", u"secret");
  EXPECT_EQ(Genres(supprime, u"Acces"), std::vector<String>{u"1"}) << platform::U8(supprime.Xml);
  for (const Cardinal a : XiWeb()->XiAuthentifiant()->NumerosArticles())
    EXPECT_FALSE(core::LoginsCryptesEgaux(XiWeb()->XiAuthentifiant()->Lire(a)->Login, core::ChaineVersLoginCrypte(login)));
}

// The administrator changes a parent's password on the database server: the
// web server, running on, takes the new one and refuses the old one; the
// trace names neither.
TEST_F(RouteResponsable, APasswordChangedByTheAdministratorServesAtOnceAndTheOldOneIsRefused) {
  auto& services = FBanc->Serveur().ServicesBase();
  const auto parents = mc::Acceder<mc::IServiceResponsable>(services);
  const auto liens = mc::Acceder<mc::IServiceRelationEleveResponsable>(services);
  Cardinal eleve = 0;
  for (const Cardinal e : FBanc->Serveur().Base().XiEleve()->NumerosArticles())
    if (!FBanc->Serveur().Base().XiEleve()->Lire(e)->Historique) {
      eleve = e;
      break;
    }
  ASSERT_NE(eleve, 0u);
  const auto motDePasse = [](const String& AClair) {
    return core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(AClair));
  };
  Cardinal parent = 0, lien = 0;
  std::string erreur;
  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] {
        Reussi(parents->Creer(u"Lefort", u"Anne", u"3 place du Puits", 0, parent));
        Reussi(parents->ModifierLogin(parent, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(u"ALEFORT"))));
        Reussi(parents->ModifierMotDePasse(parent, motDePasse(u"avant-2026"), false));
        Reussi(liens->Creer(eleve, parent, 1, lien));
      },
      erreur))
      << erreur;
  const auto connue = [&](const String& AClair) {
    const auto* p = XiWeb()->XiResponsable()->Lire(XiWeb()->XiResponsable()->IdentEnNumero(
        FBanc->Serveur().Base().XiResponsable()->Get(parent).Ident));
    const auto* a = p ? XiWeb()->XiAuthentifiant()->Lire(p->NumeroAuthentifiant) : nullptr;
    return a && core::MotsDePasseCryptesEgaux(a->MotDePasse, core::ChaineVersMotDePasseCrypte(AClair));
  };
  ASSERT_TRUE(FBanc->Pomper([&] { return connue(u"avant-2026"); }, 30s));
  EXPECT_EQ(Genres(Connexion(u"alefort", u"avant-2026"), u"Acces"), std::vector<String>{});

  ASSERT_TRUE(FBanc->Serveur().ModifierCommeAutreClient(
      [&] { Reussi(parents->ModifierMotDePasse(parent, motDePasse(u"apres-2027"), false)); }, erreur))
      << erreur;
  ASSERT_TRUE(FBanc->Pomper([&] { return connue(u"apres-2027"); }, 30s));
  const TAppel nouveau = Connexion(u"alefort", u"apres-2027");
  EXPECT_EQ(Genres(nouveau, u"Acces"), std::vector<String>{}) << platform::U8(nouveau.Xml);
  EXPECT_EQ(Genres(nouveau, u"Ressource"), (std::vector<String>{u"", u"4"})) << platform::U8(nouveau.Xml);
  const TAppel ancien = Connexion(u"alefort", u"avant-2026");
  EXPECT_EQ(Genres(ancien, u"Acces"), std::vector<String>{u"1"}) << platform::U8(ancien.Xml);
  const std::string trace = FBanc->Trace();
  for (const char* secret : {"avant-2026", "AVANT-2026", "apres-2027", "APRES-2027"})
    EXPECT_EQ(trace.find(secret), std::string::npos) << secret;
}

}  // namespace
}  // namespace tests::route::route_responsable_test
