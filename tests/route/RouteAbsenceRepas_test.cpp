// A meal absence entered on the web server, end to end: the web server
// calls the meal-absence service through its remote list; the database
// server creates the row and, in the same transaction, takes the planned
// and not-taken lunch from the day's half-board check; the broadcast brings
// both the row and the changed counts back into the web server's base.
// Deleting the absence gives the counts back the same way.
#include <gtest/gtest.h>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/shared/TableQdr_ControleDemiPension.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_absence_repas_test {
namespace {

namespace mc = model::contracts;
namespace sh = model::shared;
using core::Cardinal;
using model::shared::TypeEtatAbsenceRepas;
using model::shared::TypeSetEtatAbsenceRepas;
using namespace std::chrono_literals;

class RouteAbsenceRepas : public TRouteEnProcessus {
 protected:
  RouteAbsenceRepas() : TRouteEnProcessus("/tmp/route-absencerepas-XXXXXX") {}

  Cardinal EleveCourant() {
    for (const Cardinal e : XiWeb()->XiEleve()->NumerosArticles())
      if (!XiWeb()->XiEleve()->Lire(e)->Historique) return e;
    return 0;
  }
  // A day of the year with no check and no meal absence of the student.
  core::TDateTime JourLibre(Cardinal AEleve) {
    auto& web = *XiWeb();
    for (core::TDateTime d = web.ParametresAnnee()->PremiereDate() + 20;; d += 1)
      if (web.XiControleDemiPension()->NumeroArticleDeDate(d) == 0 &&
          web.XiAbsenceRepas()->NumeroArticleDEleveEtDateRepas(AEleve, d) == 0)
        return d;
  }
};

TEST_F(RouteAbsenceRepas, AMealAbsenceMadeOnTheWebServerComesBackWithTheChangedCheck) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  const core::TRef<mc::IServiceAbsenceRepas> repas = mc::Acceder<mc::IServiceAbsenceRepas>(*liste);
  const core::TRef<mc::IServiceControleDemiPension> controles = mc::Acceder<mc::IServiceControleDemiPension>(*liste);
  ASSERT_TRUE(repas);
  ASSERT_TRUE(controles);
  auto& web = *XiWeb();
  const Cardinal eleve = EleveCourant();
  ASSERT_NE(eleve, 0u);
  const core::TDateTime jour = JourLibre(eleve);
  const auto midi = static_cast<mc::TypeGenreRepasEleve>(model::params::TypeGenreRepasEleve::RepasMidi);

  Cardinal controle = 0;
  ASSERT_NO_THROW(Reussi(controles->Creer(jour, 0, false, midi, 50, 50, 0, 50, 0, controle)));
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiControleDemiPension()->NumeroArticleDeDate(jour) != 0; }, 30s));
  controle = web.XiControleDemiPension()->NumeroArticleDeDate(jour);
  ASSERT_EQ(web.XiControleDemiPension()->Get(controle).NombreRepasAPreparer[0], 50u);

  const TypeSetEtatAbsenceRepas etats{TypeEtatAbsenceRepas::EAR_Prevue, TypeEtatAbsenceRepas::EAR_Effective};
  Cardinal n = 0;
  ASSERT_NO_THROW(
      Reussi(repas->Creer(eleve, jour, midi, etats, n)));
  ASSERT_NE(n, 0u);
  const auto compte = [&] { return web.XiControleDemiPension()->Get(controle); };
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return web.XiAbsenceRepas()->Existe(n) && compte().NombreRepasAPreparer[0] == 49; }, 30s));
  const model::schoollife::TypeAbsenceRepas r = web.XiAbsenceRepas()->Get(n);
  EXPECT_EQ(r.NumeroEleve, eleve);
  EXPECT_EQ(r.DateRepas, jour);
  EXPECT_EQ(r.GenreAbsenceRepas[model::params::TypeGenreRepasEleve::RepasMidi], etats);
  EXPECT_EQ(compte().NombreRepasServis[0], 49u);
  EXPECT_EQ(compte().NombreRepasAPreparer[1], 0u);

  // The same rows on the database server, found by ident.
  auto& serveur = XiServeur();
  const Cardinal nServeur = serveur.XiAbsenceRepas()->IdentEnNumero(r.Ident);
  ASSERT_NE(nServeur, 0u);
  EXPECT_EQ(serveur.XiEleve()->NumeroEnIdent(serveur.XiAbsenceRepas()->Get(nServeur).NumeroEleve),
            web.XiEleve()->NumeroEnIdent(eleve));
  const Cardinal controleServeur = serveur.XiControleDemiPension()->NumeroArticleDeDate(jour);
  ASSERT_NE(controleServeur, 0u);
  EXPECT_EQ(serveur.XiControleDemiPension()->Get(controleServeur).NombreRepasAPreparer[0], 49u);

  ASSERT_NO_THROW(Reussi(repas->Supprimer(n)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return !web.XiAbsenceRepas()->Existe(n) && compte().NombreRepasAPreparer[0] == 50; }, 30s));
  EXPECT_EQ(compte().NombreRepasServis[0], 50u);
  EXPECT_EQ(serveur.XiAbsenceRepas()->IdentEnNumero(r.Ident), 0u);
}

}  // namespace
}  // namespace tests::route::route_absence_repas_test
