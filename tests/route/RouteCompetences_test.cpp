// The competence tab of the teachers' space, end to end on the demo school
// that the simulated server generates at its first start (its own size: the
// route tests' smaller school has no third year). The demo teacher logs in
// to the program run against that server and reads the competence page of a
// third-year student of his for the invented framework's "MATH" pillar at
// the college stage: the page gives that pillar's elements and competences
// as the invented file lists them, with the results and the validation the
// demo school gave the student. Once his profile lets him see that pillar on
// the web, the competence tab's list of the class gives the students
// assessed on it.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/params/ParametresQdr_Annee.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/BancRoute.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/ReferentielCompetences.h"
#include "tests/route/RouteEnProcessus.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace tests::route::route_competences_test {
namespace {

using core::Cardinal;
using core::String;
using TEC = model::shared::TypeEvaluationCompetence;

constexpr int kEspaceProfesseur = 1;
constexpr const char16_t* kGenreCompetence = u"25";

class RouteCompetences : public TRouteEnProcessus {
 protected:
  RouteCompetences() : TRouteEnProcessus("/tmp/route-competences-XXXXXX") {}

  // The school the simulated server makes on its first start, at its size.
  void PreparerDossierServeur(const std::filesystem::path& ADossier) override { EcrireEcoleDuServeur(ADossier); }

