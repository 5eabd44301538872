// The base reloaded in the running program: when the administration console
// leaves its exclusive mode with its work validated, the program closes its
// base and reads the server's again; nothing the business layer kept of the
// first one answers for the second.
#include <gtest/gtest.h>

#include <chrono>

#include "basefiles/GestionnaireFichier.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/ServiceVlq_AbsenceEleve.h"
#include "core/TableauIndex.h"
#include "linkmanager/EcnNetClient.h"
#include "linkmanager/PrincipalServeurHttp.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/params/ParametresQdr_Annee.h"
#include "platform/Texte.h"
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

  static size_t Occurrences(const String& ATexte, const String& AMotif) {
    size_t n = 0;
    for (size_t p = ATexte.find(AMotif); p != String::npos; p = ATexte.find(AMotif, p + 1)) ++n;
    return n;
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

  const size_t etats = FBanc->ChangementsEtat().size();
  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(true, false));
  ASSERT_TRUE(FBanc->Pomper([&] { return connexion->ModeExclusifEnCours(); }, 10s)) << FBanc->Trace();
  ASSERT_TRUE(FBanc->Serveur().ModeExclusifCommeControleur(false, true));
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

  // The page is the reloaded base's: the server's holidays of the year.
  const TAppel page = PageParent(u"PageVacances");
  ASSERT_EQ(page.Statut, 200);
  ASSERT_NE(page.Xml.find(u"<PageVacances"), String::npos) << platform::U8(page.Brut);
  auto& serveur = XiServeur();
  const core::TDateTime premiere = serveur.ParametresAnnee()->PremiereDate();
  size_t attendues = 0;
  for (const core::Cardinal n : serveur.XiJourFerie()->NumerosArticles())
    if (serveur.XiJourFerie()->Lire(n)->DateDebut >= premiere) ++attendues;
  ASSERT_GT(attendues, 0u);
  EXPECT_EQ(Occurrences(page.Xml, u"<Vacance") - Occurrences(page.Xml, u"<Vacances"), attendues)
      << platform::U8(page.Xml);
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
