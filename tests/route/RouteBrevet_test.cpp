// The brevet pages, end to end through the program and the simulated server
// on the demo school: the demo parent reads his child's brevet record once
// its tab is published, and the demo teacher reads the brevet appraisals of
// one of his classes in the meta-subject of one of his services.
#include <gtest/gtest.h>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Matiere.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_brevet_test {
namespace {

using core::Cardinal;
using core::String;
using O = model::shared::TypeGenreOngletInternet;

constexpr int kEspaceProfesseur = 1;
constexpr int kEspaceParent = 2;

String Texte(Cardinal A) { return platform::U16(std::to_string(A)); }

class RouteBrevet : public TRouteEnProcessus {
 protected:
  RouteBrevet() : TRouteEnProcessus("/tmp/route-brevet-XXXXXX") {}
};

TEST_F(RouteBrevet, TheDemoParentGetsHisChildsBrevetRecordOnceItsTabIsPublished) {
  PublierOngletParent(O::Onglet_FicheBrevet);
  if (HasFatalFailure()) return;
  const TParentDemo demo = ParentDemo();
  const TCompteDemo identifiants = demo.Compte;
  const auto login = identifiants.Login, motDePasse = identifiants.MotDePasse;
  ASSERT_FALSE(login.empty());
  auto& b = *XiWeb();
  const Cardinal enfant = demo.Enfant;
  ASSERT_NE(enfant, 0u);
  const String requete =
      u"<PageFicheBrevet><Eleve N=\"" + Texte(b.XiEleve()->NumeroEnIdent(enfant)) + u"\"/></PageFicheBrevet>";
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageFicheBrevet", requete);
  }));
  platform::DocumentXml d;
  d.Charger(page.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageFicheBrevetReponse") << platform::U8(page.Xml.substr(0, 300));
  EXPECT_TRUE(r.Enfant(u"Erreur").EstNul()) << platform::U8(page.Xml.substr(0, 300));
  // The demo school's students sit no exam yet: the record is its texts and a message.
  EXPECT_FALSE(r.Enfant(u"Traductions").Enfant(u"Titre_Disciplines").EstNul()) << platform::U8(page.Xml.substr(0, 600));
  EXPECT_FALSE(r.Enfant(u"Message").EstNul()) << platform::U8(page.Xml.substr(0, 600));
}

TEST_F(RouteBrevet, TheDemoTeacherReadsTheBrevetAppraisalsOfOneOfHisClasses) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal professeur = ProfesseurDuCompte(compte);
  ASSERT_NE(professeur, 0u);
  Cardinal classe = 0, meta = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.NumeroProfesseur != professeur || !l.GetEstService() || l.NumeroClasse == 0) continue;
    if (b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(l.NumeroClasse).empty()) continue;
    const auto* m = b.XiMatiere()->Lire(l.NumeroMatiere);
    if (!m || m->NumeroMetaMatiere == 0) continue;
    classe = l.NumeroClasse;
    meta = m->NumeroMetaMatiere;
    break;
  }
  ASSERT_NE(classe, 0u) << "the demo teacher has a class service in a meta-subject";
  const String requete = u"<PageAppreciationsBrevetParDiscipline><Professeur N=\"" +
                         Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/><Classe N=\"" +
                         Texte(b.XiClasse()->NumeroEnIdent(classe)) + u"\"/><MetaMatiere N=\"" +
                         Texte(b.XiMetaMatiere()->NumeroEnIdent(meta)) + u"\"/></PageAppreciationsBrevetParDiscipline>";
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    page = n.Appeler(u"PageAppreciationsBrevetParDiscipline", requete);
  }));
  platform::DocumentXml d;
  d.Charger(page.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageAppreciationsBrevetParDisciplineReponse") << platform::U8(page.Xml.substr(0, 300));
  EXPECT_TRUE(r.Enfant(u"Erreur").EstNul()) << platform::U8(page.Xml.substr(0, 300));
  EXPECT_FALSE(r.Enfant(u"Traductions").Enfant(u"Titre_Serie").EstNul()) << platform::U8(page.Xml.substr(0, 600));
  EXPECT_FALSE(r.Enfant(u"ListeEleves").EstNul());
  EXPECT_FALSE(r.Enfant(u"MoyenneClasse").EstNul()) << platform::U8(page.Xml.substr(0, 600));
}

}  // namespace
}  // namespace tests::route::route_brevet_test
