#include "web/pages/VlqHttpDonneesFicheScolaire.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "business/assessment/ContextePeriodeNotation.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/EssaiBasePeople_test.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/EssaiTextes_test.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDivers.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_Service.h"
#include "platform/Texte.h"

namespace web::pages::vlq_http_donnees_fiche_scolaire_test {
namespace {

using business::assessment::ConstruireNote;
using business::assessment::TContextePeriodeNotation;
using business::assessment::TypeNote;
using business::people::essai::D;
using business::people::essai::kDerniere;
using business::people::essai::kPremiere;
using business::people::essai::Ligne;
using core::Cardinal;
using core::String;
using web::protocol::TNoeudXml;
namespace a = model::assessment;

using essai::Texte;
using essai::TexteNote;

// Two classes of one teacher: 3A's whole-class service (rows for the first
// two trimesters) with a service attached to it, and a group service over
// both classes with its two parts. Alice and Bruno in 3A, Alice in the
// group; an assignment of 3A graded for Alice only, and one of the attached
// service also linked to 3A's service.
class PageNotes : public business::people::essai::TFixtureBase {
 protected:
  void SetUp() override {
    TFixtureBase::SetUp();
    Servie.emplace(*Base);
    T1 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre1);
    T2 = Base->XiPeriodeNotation()->GetPeriodeStd(model::shared::TypeGenrePeriodeNotation::pnTrimestre2);
    A3 = Classe(u"3A");
    B3 = Classe(u"3B");
    Groupe = Ligne(Base->XiGroupe(), [](a::TypeGroupe& g) { g.Nom = decltype(g.Nom)(u"G1"); });
    Prof = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"MARTIN"); });
    Autre = Ligne(Base->XiProfesseur(), [](model::shared::TypeProfesseur& p) { p.Nom = decltype(p.Nom)(u"DUPONT"); });
    Matiere = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Maths"; });
    Service = NouveauService(A3, 0, 0);
    Physique = Ligne(Base->XiMatiere(), [](model::shared::TypeMatiere& m) { m.Libelle = u"Physique"; });
    Rattache = NouveauService(A3, 0, 0, Service, Physique);
    ServiceGroupe = NouveauService(0, Groupe, 0);
    PartieA = NouveauService(A3, Groupe, ServiceGroupe);
    PartieB = NouveauService(B3, Groupe, ServiceGroupe);
    for (const Cardinal p : {T1, T2})
      Ligne(Base->XiRelationPeriodeNotationService(), [&](a::TypeRelationPeriodeNotationService& r) {
        r.NumeroService = Service;
        r.NumeroPeriodeNotation = p;
        r.CoefficientService = ConstruireNote(2, 0);
      });
    Alice = Eleve(u"ALBERT", u"Alice");
    Bruno = Eleve(u"BERNARD", u"Bruno");
    Appartenance(A3, Alice, kPremiere, kDerniere);
    Appartenance(A3, Bruno, kPremiere, kDerniere);
    Ligne(Base->XiRelationGroupeEleve(), [&](a::TypeRelationGroupeEleve& r) {
      r.NumeroGroupe = Groupe;
      r.NumeroEleve = Alice;
      r.DateDebut = kPremiere;
      r.DateFin = kDerniere;
    });
    Devoir = NouveauDevoir(Service, {Service});
    Ligne(Base->XiNoteDEleve(), [&](a::TypeNoteDEleve& n) {
      n.NumeroDevoir = Devoir;
      n.NumeroEleve = Alice;
      n.Note = ConstruireNote(14, 50);
    });
    DevoirRattache = NouveauDevoir(Rattache, {Rattache, Service});
  }
  void TearDown() override {
    TContextePeriodeNotation::Reinitialiser();
    TFixtureBase::TearDown();
  }

  Cardinal NouveauService(Cardinal AClasse, Cardinal AGroupe, Cardinal APere, Cardinal ARattachement = 0,
                          Cardinal AMatiere = 0) {
    const Cardinal identPere = APere ? Base->XiService()->NumeroEnIdent(APere) : 0;
    const Cardinal identRattache = ARattachement ? Base->XiService()->NumeroEnIdent(ARattachement) : 0;
    return Ligne(Base->XiService(), [&](a::TypeService& s) {
      s.GenreService = a::TypeGenreService::GS_Matiere;
      s.NumeroMatiere = AMatiere ? AMatiere : Matiere;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.NumeroProfesseur = Prof;
      s.IdentServicePere = identPere ? identPere : s.Ident;
      s.IdentServiceRattachement = identRattache;
    });
  }
  Cardinal NouveauDevoir(Cardinal AService, std::initializer_list<Cardinal> ALiens) {
    const Cardinal d = Ligne(Base->XiDevoir(), [&](a::TypeDevoir& r) {
      r.NumeroService = AService;
      r.DateDevoir = D(2026, 10, 1);
      r.Coefficient = ConstruireNote(1, 0);
      r.Bareme = ConstruireNote(20, 0);
    });
    for (const Cardinal s : ALiens)
      Ligne(Base->XiRelationDevoirService(), [&](a::TypeRelationDevoirService& r) {
        r.NumeroDevoir = d;
        r.NumeroService = s;
        r.NumeroPeriodeNotationPrincipale = T1;
      });
    return d;
  }
  TNoeudXml Page(Cardinal AService, Cardinal APeriode, Cardinal AProfesseur = 0) {
    const TNoeudXml requete = DocRequete.CreerRacine(u"PageNotes");
    const Cardinal professeur = AProfesseur ? AProfesseur : Prof;
    TXmlDonneesProfesseur::CreerNoeud(requete, u"Professeur", professeur, -1, u"");
    if (AService) TXmlDonneesService::CreerNoeud(requete, u"Service", AService, -1, u"");
    if (APeriode) TXmlDonneesPeriodeNotation::CreerNoeud(requete, u"Periode", APeriode, 4, u"");
    const TNoeudXml racine = DocReponse.CreerRacine(u"PageNotesReponse");
    THttpDonneesFicheScolaire::PageNotes(
        racine, requete, essai::ContexteEssai(*Base, webserver::TypeGenreEspace::Espace_Professeur, professeur));
    return racine;
  }
  String Ident(Cardinal AService) const { return Texte(Base->XiService()->NumeroEnIdent(AService)); }
  static std::vector<String> Attributs(const std::vector<TNoeudXml>& ANoeuds, const char16_t* AAttribut) {
    std::vector<String> r;
    for (const auto& n : ANoeuds) r.push_back(n.AttributOu(AAttribut, u"?"));
    return r;
  }

  // The bindings read the served base; the fixture's set-up resets the process first.
  std::optional<essai::TBaseServieEssai> Servie;
  platform::DocumentXml DocRequete, DocReponse;
  Cardinal T1 = 0, T2 = 0, A3 = 0, B3 = 0, Groupe = 0, Prof = 0, Autre = 0, Matiere = 0, Physique = 0;
  Cardinal Service = 0, Rattache = 0, ServiceGroupe = 0, PartieA = 0, PartieB = 0;
  Cardinal Alice = 0, Bruno = 0, Devoir = 0, DevoirRattache = 0;
};

