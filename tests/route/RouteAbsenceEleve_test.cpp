// A student absence entered on the web server, end to end: the web server
// calls the absence service through its remote list; the database server
// runs the creation in one transaction (the half-days counted, the
// absence's follow-up, the half-boarder's lunch planned missed) and
// broadcasts the three rows back into the web server's base. Deleting the
// absence the same way takes all three away on both sides.
#include <gtest/gtest.h>

#include <cmath>

#include "model/assessment/TableVlq_JourFerie.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/shared/TableQdr_RegimeEleve.h"
#include "platform/Horloge.h"
#include "services/shared/LignesContratsQdr.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_absence_eleve_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::TDateTime;
using model::params::TypeGenreRepasEleve;
using model::shared::TypeEtatAbsenceRepas;
using namespace std::chrono_literals;

class RouteAbsenceEleve : public TRouteEnProcessus {
 protected:
  RouteAbsenceEleve() : TRouteEnProcessus("/tmp/route-absence-XXXXXX") {}

  // A current half-boarder of the web server's base: lunch, no boarding.
  Cardinal DemiPensionnaire() {
    auto& web = *XiWeb();
    for (const Cardinal e : web.XiEleve()->NumerosArticles()) {
      const auto* eleve = web.XiEleve()->Lire(e);
      if (eleve->Historique) continue;
      const Cardinal r = eleve->InfoAnnees[model::assessment::TypeGenreAnnee::IA_Encours].NumeroRegime;
      const auto* regime = r ? web.XiRegimeEleve()->Lire(r) : nullptr;
      if (regime && regime->GenreRegime.Contient(TypeGenreRepasEleve::RepasMidi) && !regime->Internat) return e;
    }
    return 0;
  }
  bool Ferie(TDateTime AJour) {
    for (const Cardinal n : XiWeb()->XiJourFerie()->NumerosArticles()) {
      const auto* f = XiWeb()->XiJourFerie()->Lire(n);
      if (std::floor(f->DateDebut) <= AJour && AJour <= f->DateFin) return true;
    }
    return false;
  }
  // A day after today, in the year, worked, on which the student takes his
  // lunch and has neither an absence nor a meal row; 0 when none.
  TDateTime JourLibre(Cardinal AEleve) {
    auto& web = *XiWeb();
    const auto& grille = *web.ParametresGrille();
    const auto* eleve = web.XiEleve()->Lire(AEleve);
    const TDateTime demain = std::floor(platform::HorlogeCourante().Maintenant()) + 1;
    for (TDateTime d = demain; d <= web.ParametresAnnee()->DerniereDate(); d += 1) {
      const core::Integer hebdo = grille.DateEnJourHebdo(d);
      if (!grille.EstUnJourOuvre(d) || Ferie(d) || hebdo < 0 || hebdo >= 7) continue;
      if (!eleve->RegimeHebdomadaire[static_cast<size_t>(hebdo)].Contient(TypeGenreRepasEleve::RepasMidi)) continue;
      if (web.XiAbsenceRepas()->NumeroArticleDEleveEtDateRepas(AEleve, d) != 0) continue;
      const Cardinal premiere = static_cast<Cardinal>(web.RequetesPlaces()->DateEnPlaceAnnuelle(d));
      bool libre = true;
      for (const Cardinal a : web.XiAbsenceEleve()->NumerosArticlesDEleveNumero(AEleve)) {
        const auto* x = web.XiAbsenceEleve()->Lire(a);
        if (x->PlaceDebut <= premiere + grille.PlacesParJour() - 1 && x->PlaceFin >= premiere) libre = false;
      }
      if (libre) return d;
    }
    return 0;
  }
  static core::TCardinalDynArray Suivis(model::queries::TBaseXiVlq& ABase, Cardinal AAbsence) {
    return ABase.XiSuiviAbsenceRetard()->NumerosArticlesDElementNumeroEtGenre(AAbsence,
                                                                              sl::TypeGenreSuivi::SuiviAbsence);
  }
  static bool DejeunerPrevu(model::queries::TBaseXiVlq& ABase, Cardinal AEleve, TDateTime AJour) {
    const Cardinal n = ABase.XiAbsenceRepas()->NumeroArticleDEleveEtDateRepas(AEleve, AJour);
    return n != 0 && ABase.XiAbsenceRepas()
                         ->Lire(n)
                         ->GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi]
                         .Contient(TypeEtatAbsenceRepas::EAR_Prevue);
  }
};

