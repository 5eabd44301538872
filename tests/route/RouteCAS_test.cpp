// The CAS relay end to end through the program and the simulated server on
// the demo school: the relay's federation finds the demo parent's child by
// name and birth date, the program records the ticket's login as the
// child's CAS login through its remote proxy of the students' service, the
// database server broadcasts it back, and the next ticket, under another
// name, finds the child by that login alone. A token request for the demo
// parent gives a connection token.
#include <gtest/gtest.h>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/AccesGestionnaireCAS.h"
#include "web/protocol/ParametresENT.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route::routecas_test {
namespace {

using core::Cardinal;
using core::String;
using namespace std::chrono_literals;
using X = web::protocol::TXmlDonneesProduit;

struct TTicket {
  String Nom, Prenom;
  core::TDateTime DateNaissance = 0;
  String Login;
};

String Texte(const platform::DocumentXml& ADocument) { return platform::U16(ADocument.Racine().EnTexteUtf8()); }

String MessageFederation(const TTicket& ATicket, core::Integer AEspace) {
  platform::DocumentXml d;
  auto racine = d.CreerRacine(u"CAS_FederationIdentites");
  X::CreerCategorie(X::CreerCategorie(racine, u"Espaces", -1, -1), u"Espace", AEspace, -1);
  racine.AjouterEnfant(u"nom").FixerTexte(ATicket.Nom);
  racine.AjouterEnfant(u"prenom").FixerTexte(ATicket.Prenom);
  racine.AjouterEnfant(u"login").FixerTexte(ATicket.Login);
  X::CreerDateTime(racine, u"dateNaissance", ATicket.DateNaissance, true);
  return Texte(d);
}

String MessageJeton(Cardinal AEspace, Cardinal AIdent) {
  platform::DocumentXml d;
  auto racine = d.CreerRacine(u"CAS_Frame");
  X::CreerCardinal(racine, u"espace", AEspace);
  X::CreerCategorie(racine, u"user", -1, AIdent);
  return Texte(d);
}

class RouteCAS : public TRouteEnProcessus {
 protected:
  RouteCAS() : TRouteEnProcessus("/tmp/route-cas-XXXXXX") {}
  void SetUp() override {
    TRouteEnProcessus::SetUp();
    const auto parametres = web::protocol::ObtenirGestionParametresENT();
    ASSERT_TRUE(parametres);
    parametres->SetActivationCAS(true);
    parametres->SetDesactivationCryptageCAS(true);
  }
  // The relay's federation through the program's manager: the XML after the version and "#".
  static platform::DocumentXml Federer(const TTicket& ATicket, core::Integer AEspace) {
    const auto cas = web::protocol::ObtenirGestionnaireCAS();
    EXPECT_TRUE(cas);
    platform::DocumentXml d;
    if (!cas) return d;
    const String reponse = cas->TraiterRequeteProxyCAS(MessageFederation(ATicket, AEspace), u"127.0.0.1", u"");
    const size_t diese = reponse.find(u'#');
    EXPECT_NE(diese, String::npos) << platform::U8(reponse);
    if (diese != String::npos) d.Charger(reponse.substr(diese + 1));
    return d;
  }
  // The "Espace" of that kind of an answer, null when none.
  static platform::NoeudXml Espace(const platform::DocumentXml& ADocument, const String& AGenre) {
    for (const auto& e : ADocument.Racine().Enfants(u"Espace"))
      if (e.AttributOu(u"G", u"") == AGenre) return e;
    return {};
  }
};

TEST_F(RouteCAS, TheChildIsFoundByNameGetsTheTicketsLoginAndIsFoundByItNext) {
  PublierEspaceEleves();
  const auto demo = ParentDemo();
  ASSERT_NE(demo.Enfant, 0u);
  const auto eleve = XiWeb()->XiEleve()->Get(demo.Enfant);
  ASSERT_TRUE(core::LoginCrypteVersChaine(eleve.LoginCAS).empty()) << "the demo child has no CAS login yet";
  const String login = u"CAS.ROUTE.ENFANT";
  TTicket ticket{eleve.Nom, eleve.Prenom, eleve.InfoNaissance.Date, login};
  auto d = Federer(ticket, 3);
  ASSERT_FALSE(d.Racine().EstNul());
  auto espace = Espace(d, u"3");
  ASSERT_FALSE(espace.EstNul()) << d.Racine().EnTexteUtf8();
  EXPECT_EQ(espace.Enfant(u"CodeErreur").AttributOu(u"G", u""), u"0");
  EXPECT_EQ(espace.Enfant(u"User").Enfant(u"Identifiant").Texte(), core::LoginCrypteVersChaine(eleve.Login));
  // Recorded on the database server, broadcast back to the web server's base.
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return XiWeb()->XiEleve()->NumeroArticleDeLoginCAS(core::ChaineVersLoginCrypte(login)) == demo.Enfant; },
      30s));
  ticket.Nom = u"AUTRE NOM";
  ticket.Login = u"cas.route.enfant";
  d = Federer(ticket, 3);
  espace = Espace(d, u"3");
  ASSERT_FALSE(espace.EstNul());
  EXPECT_EQ(espace.Enfant(u"CodeErreur").AttributOu(u"G", u""), u"0");
  EXPECT_EQ(espace.Enfant(u"User").Enfant(u"Identifiant").Texte(), core::LoginCrypteVersChaine(eleve.Login));
}

