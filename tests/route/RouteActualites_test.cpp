// The news pages, end to end through the program and the simulated server
// on the demo school the server generates at its first start: once the news
// tab is published for parents, the demo parent reads the news list of his
// child's class (the class's meeting, the open day, the outing
// questionnaire; never the draft nor another class's meeting) and one
// item; an item of another class answers empty.
#include <gtest/gtest.h>

#include <set>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_actualites_test {
namespace {

using core::Cardinal;
using core::String;
using G = model::shared::TypeGenreInternetPublic;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceParent = 2;

String Texte(Cardinal A) { return platform::U16(std::to_string(A)); }

class RouteActualites : public TRouteEnProcessus {
 protected:
  RouteActualites() : TRouteEnProcessus("/tmp/route-actualites-XXXXXX") {}
};

TEST_F(RouteActualites, TheDemoParentReadsHisChildsClassNewsAndOneItem) {
  PublierOngletParent(O::Onglet_Actualites);
  if (HasFatalFailure()) return;
  const TParentDemo demo = ParentDemo();
  const TCompteDemo compte = demo.Compte;
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal parent = demo.Parent, enfant = demo.Enfant;
  ASSERT_NE(parent, 0u);
  ASSERT_NE(enfant, 0u);
  // What the base addresses to the child's classes: the expected titles.
  std::set<Cardinal> classes;
  for (const Cardinal c : b.RequetesEleve()->ListeDesClassesDeLEleveNumero(enfant)) classes.insert(c);
  ASSERT_FALSE(classes.empty());
  auto* actualites = b.XiInternetInfosDiverses();
  auto* publics = b.XiInternetRelationActualitePublic();
  std::set<String> attendus;
  std::set<Cardinal> siens;
  Cardinal unDesSiens = 0, autreClasse = 0;
  for (const Cardinal r : publics->NumerosArticles()) {
    const auto& l = publics->Get(r);
    if (l.GenrePublic != G::InternetPublic_Classe || !classes.count(l.NumeroPublic)) continue;
    siens.insert(l.NumeroInternetActualite);
    const auto& a = actualites->Get(l.NumeroInternetActualite);
    if (!a.InfoPubliee) continue;
    attendus.insert(a.Titre);
    if (a.GenreReponse != model::schoollife::TypeGenreReponseInternetInfosDiverses::Aucune)
      unDesSiens = l.NumeroInternetActualite;
  }
  // An item of other classes only: another class's meeting.
  for (const Cardinal n : actualites->NumerosArticles())
    if (!autreClasse && !siens.count(n) && actualites->Get(n).InfoPubliee) autreClasse = n;
  ASSERT_GE(attendus.size(), 3u) << "the demo school gives each class its meeting, the open day and the outing";
  ASSERT_NE(unDesSiens, 0u);
  ASSERT_NE(autreClasse, 0u);

  const String lecteur = u"<Utilisateur N=\"" + Texte(b.XiResponsable()->NumeroEnIdent(parent)) + u"\"/><Membre N=\"" +
                         Texte(b.XiEleve()->NumeroEnIdent(enfant)) + u"\"/>";
  const auto detail = [&](Cardinal AActualite) {
    return u"<PageActualites_Actualite>" + lecteur + u"<Actualite N=\"" +
           Texte(actualites->NumeroEnIdent(AActualite)) + u"\"/></PageActualites_Actualite>";
  };
  TAppel liste, une, etrangere;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    liste = n.Appeler(u"PageActualites_Categories",
                      u"<PageActualites_Categories>" + lecteur + u"</PageActualites_Categories>");
    une = n.Appeler(u"PageActualites_Actualite", detail(unDesSiens));
    etrangere = n.Appeler(u"PageActualites_Actualite", detail(autreClasse));
  }));
  {
    platform::DocumentXml d;
    d.Charger(liste.Xml);
    const auto r = d.Racine();
    ASSERT_EQ(r.Nom(), u"PageActualites_CategoriesReponse") << platform::U8(liste.Xml.substr(0, 300));
    const auto categories = r.Enfant(u"ListeCategories").Enfants(u"Categorie");
    ASSERT_EQ(categories.size(), 3u) << platform::U8(liste.Xml.substr(0, 600));  // built-in, then the two published
    EXPECT_EQ(categories[0].AttributOu(u"N", u""), u"0");
    std::set<String> titres;
    for (const auto& a : r.Enfant(u"ListeActualites").Enfants(u"Actualite")) titres.insert(a.AttributOu(u"L", u""));
    EXPECT_EQ(titres, attendus) << platform::U8(liste.Xml);
  }
  {
    platform::DocumentXml d;
    d.Charger(une.Xml);
    const auto a = d.Racine().Enfant(u"Actualite");
    ASSERT_FALSE(a.EstNul()) << platform::U8(une.Xml.substr(0, 600));
    EXPECT_EQ(a.AttributOu(u"N", u""), Texte(actualites->NumeroEnIdent(unDesSiens)));
    EXPECT_EQ(a.Enfant(u"Message").Texte(), actualites->Get(unDesSiens).TexteQuestion);
    EXPECT_EQ(a.Enfant(u"Reponse").AttributOu(u"G", u""), u"2") << "a yes-or-no questionnaire";
    EXPECT_EQ(a.Enfant(u"Reponse").Enfants(u"Libelle").size(), 2u);
  }
  {
    platform::DocumentXml d;
    d.Charger(etrangere.Xml);
    std::vector<String> noms;
    for (const auto& n : d.Racine().Enfants()) noms.push_back(n.Nom());
    EXPECT_EQ(noms, std::vector<String>{u"Chrono"}) << platform::U8(etrangere.Xml);
  }
}

}  // namespace
}  // namespace tests::route::route_actualites_test
