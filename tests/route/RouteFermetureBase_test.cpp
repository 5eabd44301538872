// The base reloaded in the running program: when the administration console
// leaves its exclusive mode with its work validated, the program closes its
// base and reads the server's again, as the console left it; nothing the
// business layer kept of the first one answers for the second.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "basefiles/GestionnaireFichier.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "core/TableauIndex.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::routefermeturebase_test {

using namespace std::chrono_literals;
using core::String;

class RouteFermetureBase : public TRouteEnProcessus {
 protected:
  RouteFermetureBase() : TRouteEnProcessus("/tmp/route-fermeture-base-XXXXXX") {}

  linkmanager::TFicheNetClient* Connexion() const {
    const auto g = core::TSingletonDictionnaireExtensions::GetExtension<linkmanager::IGestionClient>(
        linkmanager::IGestionClient::IID);
    return dynamic_cast<linkmanager::TFicheNetClient*>(g.Get());
  }

  // The labels of a base's holidays of the year, as "PageVacances" lists them.
  static std::multiset<String> LibellesDeLAnnee(model::queries::TBaseXiVlq& ABase) {
    std::multiset<String> r;
    const core::TDateTime premiere = ABase.ParametresAnnee()->PremiereDate();
    for (const core::Cardinal n : ABase.XiJourFerie()->NumerosArticles())
      if (const auto* f = ABase.XiJourFerie()->Lire(n); f->DateDebut >= premiere) r.insert(String(f->Libelle));
    return r;
  }
  static std::multiset<String> LibellesPage(const TAppel& APage) {
    platform::DocumentXml d;
    d.Charger(APage.Xml);
    EXPECT_EQ(d.Racine().Nom(), u"PageVacancesReponse") << platform::U8(APage.Xml.substr(0, 200));
    std::multiset<String> r;
    for (const auto& v : d.Racine().Enfants(u"Vacance")) r.insert(v.AttributOu(u"L", u""));
    return r;
  }
};