TEST_F(RouteAbsenceEleve, AnAbsenceMadeOnTheWebServerComesBackCountedFollowedAndWithItsLunchAndLeavesWithThem) {
  auto* liste = XiWeb()->ListeProxies();
  ASSERT_NE(liste, nullptr);
  ASSERT_NE(liste, &FBanc->Serveur().ServicesBase()) << "the web server's own list";
  const core::TRef<mc::IServiceAbsenceEleve> absences = mc::Acceder<mc::IServiceAbsenceEleve>(*liste);
  ASSERT_TRUE(absences);
  auto& web = *XiWeb();
  const Cardinal eleve = DemiPensionnaire();
  ASSERT_NE(eleve, 0u) << "the demo school has half-boarders";
  const TDateTime jour = JourLibre(eleve);
  ASSERT_NE(jour, 0.0) << "a lunch day to come";
  const Cardinal premiere = static_cast<Cardinal>(web.RequetesPlaces()->DateEnPlaceAnnuelle(jour));
  const Cardinal ppj = web.ParametresGrille()->PlacesParJour();

  sl::TypeAbsenceEleve a;
  web.XiAbsenceEleve()->InitialiserArticle(a);
  a.NumeroEleve = eleve;
  a.PlaceDebut = premiere;
  a.PlaceFin = premiere + ppj - 1;
  a.DemiJourneesBulletin = 0xFFFFFFFFu;  // counted by the service
  Cardinal n = 0;
  ASSERT_NO_THROW(Reussi(absences->Creer(services::shared::ContratDe<mc::TypeAbsenceEleve>(a), true, n)));
  ASSERT_NE(n, 0u);
  // One commit, one broadcast: the follow-up and the lunch are there with the absence.
  ASSERT_TRUE(FBanc->Pomper([&] { return web.XiAbsenceEleve()->Existe(n); }, 30s));
  ASSERT_EQ(Suivis(web, n).size(), 1u);
  ASSERT_TRUE(DejeunerPrevu(web, eleve, jour));
  const sl::TypeAbsenceEleve recu = web.XiAbsenceEleve()->Get(n);
  EXPECT_EQ(recu.NumeroEleve, eleve);
  EXPECT_EQ(recu.PlaceDebut, premiere);
  EXPECT_EQ(recu.PlaceFin, premiere + ppj - 1);
  EXPECT_NE(recu.DemiJourneesBulletin, 0xFFFFFFFFu);
  EXPECT_LE(recu.DemiJourneesBulletin, 200u) << "one day at most";
  const Cardinal identSuivi = web.XiSuiviAbsenceRetard()->Get(Suivis(web, n)[0]).Ident;
  const Cardinal identRepas = web.XiAbsenceRepas()->Get(web.XiAbsenceRepas()->NumeroArticleDEleveEtDateRepas(eleve, jour)).Ident;

  // The same rows on the database server, found by ident: made there.
  auto& serveur = XiServeur();
  const Cardinal nServeur = serveur.XiAbsenceEleve()->IdentEnNumero(recu.Ident);
  ASSERT_NE(nServeur, 0u);
  EXPECT_EQ(serveur.XiAbsenceEleve()->Get(nServeur).DemiJourneesBulletin, recu.DemiJourneesBulletin);
  EXPECT_NE(serveur.XiSuiviAbsenceRetard()->IdentEnNumero(identSuivi), 0u);
  EXPECT_NE(serveur.XiAbsenceRepas()->IdentEnNumero(identRepas), 0u);

  ASSERT_NO_THROW(Reussi(absences->Supprimer(n, true)));
  ASSERT_TRUE(FBanc->Pomper([&] { return !web.XiAbsenceEleve()->Existe(n); }, 30s));
  EXPECT_EQ(web.XiSuiviAbsenceRetard()->IdentEnNumero(identSuivi), 0u);
  EXPECT_EQ(web.XiAbsenceRepas()->IdentEnNumero(identRepas), 0u);
  EXPECT_FALSE(DejeunerPrevu(web, eleve, jour));
  EXPECT_EQ(serveur.XiAbsenceEleve()->IdentEnNumero(recu.Ident), 0u);
  EXPECT_EQ(serveur.XiSuiviAbsenceRetard()->IdentEnNumero(identSuivi), 0u);
  EXPECT_EQ(serveur.XiAbsenceRepas()->IdentEnNumero(identRepas), 0u);
}

}  // namespace
}  // namespace tests::route::route_absence_eleve_test
