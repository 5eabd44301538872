// Holidays made on the web server, end to end: the web server creates two
// holidays and labels them through its remote proxy of the holidays'
// service; the database server runs the calls and broadcasts the rows back;
// a guardian made the same way reads them in "PageVacances". Once the
// database server's year starts after the first holiday, bringing the
// holidays inside the year from the web server deletes it on both sides.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/lien/BancLien.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

namespace tests::route::route_vacances_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

constexpr int kEspaceParent = 2;

class RouteVacances : public TRouteEnProcessus {
 protected:
  RouteVacances() : TRouteEnProcessus("/tmp/route-vacances-XXXXXX") {}

  // A guardian of one current student, who may log in to the parents' space.
  void CreerParent(const String& ALogin) {
    auto* liste = XiWeb()->ListeProxies();
    const auto parents = mc::Acceder<mc::IServiceResponsable>(*liste);
    const auto liens = mc::Acceder<mc::IServiceRelationEleveResponsable>(*liste);
    Cardinal parent = 0, lien = 0, eleve = 0;
    ASSERT_NO_THROW(Reussi(parents->Creer(u"Durand", u"Anne", u"3 place du Marché", 0, parent)));
    ASSERT_NO_THROW(Reussi(parents->ModifierLogin(parent, core::LoginCrypteVersHexa(core::ChaineVersLoginCrypte(ALogin)))));
    ASSERT_NO_THROW(Reussi(parents->ModifierMotDePasse(
        parent, core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"secret")), false)));
    for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
      if (!XiWeb()->XiEleve()->Lire(e)->Historique) {
        eleve = e;
        break;
      }
    ASSERT_NE(eleve, 0u);
    ASSERT_NO_THROW(Reussi(liens->Creer(eleve, parent, 1, lien)));
    ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiRelationEleveResponsable()->Existe(lien); }, 30s));
  }

  // ("N", "L") of each holiday of "PageVacances" seen by that guardian.
  std::vector<std::pair<String, String>> Vacances(const String& ALogin) {
    TAppel vacances;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceParent);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
      n.Identifier(ALogin, challenge);
      n.Authentifier(challenge, u"secret");
      vacances = n.Appeler(u"PageVacances", u"<PageVacances/>");
    }));
    platform::DocumentXml d;
    d.Charger(vacances.Xml);
    EXPECT_EQ(d.Racine().Nom(), u"PageVacancesReponse") << platform::U8(vacances.Xml.substr(0, 200));
    std::vector<std::pair<String, String>> r;
    for (const auto& v : d.Racine().Enfants(u"Vacance")) r.emplace_back(v.AttributOu(u"N", u""), v.AttributOu(u"L", u""));
    return r;
  }
};

TEST_F(RouteVacances, HolidaysMadeOnTheWebServerAreListedAndTheYearsBoundsDeleteThoseBeforeIt) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceJourFerie> feries = mc::Acceder<mc::IServiceJourFerie>(*liste);
  ASSERT_TRUE(feries);
  const core::TDateTime premiere = XiWeb()->ParametresAnnee()->PremiereDate();
  ASSERT_GT(premiere, 0);
  Cardinal tot = 0, tard = 0;
  ASSERT_NO_THROW(Reussi(feries->Creer(premiere + 3, premiere + 4.99, tot)));
  ASSERT_NO_THROW(Reussi(feries->ModifierLibelle(tot, u"Pont d'automne")));
  ASSERT_NO_THROW(Reussi(feries->Creer(premiere + 60, premiere + 61.99, tard)));
  ASSERT_NO_THROW(Reussi(feries->ModifierLibelle(tard, u"Journée pédagogique")));
  auto* web = XiWeb()->XiJourFerie();
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        return web->Existe(tot) && web->Existe(tard) && web->Get(tard).Libelle.VersChaine() == u"Journée pédagogique";
      },
      30s));

  CreerParent(u"ADURAND");
  if (HasFatalFailure()) return;
  const auto lus = Vacances(u"adurand");
  for (const auto& [numero, libelle] : {std::pair{tot, String(u"Pont d'automne")}, {tard, String(u"Journée pédagogique")}}) {
    const std::pair<String, String> attendu{Texte(web->Get(numero).Ident), libelle};
    EXPECT_NE(std::find(lus.begin(), lus.end(), attendu), lus.end()) << platform::U8(libelle);
  }

  const Cardinal identTot = web->Get(tot).Ident;
  // The database server's year now starts after the first holiday.
  auto& annee = *XiServeur().ParametresAnnee();
  annee.SetPremiereEtDerniereDate(premiere + 10, annee.DerniereDate(), false);
  ASSERT_NO_THROW(Reussi(feries->VerifierPourAnnee()));
  ASSERT_TRUE(FBanc->Pomper([&] { return !web->Existe(tot); }, 30s));
  EXPECT_TRUE(web->Existe(tard));
  EXPECT_EQ(XiServeur().XiJourFerie()->IdentEnNumero(identTot), 0u) << "gone on the database server too";
}

}  // namespace
}  // namespace tests::route::route_vacances_test
