// The bulletin end to end: the demo parent logs in to the program run
// against the simulated database server and the demo school, and reads his
// child's bulletin of the first trimester through the dispatch.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/ParcoursVlq.h"
#include "business/assessment/VlqHttpChaine.h"
#include "business/people/VlqMoyenne2.h"
#include "business/people/VlqPeriodeNotation.h"
#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_ServiceNotation.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_bulletins_test {
namespace {

namespace as = business::assessment;
using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceParent = 2;

class RouteBulletins : public TRouteEnProcessus {
 protected:
  RouteBulletins() : TRouteEnProcessus("/tmp/route-bulletins-XXXXXX") {}
};

// Every "Service" line of the list, sub lines included.
void Lignes(const platform::NoeudXml& ANoeud, std::vector<platform::NoeudXml>& ALignes) {
  for (const auto& s : ANoeud.Enfants(u"Service")) {
    ALignes.push_back(s);
    Lignes(s, ALignes);
  }
}

TEST_F(RouteBulletins, TheDemoParentReadsHisChildsFirstTrimesterBulletin) {
  PublierOngletParent(O::Onglet_Bulletin);
  if (HasFatalFailure()) return;
  const TParentDemo demo = ParentDemo();
  const TCompteDemo compte = demo.Compte;
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal enfant = demo.Enfant;
  ASSERT_NE(enfant, 0u);
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);
  const String requete = u"<PageBulletins><Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(enfant)) +
                         u"\"/><Periode N=\"" + Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) +
                         u"\" G=\"4\"/></PageBulletins>";
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    page = n.Appeler(u"PageBulletins", requete);
  }));
  platform::DocumentXml d;
  d.Charger(page.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageBulletinsReponse") << platform::U8(page.Xml.substr(0, 300));

  // Published from the day after the trimester: before it, the message alone.
  const core::TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  const core::TDateTime publication = b.XiPeriodeNotation()->Get(t1).DateFin + 1;
  if (aujourdhui < publication) {
    EXPECT_FALSE(r.Enfant(u"Message").EstNul()) << platform::U8(page.Xml);
    EXPECT_TRUE(r.Enfant(u"ListeServices").EstNul());
    return;
  }
  ASSERT_FALSE(r.Enfant(u"ListeServices").EstNul()) << platform::U8(page.Xml.substr(0, 600));
  const Cardinal classe = b.XiClasse()->IdentEnNumero(
      static_cast<Cardinal>(std::stoul(platform::U8(r.Enfant(u"Classe").AttributOu(u"N", u"0")))));
  ASSERT_NE(classe, 0u);
  const auto* relation = b.XiRelationPeriodeNotationClasse()->Lire(
      b.XiRelationPeriodeNotationClasse()->NumeroArticleDeClasseEtPeriodeNotation(classe, t1));
  ASSERT_NE(relation, nullptr);
  EXPECT_TRUE(relation->BulletinPublie);
  EXPECT_EQ(relation->DatePublicationBulletin, publication);

  // What the base holds, over the trimester as the business objects compute it.
  auto& etat = as::TContextePeriodeNotation::Courant();
  const as::TEtatPeriodeNotation avant = etat;
  etat.NumeroPeriodeNotationCourante = t1;
  etat.ChoixNotationCourant = as::TypeChoixNotation::ParPeriode;
  etat.PeriodeNotationCalculCourante = business::people::PeriodeCalculCourante();
  const auto& calcul = etat.PeriodeNotationCalculCourante;
  b.XiEleve()->AccederParNumero(enfant);
  std::set<Cardinal> attendus;
  as::ParcourirServicesDeLEleveCourant(
      [&] {
        const Cardinal n = b.XiService()->NumArticleCourant;
        if (b.XiService()->Get(n).NumeroClasse == classe &&
            b.RequetesServiceNotation()->LaPeriodeNotationNumeroEstActivePourLeServiceNumero(t1, n))
          attendus.insert(n);
        return false;
      },
      true, calcul.DateDebutNotation, calcul.DateFinNotation);
  std::map<Cardinal, String> moyennes, appreciations;
  for (const Cardinal n : attendus) {
    const bool principal = b.XiService()->Get(n).GetEstService();
    b.XiEleve()->AccederParNumero(enfant);
    moyennes[n] = as::THttpChaine::TypeNoteToString(
        business::people::CalculerMoyennesEleveDuService(n, 0, classe, principal, principal).Nette);
    const auto* a = b.XiAppreciation()->Lire(
        b.XiAppreciation()->NumeroArticleDEleveClasseServicePeriodeNotationEtRang(enfant, classe, n, t1, 1));
    if (a) appreciations[n] = a->Intitule;
  }
  etat = avant;

  std::vector<platform::NoeudXml> lignes;
  Lignes(r.Enfant(u"ListeServices"), lignes);
  std::set<Cardinal> vus;
  Cardinal avecAppreciation = 0;
  for (const auto& l : lignes) {
    const Cardinal n =
        b.XiService()->IdentEnNumero(static_cast<Cardinal>(std::stoul(platform::U8(l.AttributOu(u"N", u"0")))));
    SCOPED_TRACE(n);
    vus.insert(n);
    ASSERT_TRUE(moyennes.count(n));
    EXPECT_EQ(l.Enfant(u"MoyenneEleve").Texte(), moyennes[n]);
    const auto app = l.Enfant(u"Appreciation");
    ASSERT_FALSE(app.EstNul());
    EXPECT_EQ(app.AttributOu(u"G", u""), u"1");
    const auto it = appreciations.find(n);
    EXPECT_EQ(app.AttributOu(u"L", u""), it == appreciations.end() ? String() : it->second);
    avecAppreciation += it != appreciations.end() ? 1 : 0;
  }
  EXPECT_EQ(vus, attendus);
  EXPECT_FALSE(vus.empty());
  EXPECT_EQ(avecAppreciation, appreciations.size());
}

}  // namespace
}  // namespace tests::route::route_bulletins_test
