// The grades page of the teachers' space, end to end: the demo teacher logs
// in to the program run against the simulated database server and the demo
// school and reads the grades of one of his class services over the first
// trimester; every grade the page gives is the one the demo base holds. A
// service he does not teach gets the error node alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/route/ClientRoute.h"
#include "tests/route/RouteEnProcessus.h"

namespace tests::route::route_notes_test {
namespace {

using core::Cardinal;
using core::String;

constexpr int kEspaceProfesseur = 1;

Cardinal Nombre(const String& ATexte) { return static_cast<Cardinal>(std::stoul(platform::U8(ATexte))); }

// The web text of a stored grade, written here on its own: integer part,
// a comma and two digits of hundredths; the marks by their short names; the
// empty grades as nothing.
String TexteNote(core::Word ANote) {
  switch (static_cast<int16_t>(ANote)) {
    case -1:
    case -2: return u"";
    case -3: return u"Abs";
    case -4: return u"Disp";
    case -5: return u"N.Not";
    case -6: return u"Inap";
    case -7: return u"N.Rdu";
    default: break;
  }
  const Cardinal centiemes = ANote & 0xFF;
  return Texte(ANote >> 8) + u"," + (centiemes < 10 ? u"0" : u"") + Texte(centiemes);
}

class RouteNotes : public TRouteEnProcessus {
 protected:
  RouteNotes() : TRouteEnProcessus("/tmp/route-notes-XXXXXX") {}

};

TEST_F(RouteNotes, TheDemoTeacherReadsTheGradesTheBaseHoldsForOneOfHisServices) {
  const TCompteDemo compte = CompteDemo("professeur");
  const String& login = compte.Login;
  const String& motDePasse = compte.MotDePasse;
  ASSERT_FALSE(login.empty());
  auto& b = *XiWeb();
  core::TypeMotDePasseCrypte inutile;
  const Cardinal professeur =
      b.RequetesAuthentifiant()->NumeroProfesseurDeLogin(core::ChaineVersLoginCrypte(login), false, inutile);
  ASSERT_NE(professeur, 0u);
  // A whole-class subject service of his with assignments, and a service of another teacher.
  Cardinal service = 0, autre = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.NumeroProfesseur != professeur) {
      if (!autre && l.NumeroProfesseur != 0) autre = s;
    } else if (!service && l.GetEstService() && l.NumeroClasse != 0 && l.NumeroGroupe == 0 &&
               !b.XiDevoir()->NumerosArticlesDeServiceNumero(s).empty()) {
      service = s;
    }
  }
  ASSERT_NE(service, 0u) << "the demo teacher has a class service with assignments";
  ASSERT_NE(autre, 0u);
  const Cardinal t1 = b.XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
  ASSERT_NE(t1, 0u);

