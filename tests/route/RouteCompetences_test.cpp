// The competence tab of the teachers' space, end to end: the demo teacher
// logs in to the program run against the simulated database server and the
// demo school, and asks through the dispatch for the students of one of his
// classes on the competence tab and for the competence page of one of them.
// The demo school has no competence framework: as it stands, nobody is
// listed and the page has no student block. A mathematics pillar is then
// given to the web server's loaded base (the pillar, its level, the class's
// pillar row, each student's pillar row and the teacher's right to it): the
// same calls list the class's students and show the student's pillar row.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route {
namespace {

using core::Cardinal;
using core::String;

constexpr int kEspaceProfesseur = 1;

class RouteCompetences : public TRouteEnProcessus {
 protected:
  RouteCompetences() : TRouteEnProcessus("/tmp/route-competences-XXXXXX") {}

  struct TReponses {
    TAppel Liste, Page;
  };
  // The competence tab's students of the class, then the page of the student.
  TReponses Appeler(const String& ALogin, const String& AMotDePasse, const String& AListe, const String& APage) {
    TReponses r;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
      n.Identifier(ALogin, challenge);
      n.Authentifier(challenge, AMotDePasse);
      r.Liste = n.Appeler(u"ListeEleves", AListe);
      r.Page = n.Appeler(u"PageCompetences", APage);
    }));
    return r;
  }
  static std::set<String> Eleves(const TAppel& AListe) {
    platform::DocumentXml d;
    d.Charger(AListe.Xml);
    EXPECT_EQ(d.Racine().Nom(), u"ListeElevesReponse") << platform::U8(AListe.Xml.substr(0, 300));
    std::set<String> r;
    for (const auto& e : d.Racine().Enfant(u"Liste").Enfants(u"Eleve"))
      if (e.AttributOu(u"N", u"") != u"0") r.insert(e.AttributOu(u"N", u""));
    return r;
  }
};

