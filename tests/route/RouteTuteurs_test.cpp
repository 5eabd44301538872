// A company tutor is given an intern through the program: against the
// simulated database server and the demo school, the web server's remote
// proxies create a company, its tutor, an internship subject and session,
// the student's internship at the company on that subject, and the tutor's
// link to it. Each row comes back to the web server's base; the tutor then
// logs in to the companies' space and finds his intern there, whom he may
// now name, the internship labelled with its session.
#include <gtest/gtest.h>

#include "core/EssaiResultat_test.h"
#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "linkmanager/AdminGestionPublicationServeurHttp.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/shared/TableQdr_SujetDeStage.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_tuteurs_test {
namespace {

namespace mc = model::contracts;
using core::Cardinal;
using core::String;
using core::essai::SansErreur;
using E = webserver::TypeGenreEspace;
using namespace std::chrono_literals;

constexpr int kEspaceEntreprise = 4;

class RouteTuteurs : public TRouteEnProcessus {
 protected:
  RouteTuteurs() : TRouteEnProcessus("/tmp/route-tuteurs-XXXXXX") {}

  // Serves until the web server's base holds row ANumero of ATable.
  template <class X>
  bool Revenu(X* ATable, const Cardinal& ANumero) {
    return FBanc->Pomper([&] { return ANumero != 0 && ATable->Existe(ANumero); }, 30s);
  }
};

TEST_F(RouteTuteurs, ATutorGivenAnInternThroughTheProgramFindsHimInTheCompaniesSpace) {
  auto* xi = XiWeb();
  const auto entreprises = Service<mc::IServiceEntreprise>();
  const auto tuteurs = Service<mc::IServiceMaitreDeStage>();
  const auto sujets = Service<mc::IServiceSujetDeStage>();
  const auto sessions = Service<mc::IServiceSessionDeStage>();
  const auto stages = Service<mc::IServiceStage>();
  const auto liens = Service<mc::IServiceRelationStageMaitreDeStage>();
  ASSERT_TRUE(entreprises && tuteurs && sessions && stages && liens) << "the web server's remote proxies";
  ASSERT_TRUE(sujets) << "the internship subjects' service is among them";
  const auto eleves = xi->XiEleve()->NumerosArticles();
  ASSERT_FALSE(eleves.empty());
  const Cardinal eleve = eleves.front();

  Cardinal entreprise = 0, tuteur = 0, sujet = 0, session = 0, stage = 0, lien = 0;
  ASSERT_TRUE(SansErreur(entreprises->Creer(u"Menuiserie du Quai", entreprise)));
  ASSERT_TRUE(Revenu(xi->XiEntreprise(), entreprise));
  ASSERT_TRUE(SansErreur(tuteurs->Creer(entreprise, u"MOREAU", u"Ines", tuteur)));
  ASSERT_TRUE(Revenu(xi->XiMaitreDeStage(), tuteur));
  ASSERT_TRUE(SansErreur(sujets->Creer(u"Agencement d'un atelier", sujet)));
  ASSERT_TRUE(Revenu(xi->XiSujetDeStage(), sujet)) << "the subject reaches the web server";
  EXPECT_EQ(String(xi->XiSujetDeStage()->Get(sujet).Libelle), u"Agencement d'un atelier");
  ASSERT_TRUE(SansErreur(sessions->Creer(u"Stage de juin", session)));
  ASSERT_TRUE(Revenu(xi->XiSessionDeStage(), session));
  ASSERT_TRUE(SansErreur(stages->Creer(session, eleve, entreprise, sujet, stage)));
  ASSERT_TRUE(Revenu(xi->XiStage(), stage));
  EXPECT_EQ(xi->XiStage()->Get(stage).NumeroSujetDeStage, sujet);
  ASSERT_TRUE(SansErreur(liens->Creer(stage, tuteur, lien)));
  ASSERT_TRUE(Revenu(xi->XiRelationStageMaitreDeStage(), lien));

  const auto gestion = core::TSingletonDictionnaireExtensions::GetExtension<webserver::IGestionPublicationServeurHttp>(
      webserver::IGestionPublicationServeurHttp::IID);
  auto* admin = dynamic_cast<linkmanager::IGestionPublicationServeurHttp*>(gestion.Get());
  ASSERT_NE(admin, nullptr);
  admin->SetPublierEspace(E::Espace_Entreprise, true);
  // The server drew the tutor's login and password; he logs in with them.
  const auto& t = xi->XiMaitreDeStage()->Get(tuteur);
  const String login = core::LoginCrypteVersChaine(t.Login),
               motDePasse = core::MotDePasseCrypteVersChaine(t.MotDePasse);
  ASSERT_FALSE(login.empty());
  const String identEleve = Texte(xi->XiEleve()->NumeroEnIdent(eleve));
  TAppel connexion, stagiaire;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceEntreprise);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"4\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    connexion = n.Authentifier(challenge, motDePasse);
    stagiaire = n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"4\"/><Eleve N=\"" + identEleve +
                                                     u"\"/></FonctionParametres>");
  }));
  ASSERT_EQ(Acces(connexion), u"aucun") << platform::U8(connexion.Xml);
  const auto d = Document(connexion.Xml);
  const auto ressource = d.Racine().Enfant(u"Ressource");
  ASSERT_FALSE(ressource.EstNul()) << platform::U8(connexion.Xml);
  const auto internes = ressource.Enfants(u"Ressource");
  ASSERT_EQ(internes.size(), 1u) << platform::U8(connexion.Xml);
  EXPECT_EQ(internes[0].AttributOu(u"N", u""), identEleve);
  // Naming his intern, the space answers with data.
  const auto p = Document(stagiaire.Xml);
  size_t contenu = 0;
  for (const auto& e : p.Racine().Enfants())
    if (e.Nom() != u"Chrono") ++contenu;
  EXPECT_GT(contenu, 0u) << platform::U8(stagiaire.Xml);
}

}  // namespace
}  // namespace tests::route::route_tuteurs_test
