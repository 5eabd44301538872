// The internship services end to end: the program, run against the
// simulated database server and the demo school, creates a company and its
// tutor through its remote proxies; the database server gives the tutor a
// login of his own, and the company's deletion takes the tutor on both sides.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_services_stages_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::essai::SansErreur;
using namespace std::chrono_literals;

class RouteServicesStages : public TRouteEnProcessus {
 protected:
  RouteServicesStages() : TRouteEnProcessus("/tmp/route-stages-XXXXXX") {}
};

TEST_F(RouteServicesStages, ACompanyAndItsTutorComeBackAndTheCompanysDeletionTakesTheTutor) {
  auto* xi = XiWeb();
  const auto entreprises = Service<mc::IServiceEntreprise>();
  const auto tuteurs = Service<mc::IServiceMaitreDeStage>();
  ASSERT_TRUE(entreprises && tuteurs) << "the web server's remote proxies";
  Cardinal entreprise = 0, tuteur = 0;
  ASSERT_TRUE(SansErreur(entreprises->Creer(u"Ateliers du Port", entreprise)));
  ASSERT_TRUE(FBanc->Pomper([&] { return entreprise && xi->XiEntreprise()->Existe(entreprise); }, 30s));
  ASSERT_TRUE(SansErreur(tuteurs->Creer(entreprise, u"LEBRUN", u"Camille", tuteur)));
  ASSERT_TRUE(FBanc->Pomper([&] { return tuteur && xi->XiMaitreDeStage()->Existe(tuteur); }, 30s));
  const auto& t = xi->XiMaitreDeStage()->Get(tuteur);
  EXPECT_EQ(t.NumeroEntreprise, entreprise);
  // The server drew his login from his name and a password of 12 characters.
  EXPECT_FALSE(core::LoginCrypteVersChaine(t.Login).empty());
  EXPECT_EQ(core::MotDePasseCrypteVersChaine(t.MotDePasse).size(), 12u);
  auto& serveur = XiServeur();
  const Cardinal surServeur = serveur.XiMaitreDeStage()->IdentEnNumero(xi->XiMaitreDeStage()->NumeroEnIdent(tuteur));
  ASSERT_NE(surServeur, 0u);

  ASSERT_TRUE(SansErreur(entreprises->Supprimer(entreprise)));
  EXPECT_TRUE(FBanc->Pomper(
      [&] { return !xi->XiEntreprise()->Existe(entreprise) && !xi->XiMaitreDeStage()->Existe(tuteur); }, 30s));
  EXPECT_FALSE(serveur.XiMaitreDeStage()->Existe(surServeur));
  // The deleted company is refused.
  EXPECT_ANY_THROW(static_cast<void>(entreprises->Supprimer(entreprise)));
}

}  // namespace
}  // namespace tests::route::route_services_stages_test