TEST_F(RouteFermetureBase, AReloadFromTheServerLeavesNothingOfTheFirstBaseInTheBusinessLayer) {
  linkmanager::TFicheNetClient* connexion = Connexion();
  ASSERT_NE(connexion, nullptr);
  auto& professeurs = *XiWeb()->XiProfesseur();
  ASSERT_FALSE(professeurs.NumerosArticles().empty());
  // What the first base's pages left behind: its teacher, its week of absences.
  auto& contexte = business::assessment::ContexteProfesseurCourant();
  business::assessment::ChangerProfesseurCourant(professeurs.NumerosArticles().back());
  ASSERT_NE(contexte.NumeroProfesseur, 0u);
  auto& semaine = business::people::CacheSemaineAbsences();
  ASSERT_FALSE(semaine.empty());
  ASSERT_TRUE(core::AjouterIndiceTableau(semaine[0], 7));
  const std::multiset<String> premieres = LibellesDeLAnnee(*XiWeb());
  ASSERT_EQ(LibellesPage(PageParent(u"PageVacances")), premieres);

  // The console changes the server's base while it holds exclusive mode:
  // one holiday renamed, another deleted, told to no client.
  auto& serveur = FBanc->Serveur();
  auto& feries = *XiServeur().XiJourFerie();
  std::string erreur;
  EXPECT_FALSE(serveur.ModifierCommeControleur([] {}, erreur)) << "the console does not hold the mode yet";
  const size_t etats = FBanc->ChangementsEtat().size();
  ASSERT_TRUE(serveur.ModeExclusifCommeControleur(true, false));
  ASSERT_TRUE(FBanc->Pomper([&] { return connexion->ModeExclusifEnCours(); }, 10s)) << FBanc->Trace();
  std::vector<core::Cardinal> dansLAnnee;
  const core::TDateTime premiere = XiServeur().ParametresAnnee()->PremiereDate();
  for (const core::Cardinal n : feries.NumerosArticles())
    if (feries.Lire(n)->DateDebut >= premiere) dansLAnnee.push_back(n);
  ASSERT_GE(dansLAnnee.size(), 2u) << "the demo year has two holidays";
  const core::Cardinal renomme = feries.NumeroEnIdent(dansLAnnee.front());
  const String ancien = String(feries.Get(dansLAnnee.front()).Libelle);
  const String nouveau = u"Pont d\u00E9cid\u00E9 par la console";
  ASSERT_TRUE(serveur.ModifierCommeControleur(
      [&] {
        auto f = feries.Get(dansLAnnee.front());
        f.Libelle = nouveau;
        feries.ModifierCS(dansLAnnee.front(), f);
        feries.DetruireCS(dansLAnnee.back());
      },
      erreur))
      << erreur;
  const std::multiset<String> secondes = LibellesDeLAnnee(XiServeur());
  ASSERT_EQ(secondes.count(nouveau), 1u);
  ASSERT_EQ(secondes.size() + 1, premieres.size());
  // Nothing of it reached the web server's first base.
  FBanc->Pomper([] { return false; }, 1s);
  auto* webFeries = XiWeb()->XiJourFerie();
  ASSERT_NE(webFeries->IdentEnNumero(renomme), 0u);
  ASSERT_EQ(String(webFeries->Get(webFeries->IdentEnNumero(renomme)).Libelle), ancien);
  ASSERT_EQ(LibellesDeLAnnee(*XiWeb()), premieres);

  ASSERT_TRUE(serveur.ModeExclusifCommeControleur(false, true));
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        const auto e = FBanc->ChangementsEtat();
        return e.size() > etats && e.back().ends_with("-> EPS_EnEdition") && FBanc->HttpDemarre() && XiWeb() &&
               XiWeb()->ListeProxies();
      },
      60s))
      << FBanc->Trace();
  ASSERT_TRUE(FBanc->BaseWeb()->GetEstChargee());
  EXPECT_EQ(contexte.NumeroProfesseur, 0u);
  EXPECT_EQ(contexte.IdentPersonnel, 0u);
  for (const auto& place : business::people::CacheSemaineAbsences()) EXPECT_EQ(place.NombreElements, 0u);

  // The page is the second base's: its holidays of the year, the renamed
  // one under its new label, the deleted one gone.
  EXPECT_EQ(LibellesDeLAnnee(*XiWeb()), secondes);
  const TAppel page = PageParent(u"PageVacances");
  ASSERT_EQ(page.Statut, 200);
  ASSERT_NE(page.Xml.find(u"<PageVacances"), String::npos) << platform::U8(page.Brut);
  EXPECT_EQ(LibellesPage(page), secondes) << platform::U8(page.Xml);
}

// A base the program closes while it holds the exclusive mode: the mode is
// given back to the server first, without a question when quitting.
TEST_F(RouteFermetureBase, ClosingWhileHoldingTheExclusiveModeGivesItBackFirst) {
  linkmanager::TFicheNetClient* connexion = Connexion();
  ASSERT_NE(connexion, nullptr);
  ASSERT_TRUE(basefiles::TGestionnaireFichier::RetourModeNormal());
  ASSERT_TRUE(connexion->ChangerDeModeDeFonctionnement(linkmanager::TypeModeFonctionnement::ModeSPR,
                                                       serverlink::TypeActionExclusive::ChangementManuel, true));
  ASSERT_TRUE(FBanc->Pomper([&] { return connexion->GetClient()->GetModeExclusif(); }, 10s)) << FBanc->Trace();
  ASSERT_NE(FBanc->Serveur().DetenteurModeExclusif(), 0);
  objectdb::TNetBase* base = FBanc->BaseWeb();
  EXPECT_TRUE(basefiles::TGestionnaireFichier::FermerBaseAvecConfirmation(true, -1));
  EXPECT_FALSE(base->GetEstChargee());
  ASSERT_TRUE(FBanc->Pomper([&] { return FBanc->Serveur().DetenteurModeExclusif() == 0; }, 10s)) << FBanc->Trace();
  EXPECT_FALSE(connexion->GetClient()->GetModeExclusif());
}

}  // namespace tests::route::routefermeturebase_test
