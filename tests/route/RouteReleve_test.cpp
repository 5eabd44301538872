// The teacher's report pages and the families' class council end to end: the
// demo teacher and the demo parent log in to the program run against the
// simulated database server and the demo school, and read them through the
// dispatch.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_releve_test {
namespace {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceProfesseur = 1;
constexpr int kEspaceParent = 2;

class RouteReleve : public TRouteEnProcessus {
 protected:
  RouteReleve() : TRouteEnProcessus("/tmp/route-releve-XXXXXX") {}

  // AAppels run in the teachers' space, logged in as ACompte.
  bool CommeProfesseur(const TCompteDemo& ACompte, const std::function<void(TNavigateur&)>& AAppels) {
    return Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
      n.Identifier(ACompte.Login, challenge);
      n.Authentifier(challenge, ACompte.MotDePasse);
      AAppels(n);
    });
  }
};

// The "N" of every element named ANom under ANoeud, at any depth.
void Numeros(const platform::NoeudXml& ANoeud, const String& ANom, std::set<String>& ANumeros) {
  for (const auto& e : ANoeud.Enfants()) {
    if (e.Nom() == ANom) ANumeros.insert(e.AttributOu(u"N", u""));
    Numeros(e, ANom, ANumeros);
  }
}

// The answer's root, checked to be the function's own and not an error.
platform::NoeudXml Reponse(platform::DocumentXml& ADocument, const TAppel& AAppel, const String& AFonction) {
  ADocument.Charger(AAppel.Xml);
  const auto r = ADocument.Racine();
  EXPECT_EQ(r.Nom(), AFonction + u"Reponse") << platform::U8(AAppel.Xml.substr(0, 300));
  EXPECT_TRUE(r.Enfant(u"Erreur").EstNul()) << platform::U8(AAppel.Xml.substr(0, 300));
  return r;
}

TEST_F(RouteReleve, TheDemoTeacherReadsTheServicesTheReportAndTheAppraisalsOfOneOfHisClasses) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal professeur = ProfesseurDuCompte(compte);
  ASSERT_NE(professeur, 0u);
  Cardinal classe = 0, service = 0, eleve = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.NumeroProfesseur != professeur || !l.GetEstService() || l.NumeroClasse == 0) continue;
    const auto eleves = b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(l.NumeroClasse);
    if (eleves.empty()) continue;
    classe = l.NumeroClasse;
    service = s;
    eleve = b.XiRelationClasseEleve()->Get(eleves.front()).NumeroEleve;
    break;
  }
  ASSERT_NE(service, 0u) << "the demo teacher has a class service with students";
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);
  const String identClasse = Texte(b.XiClasse()->NumeroEnIdent(classe));
  const String identEleve = Texte(b.XiEleve()->NumeroEnIdent(eleve));
  const String identService = Texte(b.XiService()->NumeroEnIdent(service));
  const String xProfesseur = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/>";
  const String xClasse = u"<Ressource G=\"1\" N=\"" + identClasse + u"\"/>";
  const String xPeriode = u"<Periode N=\"" + Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) + u"\" G=\"4\"/>";
  const String xEleve = u"<Eleve N=\"" + identEleve + u"\"/>";
  const String xService = u"<Service N=\"" + identService + u"\"/>";
  TAppel services, releve, appreciations;
  ASSERT_TRUE(CommeProfesseur(compte, [&](TNavigateur& n) {
    services = n.Appeler(u"ListeServices",
                         u"<ListeServices>" + xProfesseur + xClasse + xPeriode + u"<Onglet G=\"20\"/></ListeServices>");
    releve = n.Appeler(u"PageReleve", u"<PageReleve>" + xProfesseur + xEleve + xPeriode + u"</PageReleve>");
    appreciations = n.Appeler(u"PageAppreciationsBulletin", u"<PageAppreciationsBulletin>" + xProfesseur + xClasse +
                                                                xService + xPeriode + u"</PageAppreciationsBulletin>");
  }));

  // The class's services list his own.
  platform::DocumentXml d1, d2, d3;
  std::set<String> vus;
  Numeros(Reponse(d1, services, u"ListeServices"), u"Service", vus);
  EXPECT_TRUE(vus.count(identService)) << platform::U8(services.Xml.substr(0, 600));

  // The student's report is the class asked for, and lists the service.
  const auto r = Reponse(d2, releve, u"PageReleve");
  EXPECT_EQ(r.Enfant(u"Classe").AttributOu(u"N", u""), identClasse) << platform::U8(releve.Xml.substr(0, 600));
  vus.clear();
  Numeros(r.Enfant(u"ListeServices"), u"Service", vus);
  EXPECT_TRUE(vus.count(identService)) << platform::U8(releve.Xml.substr(0, 600));

  // The appraisal entry lists the class's students, the chosen one among them.
  vus.clear();
  Numeros(Reponse(d3, appreciations, u"PageAppreciationsBulletin"), u"Eleve", vus);
  EXPECT_TRUE(vus.count(identEleve)) << platform::U8(appreciations.Xml.substr(0, 600));
}