TEST_F(PageNotes, AnAssignmentIsListedOnceWithEveryStudentsGradeAndMinusTwoWithout) {
  const TNoeudXml r = Page(Service, T1);
  ASSERT_TRUE(r.Enfant(u"Erreur").EstNul());
  const auto devoirs = r.Enfant(u"ListeDevoirs").Enfants(u"Devoir");
  const String identDevoir = Texte(Base->XiDevoir()->NumeroEnIdent(Devoir));
  const String identRattache = Texte(Base->XiDevoir()->NumeroEnIdent(DevoirRattache));
  EXPECT_EQ(Attributs(devoirs, u"N"), (std::vector<String>{identDevoir, identRattache}))
      << "met through its own and the attached service, listed once";
  const auto& d = devoirs.front();
  EXPECT_EQ(d.Enfant(u"Service").AttributOu(u"N", u""), Ident(Service));
  const auto eleves = d.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(eleves.size(), 2u);
  for (const auto& e : eleves) {
    const bool alice = e.AttributOu(u"N", u"") == Texte(Base->XiEleve()->NumeroEnIdent(Alice));
    EXPECT_EQ(e.Enfant(u"Note").Texte(), TexteNote(alice ? ConstruireNote(14, 50) : business::assessment::NoteSansValeur));
  }
  EXPECT_EQ(r.Enfant(u"ServiceEntier").AttributOu(u"N", u""), Ident(Service));
  // The calculation period stays as the page set it; the teacher is cleared.
  EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, T1);
  EXPECT_EQ(business::assessment::GetNumeroProfesseurCourant(), 0u);
}

