// A lesson the demo teacher wrote offline, read on the web: he writes it in
// his teacher base for a week of one of his class courses, with its
// homework, and another on a course the school no longer has; the base goes
// back to the simulated database server's import service as his desktop
// client sends it. The import goes through and its answer names the lesson
// it left out and its homework; once the server's broadcast is in the web
// server, the diary page of that class and week, read in his space by the
// scripted browser, lists the first lesson on the school's course.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tests/lien/ImportParLien_test.h"
#include "tests/route/BancRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route::routeimportbrisquet_test {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using E = webserver::TypeGenreEspace;
using O = model::shared::TypeGenreOngletInternet;
using namespace std::chrono_literals;

class RouteImportBrisquet : public TRouteEnProcessus, protected tests::lien::TImportParLien {
 protected:
  RouteImportBrisquet() : TRouteEnProcessus("/tmp/route-importbrisquet-XXXXXX") {}
  tests::lien::TBancLien& BancImport() override { return *FBanc; }

  // The messages of a result tree, its root's first.
  static void Messages(const core::TRef<core::IResultat>& R, std::vector<String>& AMessages) {
    if (!R) return;
    AMessages.push_back(R->GetMessage());
    for (const auto& f : R->Fils()) Messages(f, AMessages);
  }

  // Installed before the servers start (SetUp).
  tests::lien::TInstallationImport FInstallation;
};

