// The multi-year follow-up, end to end: the web server publishes the
// parents' tab of the follow-up through its remote proxy of the publication
// service; the demo parent logs in and reads his child's follow-up over the
// demo school, whose base holds one past school year of history.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_suivi_pluriannuel_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;
using namespace std::chrono_literals;

constexpr int kEspaceParent = 2;

class RouteSuiviPluriannuel : public TRouteEnProcessus {
 protected:
  RouteSuiviPluriannuel() : TRouteEnProcessus("/tmp/route-suivi-pluriannuel-XXXXXX") {}

};

TEST_F(RouteSuiviPluriannuel, TheDemoParentReadsTwoYearsOfHisChildsFollowUp) {
  PublierOngletParent(O::Onglet_SuiviPluriannuel);
  if (HasFatalFailure()) return;
  const TCompteDemo identifiants = CompteDemo("parent");
  const auto login = identifiants.Login, motDePasse = identifiants.MotDePasse;
  ASSERT_FALSE(login.empty());
  auto& b = *XiWeb();
  const Cardinal parent = b.RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(login));
  ASSERT_NE(parent, 0u);
  // His first child with a past year (the first level's have none), and
  // the child's father rows as the web server holds them: one per meta-subject.
  Cardinal enfant = 0;
  std::set<String> metas;
  auto* h = b.XiHistorique();
  for (const Cardinal r : b.XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = b.XiRelationEleveResponsable()->Get(r);
    if (l.NumeroResponsable != parent || !l.AccesEspaceParents) continue;
    for (const Cardinal n : h->NumerosHistoriqueDeEleveNumero(model::assessment::TypeGenreEleveHistorique::EH_Eleve,
                                                              l.NumeroEleve,
                                                              model::assessment::TXiHistorique::kToutesLesAnnees, false))
      metas.insert(Texte(b.XiMetaMatiere()->NumeroEnIdent(h->Get(n).NumeroMetaMatiere)));
    if (!metas.empty()) {
      enfant = l.NumeroEleve;
      break;
    }
  }
  ASSERT_NE(enfant, 0u) << "the demo base holds a past year of the demo parent's child";
  int an, mo, jo;
  platform::DecoderDate(b.ParametresAnnee()->DateDebutPremiereSemaine(), an, mo, jo);
  const String courante = Texte(static_cast<Cardinal>(an)), passee = Texte(static_cast<Cardinal>(an - 1));

  TAppel suivi;
  const String requete =
      u"<PageSuiviPluriannuel><Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(enfant)) + u"\"/></PageSuiviPluriannuel>";
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    suivi = n.Appeler(u"PageSuiviPluriannuel", requete);
  }));

  platform::DocumentXml d;
  d.Charger(suivi.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageSuiviPluriannuelReponse") << platform::U8(suivi.Xml.substr(0, 300));
  std::vector<String> annees;
  for (const auto& a : r.Enfants(u"Annee")) {
    annees.push_back(a.AttributOu(u"G", u""));
    EXPECT_FALSE(a.Enfant(u"Classe").AttributOu(u"N", u"").empty()) << platform::U8(suivi.Xml);
  }
  EXPECT_EQ(annees, (std::vector<String>{passee, courante})) << platform::U8(suivi.Xml);
  std::set<String> vues;
  for (const auto& m : r.Enfants(u"Matiere")) {
    vues.insert(m.AttributOu(u"N", u""));
    std::vector<String> ans;
    for (const auto& a : m.Enfants(u"Annee")) {
      ans.push_back(a.AttributOu(u"G", u""));
      EXPECT_FALSE(a.Enfant(u"MoyenneEleve").EstNul());
      EXPECT_FALSE(a.Enfant(u"MoyenneClasse").EstNul());
    }
    EXPECT_EQ(ans, (std::vector<String>{passee, courante})) << platform::U8(m.AttributOu(u"L", u""));
  }
  EXPECT_EQ(vues, metas);
}

}  // namespace
}  // namespace tests::route::route_suivi_pluriannuel_test