TEST_F(PageNotes, APartServiceIsShownThroughItsGroupService) {
  const TNoeudXml r = Page(PartieA, T1);
  ASSERT_TRUE(r.Enfant(u"Erreur").EstNul());
  EXPECT_EQ(r.Enfant(u"ServiceEntier").AttributOu(u"N", u""), Ident(ServiceGroupe));
  const auto classes = r.Enfant(u"ListeClasses").Enfants(u"Classe");
  EXPECT_EQ(Attributs(classes, u"N"), (std::vector<String>{Texte(Base->XiClasse()->NumeroEnIdent(A3)),
                                                           Texte(Base->XiClasse()->NumeroEnIdent(B3))}));
  std::vector<String> services;
  for (const auto& c : classes) services.push_back(c.Enfant(u"Service").AttributOu(u"N", u"?"));
  EXPECT_EQ(services, (std::vector<String>{Ident(PartieA), Ident(PartieB)}));
  // Alice, in 3A and in the group, carries both memberships' dates.
  const auto eleves = r.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_FALSE(eleves.empty());
  EXPECT_EQ(eleves.front().Enfant(u"Groupe").AttributOu(u"N", u""), Texte(Base->XiGroupe()->NumeroEnIdent(Groupe)));
  EXPECT_FALSE(eleves.front().Enfant(u"Classe").Enfant(u"DateDebut").EstNul());
}

TEST_F(PageNotes, WithoutAPeriodEachStandardPeriodWithARowIsListed) {
  const TNoeudXml r = Page(Service, 0);
  ASSERT_TRUE(r.Enfant(u"Erreur").EstNul());
  TNoeudXml service;
  for (const auto& s : r.Enfants(u"Service"))
    if (s.AttributOu(u"N", u"") == Ident(Service)) service = s;
  ASSERT_FALSE(service.EstNul());
  EXPECT_EQ(Attributs(service.Enfant(u"ListePeriodes").Enfants(u"Periode"), u"N"),
            (std::vector<String>{Texte(Base->XiPeriodeNotation()->NumeroEnIdent(T1)),
                                 Texte(Base->XiPeriodeNotation()->NumeroEnIdent(T2))}));
  EXPECT_EQ(service.Enfant(u"ListePeriodes").Enfant(u"Periode").Enfant(u"Coefficient").Texte(),
            TexteNote(ConstruireNote(2, 0)));
}

TEST_F(PageNotes, ARequestNamingNoServiceOrOneTheTeacherDoesNotTeachGetsTheErrorAlone) {
  const Cardinal avant = TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante;
  for (const auto& [service, professeur] : {std::pair{Cardinal{0}, Cardinal{0}}, std::pair{Service, Autre}}) {
    SCOPED_TRACE(service);
    const TNoeudXml r = Page(service, T1, professeur);
    std::vector<String> noms;
    for (const auto& e : r.Enfants()) noms.push_back(e.Nom());
    EXPECT_EQ(noms, std::vector<String>{u"Erreur"});
    EXPECT_EQ(r.Enfant(u"Erreur").AttributOu(u"G", u""), u"4");
    EXPECT_EQ(TContextePeriodeNotation::Courant().NumeroPeriodeNotationCourante, avant) << "nothing set";
  }
}

}  // namespace
}  // namespace web::pages::vlq_http_donnees_fiche_scolaire_test