// In a class he does not lead, the list holds a service only when he
// teaches in it: his own is there, another teacher's is not.
TEST_F(RouteReleve, InAClassHeDoesNotLeadTheTeachersServicesListHoldsOnlyTheServicesHeTeaches) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal professeur = ProfesseurDuCompte(compte);
  const auto simple = [&](const model::assessment::TypeService& l) {
    return l.GetEstService() && !l.EstEnCoEnseignement && l.NumeroGroupe == 0 && l.NumeroClasse != 0;
  };
  Cardinal sien = 0, autre = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.NumeroProfesseur != professeur || !simple(l) ||
        b.XiClasse()->EstProfPrincipalDeLaClasse(l.NumeroClasse, professeur))
      continue;
    for (const Cardinal x : b.XiService()->NumerosArticlesDeClasseNumero(l.NumeroClasse, true)) {
      const auto& m = b.XiService()->Get(x);
      if (simple(m) && m.NumeroProfesseur != 0 && m.NumeroProfesseur != professeur) autre = x;
    }
    if (autre == 0) continue;
    sien = s;
    break;
  }
  ASSERT_NE(sien, 0u) << "the demo teacher has a service in a class he does not lead, beside another teacher's";
  const Cardinal classe = b.XiService()->Get(sien).NumeroClasse;
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  const String xProfesseur = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/>";
  const String xClasse = u"<Ressource G=\"1\" N=\"" + Texte(b.XiClasse()->NumeroEnIdent(classe)) + u"\"/>";
  const String xPeriode = u"<Periode N=\"" + Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) + u"\" G=\"4\"/>";
  TAppel services;
  ASSERT_TRUE(CommeProfesseur(compte, [&](TNavigateur& n) {
    services = n.Appeler(u"ListeServices",
                         u"<ListeServices>" + xProfesseur + xClasse + xPeriode + u"<Onglet G=\"20\"/></ListeServices>");
  }));
  platform::DocumentXml d;
  std::set<String> vus;
  Numeros(Reponse(d, services, u"ListeServices"), u"Service", vus);
  EXPECT_TRUE(vus.count(Texte(b.XiService()->NumeroEnIdent(sien)))) << platform::U8(services.Xml.substr(0, 600));
  EXPECT_FALSE(vus.count(Texte(b.XiService()->NumeroEnIdent(autre)))) << platform::U8(services.Xml.substr(0, 600));
}

TEST_F(RouteReleve, TheDemoParentReadsHisChildsClassCouncil) {
  PublierOngletParent(O::Onglet_ConseilDeClasse);
  if (HasFatalFailure()) return;
  const TParentDemo demo = ParentDemo();
  const TCompteDemo compte = demo.Compte;
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal enfant = demo.Enfant;
  ASSERT_NE(enfant, 0u);
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);
  TAppel conseil;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    conseil = n.Appeler(u"PageConseilDeClasse", u"<PageConseilDeClasse><Eleve N=\"" +
                                                    Texte(b.XiEleve()->NumeroEnIdent(enfant)) + u"\"/><Periode N=\"" +
                                                    Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) +
                                                    u"\" G=\"4\"/></PageConseilDeClasse>");
  }));
  platform::DocumentXml d;
  const auto r = Reponse(d, conseil, u"PageConseilDeClasse");
  const String classe = r.Enfant(u"Classe").AttributOu(u"N", u"");
  ASSERT_FALSE(classe.empty()) << platform::U8(conseil.Xml.substr(0, 600));
  // The class the council names is one the child belongs to.
  const Cardinal numeroClasse = b.XiClasse()->IdentEnNumero(static_cast<Cardinal>(std::stoul(platform::U8(classe))));
  bool membre = false;
  for (const Cardinal a : b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(numeroClasse))
    membre = membre || b.XiRelationClasseEleve()->Get(a).NumeroEleve == enfant;
  EXPECT_TRUE(membre);
  EXPECT_FALSE(r.Enfant(u"ListeAppreciations").EstNul()) << platform::U8(conseil.Xml.substr(0, 600));
}

}  // namespace
}  // namespace tests::route::route_releve_test
