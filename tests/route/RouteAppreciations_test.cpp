// The appraisal pages of the teachers' space, end to end: the demo teacher
// logs in to the program run against the simulated database server and the
// demo school, and asks through the dispatch for the general appraisals of
// one of his classes over the first trimester, for the appraisal assistant
// of two tabs and for the help of his space.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_appreciations_test {
namespace {

using core::Cardinal;
using core::String;

constexpr int kEspaceProfesseur = 1;

std::vector<String> Noms(const platform::NoeudXml& ANoeud) {
  std::vector<String> n;
  for (const auto& e : ANoeud.Enfants()) n.push_back(e.Nom());
  return n;
}

class RouteAppreciations : public TRouteEnProcessus {
 protected:
  RouteAppreciations() : TRouteEnProcessus("/tmp/route-appreciations-XXXXXX") {}

};

TEST_F(RouteAppreciations, TheDemoTeacherReadsHisClasssGeneralAppraisalsTheAssistantAndTheHelp) {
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
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);
  const auto& periode = b.XiPeriodeNotation()->Get(t1);
  // The class's students whose membership meets the trimester.
  std::set<Cardinal> membres;
  for (const Cardinal r : b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(classe)) {
    const auto& m = b.XiRelationClasseEleve()->Get(r);
    if (m.DateDebut <= periode.DateFin && m.DateFin >= periode.DateDebut) membres.insert(m.NumeroEleve);
  }
  const size_t eleves = membres.size();
  ASSERT_GT(eleves, 0u);

  const String prof = u"<Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) + u"\"/>";
  const String appreciations = u"<PageAppreciationsGenerales>" + prof + u"<Periode N=\"" +
                               Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) + u"\" G=\"4\"/><Classe N=\"" +
                               Texte(b.XiClasse()->NumeroEnIdent(classe)) +
                               u"\"/><Appreciation N=\"1\"/></PageAppreciationsGenerales>";
  const auto assistant = [&](int AOnglet) {
    return u"<PageAssistantSaisieAppreciations>" + prof + u"<Onglet G=\"" + Texte(static_cast<Cardinal>(AOnglet)) +
           u"\"/></PageAssistantSaisieAppreciations>";
  };
  TAppel page, generales, autre, aide;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageAppreciationsGenerales", appreciations);
    generales = n.Appeler(u"PageAssistantSaisieAppreciations", assistant(27));
    autre = n.Appeler(u"PageAssistantSaisieAppreciations", assistant(5));
    aide = n.Appeler(u"Aide", u"<Aide/>");
  }));

  {
    platform::DocumentXml d;
    d.Charger(page.Xml);
    const auto r = d.Racine();
    ASSERT_EQ(r.Nom(), u"PageAppreciationsGeneralesReponse") << platform::U8(page.Xml.substr(0, 300));
    const auto noms = Noms(r);
    ASSERT_GE(noms.size(), 4u) << platform::U8(page.Xml);
    EXPECT_EQ(std::vector<String>(noms.begin(), noms.begin() + 3),
              (std::vector<String>{u"Cloture", u"Mentions", u"IntituleAppreciation"}));
    const auto mentions = r.Enfant(u"Mentions").Enfants();
    ASSERT_FALSE(mentions.empty());
    EXPECT_EQ(mentions[0].AttributOu(u"N", u""), u"0");
    EXPECT_EQ(mentions[0].AttributOu(u"L", u""), u"Aucune");
    EXPECT_EQ(mentions.size(), b.XiMention()->NombreArticles() + 1);
    const auto lignes = r.Enfants(u"Eleve");
    EXPECT_EQ(lignes.size(), eleves);
    for (const auto& e : lignes) EXPECT_FALSE(e.Enfant(u"MoyenneEleve").EstNul());
  }
  {
    platform::DocumentXml d;
    d.Charger(generales.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"PageAssistantSaisieAppreciationsReponse") << platform::U8(generales.Xml);
    std::vector<String> genres;
    for (const auto& t : d.Racine().Enfant(u"ListeTypesAppreciations").Enfants(u"TypeAppreciation"))
      genres.push_back(t.AttributOu(u"G", u""));
    EXPECT_EQ(genres, (std::vector<String>{u"3", u"4", u"5", u"6", u"7", u"8", u"9"}));
  }
  {
    platform::DocumentXml d;
    d.Charger(autre.Xml);
    const auto liste = d.Racine().Enfant(u"ListeTypesAppreciations");
    ASSERT_FALSE(liste.EstNul()) << platform::U8(autre.Xml);
    EXPECT_TRUE(liste.Enfants().empty());
  }
  {
    platform::DocumentXml d;
    d.Charger(aide.Xml);
    ASSERT_EQ(d.Racine().Nom(), u"AideReponse") << platform::U8(aide.Xml);
    const auto noms = Noms(d.Racine());
    EXPECT_NE(std::find(noms.begin(), noms.end(), u"Rubriques_l"), noms.end()) << platform::U8(aide.Xml);
    EXPECT_NE(std::find(noms.begin(), noms.end(), u"Itemsaide_l"), noms.end()) << platform::U8(aide.Xml);
  }
}

}  // namespace
}  // namespace tests::route::route_appreciations_test