TEST_F(RouteImportBrisquet, ALessonTheTeacherWroteOfflineIsListedOnTheDiaryPageOfHisClass) {
  const TCompteDemo compte = CompteDemo("professeur");
  ASSERT_FALSE(compte.Login.empty());
  auto& web = *XiWeb();
  const Cardinal profWeb = ProfesseurDuCompte(compte);
  ASSERT_NE(profWeb, 0u);
  const Cardinal identProf = web.XiProfesseur()->NumeroEnIdent(profWeb);
  const String titre = u"Le\u00E7on \u00E9crite hors ligne";
  const String titrePerdu = u"Le\u00E7on d'un cours disparu";
  Cardinal placePerdue = 0;
  Cardinal identCours = 0, identClasse = 0;
  core::Integer semaine = 0;
  const auto flux = BaseBrisquet([&](model::queries::TBaseXiVlq& B) {
    const Cardinal prof = B.XiProfesseur()->IdentEnNumero(identProf);
    ASSERT_NE(prof, 0u);
    Prof.Proprietaire = prof;
    B.ParametresPropriete()->SetProfesseurProprietaire(identProf);
    // A class course of his, and a week of it without a lesson.
    auto* cours = B.XiCours();
    auto* cahiers = B.XiCahierDeTexte();
    Cardinal c = 0;
    for (const Cardinal l : B.XiRelationCoursRessource()->NumerosArticles()) {
      const auto& lien = B.XiRelationCoursRessource()->Get(l);
      if (lien.NumeroProfesseur != prof || cours->Get(lien.NumeroCours).NumeroClasse == 0) continue;
      for (core::Integer w = 1; w <= 52 && semaine == 0; ++w) {
        core::TypeDomaine d;
        d.Inclure(w);
        if (cours->Get(lien.NumeroCours).DomaineCours.Contient(w) &&
            cahiers->NumeroArticleDuCoursDansLeDomaine(lien.NumeroCours, d) == 0)
          semaine = w;
      }
      if (semaine == 0) continue;
      c = lien.NumeroCours;
      break;
    }
    ASSERT_NE(c, 0u) << "the demo teacher has a class course with a week free of lessons";
    identCours = cours->NumeroEnIdent(c);
    identClasse = B.XiClasse()->NumeroEnIdent(cours->Get(c).NumeroClasse);
    const Cardinal entree = objectdb::CreerLigneNeuve(*cahiers, [&](sl::TypeCahierDeTexte& e) {
      e.Titre = titre;
      e.NumeroCours = c;
      e.Domaine.Inclure(semaine);
    });
    objectdb::CreerLigneNeuve(*B.XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) {
      t.Libelle = u"Exercice \u00E0 rendre";
      t.Date = 46300;
      t.NumeroCahierDeTexte = entree;
    });
    // The same class and subject at a place where the school has no course
    // (any more): its lesson and homework cannot be placed.
    const Cardinal coursPerdu = objectdb::CreerLigneNeuve(*cours, [&](model::assessment::TypeCours& x) {
      const Cardinal ident = x.Ident;
      x = cours->Get(c);
      x.Ident = ident;
      x.Place += 1000;
      placePerdue = x.Place;
    });
    ASSERT_NE(coursPerdu, 0u);
    const Cardinal perdue = objectdb::CreerLigneNeuve(*cahiers, [&](sl::TypeCahierDeTexte& e) {
      e.Titre = titrePerdu;
      e.NumeroCours = coursPerdu;
      e.Domaine.Inclure(semaine);
    });
    objectdb::CreerLigneNeuve(*B.XiTravailAFaire(), [&](sl::TypeTravailAFaire& t) {
      t.Libelle = u"Exercice du cours disparu";
      t.Date = 46300;
      t.NumeroCahierDeTexte = perdue;
    });
  });
  ASSERT_NE(identCours, 0u);
  const tests::lien::TReponseImport r = Importer(flux);
  // Gone through: no error anywhere in the answer.
  EXPECT_TRUE(r.Reussi) << tests::lien::Arbre(r.R);
  // The answer lists what was left out, row by row, and nothing else.
  std::vector<String> messages;
  Messages(r.R, messages);
  std::vector<String> avertissements;
  for (const String& m : messages)
    if (m.find(u"non import\u00E9") != String::npos) avertissements.push_back(m);
  ASSERT_EQ(avertissements.size(), 2u) << tests::lien::Arbre(r.R);
  std::sort(avertissements.begin(), avertissements.end());
  EXPECT_EQ(avertissements[0].rfind(u"Cahier de textes non import\u00E9, son cours n'a pas \u00E9t\u00E9 trouv\u00E9 "
                                    u"dans Velmare : [Titre = " +
                                        titrePerdu + u", NumeroCours dans brisquet = ",
                                    0),
            0u)
      << tests::lien::Arbre(r.R);
  EXPECT_TRUE(avertissements[0].ends_with(u", Place = " + Texte(placePerdue) + u"]")) << tests::lien::Arbre(r.R);
  EXPECT_EQ(avertissements[1].rfind(u"Travail \u00E0 faire non import\u00E9, son cahier de textes n'a pas "
                                    u"\u00E9t\u00E9 import\u00E9 : [Libelle = Exercice du cours disparu",
                                    0),
            0u)
      << tests::lien::Arbre(r.R);
  // The web server receives the lesson on the school's course.
  Cardinal identEntree = 0;
  ASSERT_TRUE(FBanc->Pomper(
      [&] {
        for (const Cardinal n : web.XiCahierDeTexte()->NumerosArticles())
          if (web.XiCahierDeTexte()->Get(n).Titre == titre) {
            EXPECT_EQ(web.XiCours()->NumeroEnIdentEx(web.XiCahierDeTexte()->Get(n).NumeroCours), identCours);
            identEntree = web.XiCahierDeTexte()->NumeroEnIdent(n);
          }
        return identEntree != 0;
      },
      30s))
      << tests::lien::Arbre(r.R);
  // The lesson left out came in the same change, or not at all.
  for (const Cardinal n : web.XiCahierDeTexte()->NumerosArticles())
    EXPECT_NE(web.XiCahierDeTexte()->Get(n).Titre, titrePerdu);

  // The diary tab of the teachers' space published, his class's week read.
  auto& publication = *web.XiPublicationSurInternet();
  const Cardinal onglet =
      publication.IdentEnNumero(publication.GetOnglet(E::Espace_Professeur, O::Onglet_CahierDeTexte));
  ASSERT_NE(onglet, 0u);
  ASSERT_NO_THROW(
      Reussi(mc::Acceder<mc::IServicePublicationSurInternet>(*web.ListeProxies())->ModifierPublie(onglet, true, true)));
  ASSERT_TRUE(
      FBanc->Pomper([&] { return publication.GetOngletPublie(E::Espace_Professeur, O::Onglet_CahierDeTexte); }, 30s));
  const String page = Requete(u"PageCahierDeTexte", [&](web::protocol::TNoeudXml q) {
    web::protocol::TXmlDonneesProduit::CreerCategorie(q, u"Onglet", static_cast<core::Integer>(O::Onglet_CahierDeTexte),
                                                      -1);
    q.AjouterEnfant(u"Professeur").FixerAttribut(u"N", Texte(identProf));
    web::protocol::TXmlDonneesProduit::CreerCategorie(q, u"Ressource", 1, identClasse);
    core::TypeDomaine d;
    d.Inclure(semaine);
    web::protocol::TXmlDonneesProduit::CreerDomaine(q, u"Domaine", d);
  });
  TAppel lu;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), 1);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(compte.Login, challenge);
    n.Authentifier(challenge, compte.MotDePasse);
    lu = n.Appeler(u"PageCahierDeTexte", page);
  }));
  const auto d = Document(lu.Xml);
  ASSERT_EQ(d.Racine().Nom(), u"PageCahierDeTexteReponse") << platform::U8(lu.Xml.substr(0, 300));
  std::set<String> entrees;
  for (const auto& e : d.Racine().Enfant(u"ListeCahierDeTextes").Enfants(u"CahierDeTextes"))
    entrees.insert(e.AttributOu(u"N", u""));
  EXPECT_TRUE(entrees.contains(Texte(identEntree))) << platform::U8(lu.Xml.substr(0, 600));
}

}  // namespace tests::route::routeimportbrisquet_test
