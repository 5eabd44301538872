// Rooms moved to another site from the web server, end to end: the web
// server builds a group holding a room and a member group with two rooms
// through its remote proxies of the rooms', memberships' and sites'
// services, then moves the group; the database server runs the change down
// the whole tree and broadcasts the rows back, so the web server's base
// holds every one of them on the new site. The forecast structures'
// service is published to the desktop clients only, never to the web
// server.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_RelationSalles.h"
#include "model/shared/TableQdr_Salle.h"
#include "model/shared/TableQdr_Site.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_salle_test {
namespace {

namespace mc = model::contracts;
namespace sh = model::shared;
using core::Cardinal;
using core::String;
using namespace std::chrono_literals;

class RouteSalle : public TRouteEnProcessus {
 protected:
  RouteSalle() : TRouteEnProcessus("/tmp/route-salle-XXXXXX") {}
};

TEST_F(RouteSalle, AGroupsNewSiteReachesItsRoomsAndItsMemberGroupsRooms) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  EXPECT_FALSE(liste->ProxyRecense(mc::IServiceStructureClassePrev::IID));
  const auto salles = mc::Acceder<mc::IServiceSalle>(*liste);
  const auto membres = mc::Acceder<mc::IServiceRelationSalles>(*liste);
  const auto sites = mc::Acceder<mc::IServiceSite>(*liste);
  ASSERT_TRUE(salles && membres && sites);

  Cardinal annexe = 0;
  ASSERT_NO_THROW(sites->Creer(u"ANNEXE ROUTE", 0x00FF00, annexe));
  ASSERT_NE(annexe, 0u);
  const Cardinal depart = XiWeb()->XiSite()->NumeroSitePrincipal();
  ASSERT_NE(depart, annexe);
  const auto creer = [&](const String& ANom, Cardinal AOccurences) {
    sh::TypeSalle s;
    s.Nom = ANom;
    s.NombreDOccurences = AOccurences;
    s.NumeroSite = depart;
    Cardinal n = 0;
    salles->CreerSurModele(reinterpret_cast<const mc::TypeSalle&>(s), n);
    return n;
  };
  Cardinal groupe = 0, salle = 0, sous = 0, a = 0, b = 0, seule = 0;
  ASSERT_NO_THROW({
    groupe = creer(u"ROUTE GROUPE", 2);
    salle = creer(u"ROUTE SALLE", 1);
    sous = creer(u"ROUTE SOUS-GROUPE", 2);
    a = creer(u"ROUTE A", 1);
    b = creer(u"ROUTE B", 1);
    seule = creer(u"ROUTE SEULE", 1);
  });
  const std::vector<Cardinal> arbre{groupe, salle, sous, a, b};
  Cardinal m = 0;
  ASSERT_NO_THROW({
    membres->Creer(groupe, salle, 1, m);
    membres->Creer(groupe, sous, 2, m);
    membres->Creer(sous, a, 1, m);
    membres->Creer(sous, b, 2, m);
  });
  ASSERT_TRUE(FBanc->Pomper([&] { return XiWeb()->XiRelationSalles()->Existe(m); }, 30s));

  ASSERT_NO_THROW(salles->ModifierSite(groupe, annexe));
  const auto surAnnexe = [&](Cardinal ASalle) {
    const auto* s = XiWeb()->XiSalle()->Lire(ASalle);
    return s && s->NumeroSite == annexe;
  };
  ASSERT_TRUE(FBanc->Pomper([&] { return std::all_of(arbre.begin(), arbre.end(), surAnnexe); }, 30s))
      << "a room of the tree is not on the new site in the web server's base";
  EXPECT_EQ(XiWeb()->XiSalle()->Get(seule).NumeroSite, depart);
  // The database server's base holds the same.
  for (const Cardinal s : arbre) {
    const Cardinal ident = XiWeb()->XiSalle()->Get(s).Ident;
    const Cardinal surServeur = XiServeur().XiSalle()->IdentEnNumero(ident);
    ASSERT_NE(surServeur, 0u);
    EXPECT_EQ(XiServeur().XiSite()->Get(XiServeur().XiSalle()->Get(surServeur).NumeroSite).Ident,
              XiWeb()->XiSite()->Get(annexe).Ident);
  }
}

}  // namespace
}  // namespace tests::route::route_salle_test
