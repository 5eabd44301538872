// The personal information and the account checks, end to end through the
// program and the simulated server on the demo school: the demo parent,
// once the tabs are published, reads his own details with one "Eleve" per
// child; he checks his password in another letter case and is answered
// without error, a wrong one gets the empty "Erreur", and naming a student
// of another family gets the dispatch's refusal, no check. The internship
// tab lists his child's internships with the internship events and places,
// and refuses another family's student.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_infos_perso_test {
namespace {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceParent = 2;

String Texte(Cardinal A) { return platform::U16(std::to_string(A)); }

// The names of the answer root's children.
std::vector<String> Noms(const TAppel& AAppel) {
  platform::DocumentXml d;
  d.Charger(AAppel.Xml);
  std::vector<String> r;
  for (const auto& n : d.Racine().Enfants()) r.push_back(n.Nom());
  return r;
}

// Every ASCII letter in the other case.
String CasseInversee(const String& A) {
  String r = A;
  for (char16_t& c : r)
    if (c < 128 && std::isalpha(static_cast<int>(c)))
      c = static_cast<char16_t>(std::islower(static_cast<int>(c)) ? std::toupper(static_cast<int>(c))
                                                                  : std::tolower(static_cast<int>(c)));
  return r;
}

class RouteInfosPerso : public TRouteEnProcessus {
 protected:
  RouteInfosPerso() : TRouteEnProcessus("/tmp/route-infosperso-XXXXXX") {}
};

TEST_F(RouteInfosPerso, TheDemoParentReadsHisDetailsAndChecksOnlyHisOwnPasswords) {
  PublierOngletParent(O::Onglet_InfosPerso);
  if (HasFatalFailure()) return;
  PublierOngletParent(O::Onglet_Compte);
  if (HasFatalFailure()) return;
  PublierOngletParent(O::Onglet_Saisie_AppreciationDeFinDeStage);
  if (HasFatalFailure()) return;
  const TCompteDemo compte = CompteDemo("parent");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  // The demo parent's row, by his login, his children and another family's student.
  Cardinal parent = 0;
  for (const Cardinal r : b.XiResponsable()->NumerosArticles()) {
    const Cardinal a = b.XiResponsable()->Get(r).NumeroAuthentifiant;
    if (a && core::LoginCrypteVersChaine(b.XiAuthentifiant()->Get(a).Login) == compte.Login) parent = r;
  }
  ASSERT_NE(parent, 0u);
  std::set<Cardinal> enfants;
  size_t liens = 0;
  for (const Cardinal r : b.XiRelationEleveResponsable()->NumerosArticles())
    if (b.XiRelationEleveResponsable()->Get(r).NumeroResponsable == parent) {
      enfants.insert(b.XiRelationEleveResponsable()->Get(r).NumeroEleve);
      ++liens;
    }
  ASSERT_FALSE(enfants.empty());
  Cardinal autre = 0;
  for (const Cardinal e : b.XiEleve()->NumerosArticles())
    if (!enfants.count(e)) {
      autre = e;
      break;
    }
  ASSERT_NE(autre, 0u);
  const String utilisateur = u"<Utilisateur N=\"" + Texte(b.XiResponsable()->NumeroEnIdent(parent)) + u"\"/>";
  const auto verifier = [&](const String& AMotDePasse) {
    return u"<VerifierMotDePasse>" + utilisateur + u"<MotDePasse T=\"3\">" + AMotDePasse +
           u"</MotDePasse></VerifierMotDePasse>";
  };
  TAppel infos, juste, casse, faux, etranger, stages, stageEtranger;
  const auto eleve = [&](Cardinal AEleve) { return u"<Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(AEleve)) + u"\"/>"; };
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    infos = n.Appeler(u"PageInfosPerso", u"<PageInfosPerso>" + utilisateur + u"</PageInfosPerso>");
    juste = n.Appeler(u"VerifierMotDePasse", verifier(compte.MotDePasse));
    casse = n.Appeler(u"VerifierMotDePasse", verifier(CasseInversee(compte.MotDePasse)));
    faux = n.Appeler(u"VerifierMotDePasse", verifier(compte.MotDePasse + u"x"));
    etranger = n.Appeler(u"VerifierMotDePasseEleve",
                         u"<VerifierMotDePasseEleve><Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(autre)) +
                             u"\"/><MotDePasse T=\"3\">faux</MotDePasse></VerifierMotDePasseEleve>");
    stages = n.Appeler(u"PageStage.General", u"<PageStage.General>" + eleve(*enfants.begin()) + u"</PageStage.General>");
    stageEtranger = n.Appeler(u"PageAppreciationFinDeStage", u"<PageAppreciationFinDeStage>" + eleve(autre) +
                                                                 u"<Stage N=\"1\"/></PageAppreciationFinDeStage>");
  }));
  {
    platform::DocumentXml d;
    d.Charger(infos.Xml);
    const auto r = d.Racine();
    ASSERT_EQ(r.Nom(), u"PageInfosPersoReponse") << platform::U8(infos.Xml.substr(0, 300));
    EXPECT_EQ(r.Enfant(u"Informations").Enfant(u"Nom").Texte(), String(b.XiResponsable()->Get(parent).Nom))
        << platform::U8(infos.Xml);
    const auto autorisations = r.Enfant(u"Autorisations");
    EXPECT_EQ(autorisations.Enfants(u"Eleve").size(), liens) << platform::U8(infos.Xml);
    EXPECT_FALSE(autorisations.Enfant(u"EstDestinataireInfosGenerales").EstNul());
  }
  EXPECT_EQ(Noms(juste), std::vector<String>{u"Chrono"}) << platform::U8(juste.Xml);
  EXPECT_EQ(Noms(casse), std::vector<String>{u"Chrono"}) << platform::U8(casse.Xml);
  EXPECT_EQ(Noms(faux), (std::vector<String>{u"Erreur", u"Chrono"})) << platform::U8(faux.Xml);
  EXPECT_EQ(Noms(etranger), std::vector<String>{u"Chrono"}) << platform::U8(etranger.Xml);
  // The internship tab answers for his child, and refuses another family's student.
  EXPECT_EQ(Noms(stages), (std::vector<String>{u"Stages", u"Evenements", u"Lieux", u"Chrono"})) << platform::U8(stages.Xml);
  EXPECT_EQ(Noms(stageEtranger), std::vector<String>{u"Chrono"}) << platform::U8(stageEtranger.Xml);
  for (const TAppel* a : {&juste, &casse, &faux})
    EXPECT_EQ(a->Xml.find(compte.MotDePasse), String::npos) << "no answer holds the password";
}

}  // namespace
}  // namespace tests::route::route_infos_perso_test