  struct TReponses {
    TAppel Page, Liste;
  };
  // The competence page of the student, then (when asked) the tab's students of the class.
  TReponses Appeler(const String& ALogin, const String& AMotDePasse, const String& APage, const String& AListe) {
    TReponses r;
    EXPECT_TRUE(Client([&] {
      String challenge;
      TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
      n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
      n.Identifier(ALogin, challenge);
      n.Authentifier(challenge, AMotDePasse);
      r.Page = n.Appeler(u"PageCompetences", APage);
      if (!AListe.empty()) r.Liste = n.Appeler(u"ListeEleves", AListe);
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

TEST_F(RouteCompetences, TheDemoTeacherReadsTheInventedFrameworkWithAThirdYearStudentsResults) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal professeur = ProfesseurDuCompte(compte);
  ASSERT_NE(professeur, 0u);
  Cardinal classe = 0;
  for (const Cardinal s : b.XiService()->NumerosArticlesDeProfesseurNumero(professeur)) {
    const Cardinal c = b.XiService()->Get(s).NumeroClasse;
    if (!classe && c && String(b.XiNiveau()->Get(b.XiClasse()->Get(c).NumeroNiveau).Libelle) == u"3EME") classe = c;
  }
  ASSERT_NE(classe, 0u) << "the demo teacher teaches a third-year class";

  // The framework came in the stream, the class follows its pillar.
  const Cardinal palier = b.XiPalier()->GetNumeroPalierCollege();
  const Cardinal maths = b.XiPilierDeCompetence()->GetNumeroParCode(u"MATH", false);
  ASSERT_NE(palier, 0u);
  ASSERT_NE(maths, 0u);
  EXPECT_NE(b.XiRelationClassePilierDeCompetence()->NumeroArticleDeClassePilierDeCompetenceEtPalier(classe, maths, palier),
            0u);
  std::map<String, String> ids;
  const std::vector<TItem> fichier = ItemsDuFichier(u"MATH", u"P3", &ids);
  ASSERT_FALSE(ids.empty());

  // The class's students of the year, and those assessed on the pillar.
  auto* validations = b.XiRelationElevePilierDeCompetence();
  std::set<String> evalues;
  Cardinal eleve = 0, validation = 0;
  for (const Cardinal e : b.RequetesEleve()->ListeDesElevesDontLaDerniereClasseEst(
           classe, b.ParametresAnnee()->PremiereDate(), b.ParametresAnnee()->DerniereDate())) {
    const Cardinal v = validations->NumeroArticleDElevePilierPalierEtService(e, maths, palier, 0);
    if (v == 0) continue;
    evalues.insert(Texte(b.XiEleve()->NumeroEnIdent(e)));
    // A validated student when there is one.
    if (!eleve || (validations->Get(validation).Evaluation != TEC::TEC_Acquis &&
                   validations->Get(v).Evaluation == TEC::TEC_Acquis)) {
      eleve = e;
      validation = v;
    }
  }
  ASSERT_NE(eleve, 0u) << "a student of the class is assessed on the pillar";
  const String identEleve = Texte(b.XiEleve()->NumeroEnIdent(eleve));

  // His results as the database server holds them, by competence ID.
  auto& serveur = XiServeur();
  const Cardinal eleveServeur = serveur.XiEleve()->IdentEnNumero(b.XiEleve()->NumeroEnIdent(eleve));
  const Cardinal validationServeur = serveur.XiRelationElevePilierDeCompetence()->NumeroArticleDElevePilierPalierEtService(
      eleveServeur, serveur.XiPilierDeCompetence()->GetNumeroParCode(u"MATH", false),
      serveur.XiPalier()->GetNumeroPalierCollege(), 0);
  ASSERT_NE(validationServeur, 0u);
  std::map<String, TEC> resultats;
  for (const Cardinal r : serveur.XiRelationEleveCompetence()->NumerosArticlesDEleveNumero(eleveServeur)) {
    const auto& l = serveur.XiRelationEleveCompetence()->Get(r);
    if (l.NumeroRelationElevePilier == validationServeur)
      resultats[serveur.XiCompetence()->Get(l.NumeroCompetence).IdCompetence] = l.Evaluation;
  }
  ASSERT_EQ(resultats.size(), ids.size()) << "a result for each competence of the pillar";

  const String prof = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/>";
  const String ressource = u"<Ressource G=\"1\" N=\"" + Texte(b.XiClasse()->NumeroEnIdent(classe)) + u"\"/>";
  const String pilier = u"<Pilier N=\"" + Texte(b.XiPilierDeCompetence()->NumeroEnIdent(maths)) + u"\"/>";
  const String etape = u"<Palier N=\"" + Texte(b.XiPalier()->NumeroEnIdent(palier)) + u"\"/>";
  const String page =
      u"<PageCompetences>" + prof + ressource + pilier + etape + u"<Eleve N=\"" + identEleve + u"\"/></PageCompetences>";
  const String liste = u"<ListeEleves>" + prof + ressource + pilier + u"<Onglet G=\"45\"/></ListeEleves>";

  {
    const TReponses r = Appeler(compte.Login, compte.MotDePasse, page, u"");
    platform::DocumentXml d;
    d.Charger(r.Page.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"PageCompetencesReponse") << platform::U8(r.Page.Xml.substr(0, 300));
    EXPECT_EQ(d.Racine().Enfant(u"Pilier").AttributOu(u"L", u""), b.XiPilierDeCompetence()->Get(maths).Libelle);
    const auto e = d.Racine().Enfant(u"Eleve");
    ASSERT_FALSE(e.EstNul()) << platform::U8(r.Page.Xml);
    EXPECT_EQ(e.AttributOu(u"N", u""), identEleve);
    EXPECT_EQ(e.Enfant(u"GenreEvaluation").Texte(), Texte(static_cast<Cardinal>(validations->Get(validation).Evaluation)))
        << platform::U8(r.Page.Xml);
    // The items are named by their idents: the rows they name carry the file's labels.
    std::vector<TItem> lus;
    for (const auto& item : e.Enfants(u"Competence")) {
      const String genre = item.AttributOu(u"G", u"");
      const auto ident = static_cast<Cardinal>(std::stoul(platform::U8(item.AttributOu(u"N", u"0"))));
      if (genre != kGenreCompetence) {
        const auto* el = b.XiElementPilierDeCompetence()->Lire(b.XiElementPilierDeCompetence()->IdentEnNumero(ident));
        lus.push_back({genre, el ? el->Libelle : String(u"?")});
        continue;
      }
      const auto* c = b.XiCompetence()->Lire(b.XiCompetence()->IdentEnNumero(ident));
      ASSERT_NE(c, nullptr) << ident;
      lus.push_back({genre, c->Libelle});
      SCOPED_TRACE(platform::U8(c->Libelle));
      EXPECT_EQ(c->IdCompetence, ids[c->Libelle]);
      const auto resultat = resultats.find(c->IdCompetence);
      if (resultat == resultats.end()) {
        ADD_FAILURE() << "no result of the student for this competence";
        continue;
      }
      EXPECT_EQ(item.Enfant(u"Evaluation").AttributOu(u"G", u""), Texte(static_cast<Cardinal>(resultat->second)));
    }
    EXPECT_EQ(lus, fichier) << platform::U8(r.Page.Xml);
  }

  // The teacher's web right to the pillar, as a school would give it.
  const Cardinal profil = b.XiProfesseur()->Get(professeur).NumeroAutorisation;
  ASSERT_NE(b.XiAutorisationProfesseur()->Lire(profil), nullptr) << "the demo teacher has a profile";
  auto droits = b.XiAutorisationProfesseur()->Get(profil);
  droits.AutInternet.AutCompetence.SaisirCompetences = true;
  droits.AutInternet.AutCompetence.SaisirPilier3 = true;
  b.XiAutorisationProfesseur()->ModifierArticle(profil, droits);
  {
    const TReponses r = Appeler(compte.Login, compte.MotDePasse, page, liste);
    EXPECT_EQ(Eleves(r.Liste), evalues) << platform::U8(r.Liste.Xml);
  }
}

}  // namespace
}  // namespace tests::route::route_competences_test