TEST_F(RouteCAS, ATokenRequestForTheDemoParentGivesAConnectionToken) {
  const auto demo = ParentDemo();
  ASSERT_NE(demo.Parent, 0u);
  const auto cas = web::protocol::ObtenirGestionnaireCAS();
  ASSERT_TRUE(cas);
  const Cardinal ident = XiWeb()->XiResponsable()->NumeroEnIdent(demo.Parent);
  platform::DocumentXml d;
  d.Charger(cas->TraiterRequeteProxyCAS(MessageJeton(2, ident), u"127.0.0.1", u""));
  ASSERT_EQ(d.Racine().Nom(), u"CAS_FrameReponse");
  EXPECT_TRUE(d.Racine().Enfant(u"Jeton").Texte().starts_with(u"ConnexionENT&&"));
  EXPECT_NE(d.Racine().Enfant(u"NumeroJeton").Texte(), u"0");
}

// The relay's two entries over HTTP reach the program's manager once this
// machine is an allowed relay, and are refused again when it is withdrawn.
TEST_F(RouteCAS, TheRelayEntriesOverHttpReachTheProgramsManagerFromAnAllowedAddressOnly) {
  const auto demo = ParentDemo();
  ASSERT_NE(demo.Parent, 0u);
  const Cardinal ident = XiWeb()->XiResponsable()->NumeroEnIdent(demo.Parent);
  const auto parametres = web::protocol::ObtenirGestionParametresENT();
  ASSERT_TRUE(parametres);
  const auto poster = [&](const std::string& AChemin, const String& AMessage) {
    TReponseBrute r;
    EXPECT_TRUE(Client([&] { r = Post(FBanc->PortHttp(), AChemin, {{"ParametresProxyCAS", AMessage}}); }));
    EXPECT_EQ(r.Statut, 200) << AChemin;
    return platform::U16(r.Corps);
  };
  // The refusal of an address that is no relay: error code 1.
  const auto refuse = [](const String& AReponse) {
    platform::DocumentXml d;
    return d.Charger(AReponse).Ok && d.Racine().Enfant(u"CodeErreur").AttributOu(u"G", u"") == u"1";
  };
  EXPECT_TRUE(refuse(poster("/appelProxyCAS", MessageJeton(2, ident)))) << "not a relay yet";

  ASSERT_GE(parametres->AjouterIPProxyCASAutorisee(u"127.0.0.1"), 0);
  platform::DocumentXml jeton;
  ASSERT_TRUE(jeton.Charger(poster("/appelProxyCAS", MessageJeton(2, ident))).Ok);
  ASSERT_EQ(jeton.Racine().Nom(), u"CAS_FrameReponse");
  EXPECT_TRUE(jeton.Racine().Enfant(u"Jeton").Texte().starts_with(u"ConnexionENT&&"));
  platform::DocumentXml init;
  ASSERT_TRUE(init.Charger(poster("/appelInitCAS", u"<CAS_Initialisation/>")).Ok);
  EXPECT_EQ(init.Racine().Nom(), u"CAS_InitialisationReponse");

  parametres->SupprimerIPProxyCASAutorisee(u"127.0.0.1");
  EXPECT_TRUE(refuse(poster("/appelInitCAS", u"<CAS_Initialisation/>")));
}

}  // namespace
}  // namespace tests::route::routecas_test