TEST_F(RouteCompetences, TheDemoTeacherGetsHisClasssStudentsOnceTheyHaveAPillarHeMaySee) {
  const TCompteDemo compte = CompteDemo("professeur");
  const String& login = compte.Login;
  const String& motDePasse = compte.MotDePasse;
  ASSERT_FALSE(login.empty());
  auto& b = *XiWeb();
  core::TypeMotDePasseCrypte inutile;
  const Cardinal professeur =
      b.RequetesAuthentifiant()->NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(login), false, inutile);
  ASSERT_NE(professeur, 0u);
  Cardinal classe = 0;
  for (const Cardinal s : b.XiService()->NumerosArticlesDeProfesseurNumero(professeur))
    if (!classe) classe = b.XiService()->Get(s).NumeroClasse;
  ASSERT_NE(classe, 0u) << "the demo teacher teaches a class";
  std::set<Cardinal> membres;
  for (const Cardinal r : b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(classe))
    membres.insert(b.XiRelationClasseEleve()->Get(r).NumeroEleve);
  ASSERT_FALSE(membres.empty());
  EXPECT_EQ(b.XiPilierDeCompetence()->NombreArticles(), 0u) << "the demo school has no competence framework yet";

  const String prof = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/>";
  const String ressource = u"<Ressource G=\"1\" N=\"" + Texte(b.XiClasse()->NumeroEnIdent(classe)) + u"\"/>";
  const Cardinal eleve = *membres.begin();
  const String identEleve = Texte(b.XiEleve()->NumeroEnIdent(eleve));
  const auto requetes = [&](Cardinal APilier, Cardinal APalier) {
    const String pilier = u"<Pilier N=\"" + Texte(b.XiPilierDeCompetence()->NumeroEnIdent(APilier)) + u"\"/>";
    const String palier = u"<Palier N=\"" + Texte(b.XiPalier()->NumeroEnIdent(APalier)) + u"\"/>";
    return std::pair<String, String>{
        u"<ListeEleves>" + prof + ressource + pilier + u"<Onglet G=\"45\"/></ListeEleves>",
        u"<PageCompetences>" + prof + ressource + pilier + palier + u"<Eleve N=\"" + identEleve + u"\"/></PageCompetences>"};
  };

  // As the demo school stands: nobody on the tab, a page without student.
  {
    const auto appels = requetes(0, 0);
    const TReponses r = Appeler(login, motDePasse, appels.first, appels.second);
    EXPECT_TRUE(Eleves(r.Liste).empty()) << platform::U8(r.Liste.Xml);
    platform::DocumentXml d;
    d.Charger(r.Page.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"PageCompetencesReponse") << platform::U8(r.Page.Xml.substr(0, 300));
    EXPECT_FALSE(d.Racine().Enfant(u"Pilier").EstNul()) << platform::U8(r.Page.Xml);
    EXPECT_TRUE(d.Racine().Enfant(u"Eleve").EstNul()) << platform::U8(r.Page.Xml);
    EXPECT_FALSE(d.Racine().Enfant(u"AvecSaisie").EstNul()) << platform::U8(r.Page.Xml);
  }

  // A mathematics pillar at level P3 for the class, each student's row, and
  // the teacher's right to that pillar, in the web server's loaded base.
  const auto ligne = [](auto* ATable, auto ARemplir) {
    const Cardinal n = objectdb::CreerLigneNeuve(*ATable, ARemplir);
    EXPECT_NE(n, 0u) << "row refused";
    return n;
  };
  const Cardinal palier = ligne(b.XiPalier(), [](model::shared::TypePalier& p) {
    p.Code = u"P3";
    p.Libelle = u"Palier 3";
    p.Ordre = 1;
  });
  const Cardinal maths = ligne(b.XiPilierDeCompetence(), [](model::shared::TypePilierDeCompetence& p) {
    p.Code = u"MATH";
    p.Libelle = u"Mathematiques";
    p.Ordre = 1;
  });
  ligne(b.XiRelationPalierPilierDeCompetence(), [&](model::shared::TypeRelationPalierPilierDeCompetence& r) {
    r.NumeroPalier = palier;
    r.NumeroPilierDeCompetence = maths;
  });
  ligne(b.XiRelationClassePilierDeCompetence(), [&](model::assessment::TypeRelationClassePilierDeCompetence& r) {
    r.NumeroClasse = classe;
    r.NumeroPilierDeCompetence = maths;
    r.NumeroPalier = palier;
  });
  for (const Cardinal e : membres)
    ligne(b.XiRelationElevePilierDeCompetence(), [&](model::assessment::TypeRelationElevePilierDeCompetence& v) {
      v.NumeroEleve = e;
      v.NumeroPilierDeCompetence = maths;
      v.NumeroPalier = palier;
      v.Evaluation = model::shared::TypeEvaluationCompetence::TEC_Acquis;
    });
  const Cardinal profil = b.XiProfesseur()->Get(professeur).NumeroAutorisation;
  ASSERT_NE(b.XiAutorisationProfesseur()->Lire(profil), nullptr) << "the demo teacher has a profile";
  auto droits = b.XiAutorisationProfesseur()->Get(profil);
  droits.AutInternet.AutCompetence.SaisirCompetences = true;
  droits.AutInternet.AutCompetence.SaisirPilier3 = true;
  b.XiAutorisationProfesseur()->ModifierArticle(profil, droits);

  // The class's students whose last class of the year it is.
  std::set<String> attendus;
  for (const Cardinal e : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(
           classe, b.ParametresAnnee()->PremiereDate(), b.ParametresAnnee()->DerniereDate()))
    attendus.insert(Texte(b.XiEleve()->NumeroEnIdent(e)));
  ASSERT_FALSE(attendus.empty());
  {
    const auto appels = requetes(maths, palier);
    const TReponses r = Appeler(login, motDePasse, appels.first, appels.second);
    EXPECT_EQ(Eleves(r.Liste), attendus) << platform::U8(r.Liste.Xml);
    platform::DocumentXml d;
    d.Charger(r.Page.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"PageCompetencesReponse") << platform::U8(r.Page.Xml.substr(0, 300));
    const auto e = d.Racine().Enfant(u"Eleve");
    ASSERT_FALSE(e.EstNul()) << platform::U8(r.Page.Xml);
    EXPECT_EQ(e.AttributOu(u"N", u""), identEleve);
    EXPECT_EQ(e.Enfant(u"GenreEvaluation").Texte(), u"1") << platform::U8(r.Page.Xml);
    EXPECT_EQ(d.Racine().Enfant(u"Pilier").AttributOu(u"L", u""), u"Mathematiques");
  }
}

}  // namespace
}  // namespace tests::route
