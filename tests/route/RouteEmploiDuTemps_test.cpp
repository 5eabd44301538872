// The timetable and the homework diary read through the web server, end to
// end on the demo school: the demo teacher, once the timetable and diary
// tabs of the teachers' space are published, reads his week, whose cells
// are his courses, and the diary of a class of his over the week of one of
// his entries, which lists that entry.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route::route_emploi_du_temps_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
using O = model::shared::TypeGenreOngletInternet;
using namespace std::chrono_literals;

constexpr int kEspaceProfesseur = 1;

class RouteEmploiDuTemps : public TRouteEnProcessus {
 protected:
  RouteEmploiDuTemps() : TRouteEnProcessus("/tmp/route-emploidutemps-XXXXXX") {}

  model::queries::TBaseXiVlq& Web() const { return *XiWeb(); }

  void Publier(O AOnglet) {
    auto& publication = *Web().XiPublicationSurInternet();
    const Cardinal onglet = publication.IdentEnNumero(publication.GetOnglet(E::Espace_Professeur, AOnglet));
    ASSERT_NE(onglet, 0u);
    ASSERT_NO_THROW(
        Reussi(mc::Acceder<mc::IServicePublicationSurInternet>(*Web().ListeProxies())->ModifierPublie(onglet, true, true)));
    ASSERT_TRUE(FBanc->Pomper([&] { return publication.GetOngletPublie(E::Espace_Professeur, AOnglet); }, 30s));
  }
};

TEST_F(RouteEmploiDuTemps, TheDemoTeacherReadsHisWeekAndTheDiaryWeekOfOneOfHisClasses) {
  const TCompteDemo professeur = CompteDemo("professeur");
  ASSERT_FALSE(professeur.Login.empty());
  auto& web = Web();
  const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(professeur.Login);
  Cardinal prof = 0;
  for (const Cardinal p : web.XiProfesseur()->NumerosArticles()) {
    const Cardinal a = web.XiProfesseur()->Get(p).NumeroAuthentifiant;
    if (web.XiAuthentifiant()->Existe(a) && core::LoginsCryptesEgaux(web.XiAuthentifiant()->Get(a).Login, login)) {
      prof = p;
      break;
    }
  }
  ASSERT_NE(prof, 0u);
  // His courses, and one of his class courses' diary entries with its week.
  std::set<String> siens;
  Cardinal entree = 0, classe = 0;
  core::Integer semaine = 0;
  for (const Cardinal r : web.XiRelationCoursRessource()->NumerosArticles()) {
    const auto& lien = web.XiRelationCoursRessource()->Get(r);
    if (lien.NumeroProfesseur != prof) continue;
    const auto* c = web.XiCours()->Lire(lien.NumeroCours);
    if (!c) continue;
    siens.insert(Texte(c->Ident));
    if (entree || c->NumeroClasse == 0) continue;
    for (const Cardinal e : web.XiCahierDeTexte()->NumerosArticles()) {
      const auto& x = web.XiCahierDeTexte()->Get(e);
      if (x.NumeroCours != lien.NumeroCours || x.Domaine.EstVide()) continue;
      entree = e;
      classe = c->NumeroClasse;
      semaine = x.Domaine.PremiereSemaine();
      break;
    }
  }
  ASSERT_FALSE(siens.empty());
  ASSERT_NE(entree, 0u) << "the demo school has diary entries on the demo teacher's class courses";
  Publier(O::Onglet_EmploiDuTemps);
  Publier(O::Onglet_CahierDeTexte);

  const String identProf = Texte(web.XiProfesseur()->Get(prof).Ident);
  const String edt = Requete(u"PageEmploiDuTemps", [&](web::protocol::TNoeudXml r) {
    r.AjouterEnfant(u"Membre").FixerAttribut(u"N", identProf);
    TXmlDonneesProduit::CreerCardinal(r, u"NumeroSemaine", static_cast<Cardinal>(semaine));
  });
  const String cahier = Requete(u"PageCahierDeTexte", [&](web::protocol::TNoeudXml r) {
    TXmlDonneesProduit::CreerCategorie(r, u"Onglet", static_cast<core::Integer>(O::Onglet_CahierDeTexte), -1);
    r.AjouterEnfant(u"Professeur").FixerAttribut(u"N", identProf);
    TXmlDonneesProduit::CreerCategorie(r, u"Ressource", 1, web.XiClasse()->Get(classe).Ident);
    core::TypeDomaine d;
    d.Inclure(semaine);
    TXmlDonneesProduit::CreerDomaine(r, u"Domaine", d);
  });
  TAppel semaineLue, cahierLu;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(professeur.Login, challenge);
    n.Authentifier(challenge, professeur.MotDePasse);
    semaineLue = n.Appeler(u"PageEmploiDuTemps", edt);
    cahierLu = n.Appeler(u"PageCahierDeTexte", cahier);
  }));

  const auto d = Document(semaineLue.Xml);
  ASSERT_EQ(d.Racine().Nom(), u"PageEmploiDuTempsReponse") << platform::U8(semaineLue.Xml.substr(0, 300));
  const auto cellules = d.Racine().Enfants(u"Cours");
  ASSERT_FALSE(cellules.empty()) << platform::U8(semaineLue.Xml.substr(0, 300));
  for (const auto& c : cellules) {
    EXPECT_TRUE(siens.contains(c.AttributOu(u"N", u""))) << platform::U8(c.AttributOu(u"N", u""));
    EXPECT_FALSE(c.Enfant(u"AvecCahierDeTextes").EstNul());
  }

  const auto dc = Document(cahierLu.Xml);
  ASSERT_EQ(dc.Racine().Nom(), u"PageCahierDeTexteReponse") << platform::U8(cahierLu.Xml.substr(0, 300));
  std::set<String> entrees;
  for (const auto& e : dc.Racine().Enfant(u"ListeCahierDeTextes").Enfants(u"CahierDeTextes"))
    entrees.insert(e.AttributOu(u"N", u""));
  EXPECT_TRUE(entrees.contains(Texte(web.XiCahierDeTexte()->Get(entree).Ident))) << platform::U8(cahierLu.Xml.substr(0, 400));
  EXPECT_FALSE(dc.Racine().Enfant(u"Semaine").EstNul());
}

}  // namespace
}  // namespace tests::route::route_emploi_du_temps_test
