// A lateness entered on the web server, end to end: the web server calls
// the lateness service through its remote list; the database server runs
// the creation, which makes the lateness's follow-up in the same
// transaction, and broadcasts both rows back into the web server's base.
// Deleting the lateness the same way takes its follow-up on both sides.
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/Type_GenreSuivi.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_retard_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using namespace std::chrono_literals;

class RouteRetard : public TRouteEnProcessus {
 protected:
  RouteRetard() : TRouteEnProcessus("/tmp/route-retard-XXXXXX") {}

  // A current student of the web server's base.
  Cardinal EleveCourant() {
    for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
      if (!XiWeb()->XiEleve()->Lire(e)->Historique) return e;
    return 0;
  }
  // The first place with no lateness of the student.
  static Cardinal PlaceLibre(model::queries::TBaseXiVlq& ABase, Cardinal AEleve) {
    Cardinal p = 1;
    while (ABase.XiRetard()->NumeroArticleDEleveEtPlace(AEleve, p) != 0) ++p;
    return p;
  }
  static core::TCardinalDynArray Suivis(model::queries::TBaseXiVlq& ABase, Cardinal ARetard) {
    return ABase.XiSuiviAbsenceRetard()->NumerosArticlesDElementNumeroEtGenre(ARetard, sl::TypeGenreSuivi::SuiviRetard);
  }
};

TEST_F(RouteRetard, ALatenessMadeOnTheWebServerComesBackWithItsFollowUpAndLeavesWithIt) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceRetard> retards = mc::Acceder<mc::IServiceRetard>(*liste);
  ASSERT_TRUE(retards);
  const Cardinal eleve = EleveCourant();
  ASSERT_NE(eleve, 0u);
  const Cardinal place = PlaceLibre(*XiWeb(), eleve);
  auto& web = *XiWeb();
  const Cardinal suivisAvant = web.XiSuiviAbsenceRetard()->NombreArticles();

  Cardinal n = 0;
  ASSERT_NO_THROW(Reussi(retards->Creer(eleve, place, 0, 17, u"0751234A", 0, n)));
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiRetard()->Existe(n) && Suivis(web, n).size() == 1; }, 30s));
  const sl::TypeRetard r = web.XiRetard()->Get(n);
  EXPECT_EQ(r.NumeroEleve, eleve);
  EXPECT_EQ(r.Place, place);
  EXPECT_EQ(r.Duree, 17u);
  EXPECT_EQ(r.NumeroRNE, u"0751234A");
  EXPECT_EQ(web.XiSuiviAbsenceRetard()->NombreArticles(), suivisAvant + 1);
  const Cardinal suivi = Suivis(web, n)[0];
  EXPECT_EQ(web.XiSuiviAbsenceRetard()->Get(suivi).NumeroElement, n);

  // The same rows on the database server, found by ident: made there.
  auto& serveur = XiServeur();
  const Cardinal nServeur = serveur.XiRetard()->IdentEnNumero(r.Ident);
  ASSERT_NE(nServeur, 0u);
  EXPECT_EQ(serveur.XiEleve()->NumeroEnIdent(serveur.XiRetard()->Get(nServeur).NumeroEleve),
            web.XiEleve()->NumeroEnIdent(eleve));
  const core::TCardinalDynArray suivisServeur = Suivis(serveur, nServeur);
  ASSERT_EQ(suivisServeur.size(), 1u);
  const Cardinal identSuivi = web.XiSuiviAbsenceRetard()->Get(suivi).Ident;
  EXPECT_EQ(serveur.XiSuiviAbsenceRetard()->NumeroEnIdent(suivisServeur[0]), identSuivi);

  ASSERT_NO_THROW(Reussi(retards->Supprimer(n)));
  ASSERT_TRUE(FBanc->Pomper([&] { return !web.XiRetard()->Existe(n); }, 30s));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiSuiviAbsenceRetard()->IdentEnNumero(identSuivi) == 0; }, 30s));
  EXPECT_EQ(serveur.XiRetard()->IdentEnNumero(r.Ident), 0u);
  EXPECT_EQ(serveur.XiSuiviAbsenceRetard()->IdentEnNumero(identSuivi), 0u);
}

}  // namespace
}  // namespace tests::route::route_retard_test