  const auto requete = [&](Cardinal AService) {
    return u"<PageNotes><Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) +
           u"\"/><Ressource G=\"1\" N=\"" + Texte(b.XiClasse()->NumeroEnIdent(b.XiService()->Get(AService).NumeroClasse)) +
           u"\"/><Service N=\"" + Texte(b.XiService()->NumeroEnIdent(AService)) + u"\"/><Periode N=\"" +
           Texte(b.XiPeriodeNotation()->NumeroEnIdent(t1)) + u"\" G=\"4\"/></PageNotes>";
  };
  TAppel page, refus;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(login, challenge);
    n.Authentifier(challenge, motDePasse);
    page = n.Appeler(u"PageNotes", requete(service));
    refus = n.Appeler(u"PageNotes", requete(autre));
  }));

  platform::DocumentXml d;
  d.Charger(page.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageNotesReponse") << platform::U8(page.Xml.substr(0, 300));
  EXPECT_TRUE(r.Enfant(u"Erreur").EstNul()) << platform::U8(page.Xml.substr(0, 300));
  EXPECT_EQ(r.Enfant(u"ServiceEntier").AttributOu(u"N", u""), Texte(b.XiService()->NumeroEnIdent(service)));
  const auto devoirs = r.Enfant(u"ListeDevoirs").Enfants(u"Devoir");
  ASSERT_FALSE(devoirs.empty()) << platform::U8(page.Xml.substr(0, 600));
  size_t notes = 0;
  for (const auto& devoir : devoirs) {
    const Cardinal numero = b.XiDevoir()->IdentEnNumero(Nombre(devoir.AttributOu(u"N", u"0")));
    ASSERT_NE(numero, 0u);
    for (const auto& eleve : devoir.Enfant(u"ListeEleves").Enfants(u"Eleve")) {
      const Cardinal e = b.XiEleve()->IdentEnNumero(Nombre(eleve.AttributOu(u"N", u"0")));
      ASSERT_NE(e, 0u);
      const Cardinal n = b.XiNoteDEleve()->NumeroArticleDeDevoirEtEleve(numero, e);
      const String attendu = n ? TexteNote(b.XiNoteDEleve()->Get(n).Note) : String();
      EXPECT_EQ(eleve.Enfant(u"Note").Texte(), attendu) << "assignment " << numero << ", student " << e;
      if (n) ++notes;
    }
  }
  EXPECT_GT(notes, 0u) << "the page shows some of the base's grades";

  platform::DocumentXml dr;
  dr.Charger(refus.Xml);
  EXPECT_FALSE(dr.Racine().Enfant(u"Erreur").EstNul()) << platform::U8(refus.Xml.substr(0, 300));
  EXPECT_TRUE(dr.Racine().Enfant(u"ListeDevoirs").EstNul());
}

// The school record of a student of one of his classes: his own services
// there, each with its periods.
TEST_F(RouteNotes, TheDemoTeacherReadsTheSchoolRecordOfAStudentOfHisClass) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& b = *XiWeb();
  const Cardinal professeur = ProfesseurDuCompte(compte);
  ASSERT_NE(professeur, 0u);
  Cardinal service = 0, eleve = 0;
  for (const Cardinal s : b.XiService()->NumerosArticles()) {
    const auto& l = b.XiService()->Get(s);
    if (l.NumeroProfesseur != professeur || !l.GetEstService() || l.NumeroClasse == 0 || l.NumeroGroupe != 0) continue;
    const auto membres = b.XiRelationClasseEleve()->NumerosArticlesDeClasseNumero(l.NumeroClasse);
    if (membres.empty()) continue;
    service = s;
    eleve = b.XiRelationClasseEleve()->Get(membres.front()).NumeroEleve;
    break;
  }
  ASSERT_NE(service, 0u) << "the demo teacher has a class service with students";
  const Cardinal classe = b.XiService()->Get(service).NumeroClasse;
  const String requete = u"<PageFicheScolaire><Professeur N=\"" + Texte(b.XiProfesseur()->NumeroEnIdent(professeur)) +
                         u"\"/><Classe N=\"" + Texte(b.XiClasse()->NumeroEnIdent(classe)) + u"\"/><Eleve N=\"" +
                         Texte(b.XiEleve()->NumeroEnIdent(eleve)) + u"\"/></PageFicheScolaire>";
  TAppel page;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    page = n.Appeler(u"PageFicheScolaire", requete);
  }));
  platform::DocumentXml d;
  d.Charger(page.Xml);
  const auto r = d.Racine();
  ASSERT_EQ(r.Nom(), u"PageFicheScolaireReponse") << platform::U8(page.Xml.substr(0, 300));
  EXPECT_TRUE(r.Enfant(u"Erreur").EstNul()) << platform::U8(page.Xml.substr(0, 300));
  bool trouve = false;
  for (const auto& s : r.Enfant(u"Eleve").Enfant(u"ListeServices").Enfants(u"Service"))
    if (s.AttributOu(u"N", u"") == Texte(b.XiService()->NumeroEnIdent(service))) trouve = true;
  EXPECT_TRUE(trouve) << platform::U8(page.Xml.substr(0, 600));
}

}  // namespace
}  // namespace tests::route::route_notes_test
