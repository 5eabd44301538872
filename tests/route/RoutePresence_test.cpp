// School life read and entered through the web server, end to end on the
// demo school: the demo parent, once the absences tab of the parents' space
// is published, reads his child's absences and lateness of the year with
// their totals; the demo teacher opens the roll-call sheet of one of his
// courses on a day it was held and finds the class with that day's events,
// then sends his roll call, which is acknowledged and reaches the database
// server as one input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Type_LoginCrypte.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "services/product/ServicesServeurWeb.h"
#include "tests/route/BancRoute.h"
#include "tests/route/RouteEnProcessus.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace tests::route::route_presence_test {
namespace {

namespace mc = model::contracts;
namespace sl = model::schoollife;
using core::Cardinal;
using core::String;
using core::TDateTime;
using web::protocol::TXmlDonneesProduit;
using E = webserver::TypeGenreEspace;
using namespace std::chrono_literals;

constexpr int kEspaceProfesseur = 1, kEspaceParent = 2;

class RoutePresence : public TRouteEnProcessus {
 protected:
  RoutePresence() : TRouteEnProcessus("/tmp/route-presence-XXXXXX") {}

  model::queries::TBaseXiVlq& Web() const { return *XiWeb(); }

  // A worked day of the year, before today.
  TDateTime JourPasse() const {
    const auto& grille = *Web().ParametresGrille();
    const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
    for (TDateTime d = Web().ParametresAnnee()->PremiereDate(); d < aujourdhui; d += 1)
      if (grille.EstUnJourOuvre(d) && !Ferie(d)) return d;
    return 0;
  }
  bool Ferie(TDateTime AJour) const {
    for (const Cardinal n : Web().XiJourFerie()->NumerosArticles()) {
      const auto* f = Web().XiJourFerie()->Lire(n);
      if (std::floor(f->DateDebut) <= AJour && AJour <= f->DateFin) return true;
    }
    return false;
  }
  Cardinal PremierePlace(TDateTime AJour) const {
    return static_cast<Cardinal>(Web().RequetesPlaces()->DateEnPlaceAnnuelle(AJour));
  }
  // The absences meeting the day, by Ident.
  std::set<String> AbsencesDuJour(Cardinal AEleve, TDateTime AJour) const {
    const Cardinal p = PremierePlace(AJour), ppj = Web().ParametresGrille()->PlacesParJour();
    std::set<String> r;
    for (const Cardinal a : Web().XiAbsenceEleve()->NumerosArticlesDEleveNumero(AEleve)) {
      const auto* x = Web().XiAbsenceEleve()->Lire(a);
      if (x->PlaceDebut <= p + ppj - 1 && x->PlaceFin >= p) r.insert(Texte(x->Ident));
    }
    return r;
  }
  static std::set<String> Idents(const platform::NoeudXml& APere, const String& AGenre) {
    std::set<String> r;
    for (const auto& a : APere.Enfants(u"Absence"))
      if (a.AttributOu(u"G", u"") == AGenre) r.insert(a.AttributOu(u"N", u""));
    return r;
  }
};

TEST_F(RoutePresence, TheDemoParentReadsHisChildsAbsencesAndLatenessOfTheYearWithTheirTotals) {
  const TCompteDemo parent = CompteDemo("parent");
  ASSERT_FALSE(parent.Login.empty());
  auto* liste = Web().ListeProxies();
  // The absences tab of the parents' space, published through the web server.
  auto& publication = *Web().XiPublicationSurInternet();
  const Cardinal onglet =
      publication.IdentEnNumero(publication.GetOnglet(E::Espace_Parent, model::shared::TypeGenreOngletInternet::Onglet_Absences));
  ASSERT_NE(onglet, 0u);
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServicePublicationSurInternet>(*liste)->ModifierPublie(onglet, true, true)));
  ASSERT_TRUE(FBanc->Pomper(
      [&] { return publication.GetOngletPublie(E::Espace_Parent, model::shared::TypeGenreOngletInternet::Onglet_Absences); },
      30s));

  const Cardinal numeroParent =
      Web().RequetesAuthentifiant()->NumeroResponsableDeLogin(core::ChaineVersLoginCrypte(parent.Login));
  ASSERT_NE(numeroParent, 0u);
  Cardinal enfant = 0;
  for (const Cardinal r : Web().XiRelationEleveResponsable()->NumerosArticles()) {
    const auto& l = *Web().XiRelationEleveResponsable()->Lire(r);
    if (l.NumeroResponsable == numeroParent && l.AccesEspaceParents) {
      enfant = l.NumeroEleve;
      break;
    }
  }
  ASSERT_NE(enfant, 0u);
  // One lateness more, made through the web server, so that the child has one.
  const TDateTime jour = JourPasse();
  ASSERT_GT(jour, 0);
  Cardinal retard = 0;
  ASSERT_NO_THROW(Reussi(mc::Acceder<mc::IServiceRetard>(*liste)->Creer(enfant, PremierePlace(jour) + 1, 0, 10, u"", 0, retard)));
  ASSERT_TRUE(FBanc->Pomper([&] { return Web().XiRetard()->Existe(retard); }, 30s));

  std::set<String> absences, retards;
  for (const Cardinal a : Web().XiAbsenceEleve()->NumerosArticlesDEleveNumero(enfant))
    absences.insert(Texte(Web().XiAbsenceEleve()->Get(a).Ident));
  for (const Cardinal r : Web().XiRetard()->NumerosArticles())
    if (Web().XiRetard()->Get(r).NumeroEleve == enfant) retards.insert(Texte(Web().XiRetard()->Get(r).Ident));
  const auto* annee = Web().ParametresAnnee();
  const String requete = Requete(u"PagePresence", [&](web::protocol::TNoeudXml r) {
    TXmlDonneesProduit::CreerDateTime(r, u"DateDebut", annee->PremiereDate(), false);
    TXmlDonneesProduit::CreerDateTime(r, u"DateFin", annee->DerniereDate(), false);
    r.AjouterEnfant(u"Eleve").FixerAttribut(u"N", Texte(Web().XiEleve()->Get(enfant).Ident));
  });

  TAppel presence;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceParent);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"2\"/></FonctionParametres>");
    n.Identifier(parent.Login, challenge);
    n.Authentifier(challenge, parent.MotDePasse);
    presence = n.Appeler(u"PagePresence", requete);
  }));
  const auto d = Document(presence.Xml);
  const auto racine = d.Racine();
  ASSERT_EQ(racine.Nom(), u"PagePresenceReponse") << platform::U8(presence.Xml.substr(0, 300));
  EXPECT_EQ(Idents(racine, u"13"), absences);
  EXPECT_EQ(Idents(racine, u"14"), retards);
  EXPECT_TRUE(retards.count(Texte(Web().XiRetard()->Get(retard).Ident)));
  std::map<String, Cardinal> totaux;
  for (const auto& r : racine.Enfant(u"Recapitulatifs").Enfants(u"Recapitulatif")) {
    Cardinal nombre = 0;
    EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(nombre, r, u"Nombre"));
    totaux[r.AttributOu(u"G", u"")] = nombre;
  }
  EXPECT_EQ(totaux[u"14"], retards.size());
  if (totaux.count(u"13")) {
    EXPECT_GT(totaux[u"13"], 0u);
  }
}

TEST_F(RoutePresence, TheDemoTeachersRollCallListsHisClassWithThatDaysEventsAndHisEntryReachesTheServer) {
  const TCompteDemo professeur = CompteDemo("professeur");
  ASSERT_FALSE(professeur.Login.empty());
  auto& web = Web();
  const core::TypeLoginCrypte login = core::ChaineVersLoginCrypte(professeur.Login);
  Cardinal prof = 0;
  for (const Cardinal p : web.XiProfesseur()->NumerosArticles()) {
    const Cardinal a = web.XiProfesseur()->Get(p).NumeroAuthentifiant;
    if (web.XiAuthentifiant()->Existe(a) && core::LoginsCryptesEgaux(web.XiAuthentifiant()->Get(a).Login, login)) {
      prof = p;
      break;
    }
  }
  ASSERT_NE(prof, 0u);
  // One of his class courses and the latest past day it was held, one with
  // an absence in the class preferred.
  const auto* annee = web.ParametresAnnee();
  const TDateTime aujourdhui = std::floor(platform::HorlogeCourante().Maintenant());
  Cardinal cours = 0;
  TDateTime jour = 0;
  for (const Cardinal r : web.XiRelationCoursRessource()->NumerosArticles()) {
    const auto& lien = web.XiRelationCoursRessource()->Get(r);
    const auto* c = web.XiCours()->Lire(lien.NumeroCours);
    if (lien.NumeroProfesseur != prof || !c || c->NumeroClasse == 0) continue;
    TDateTime repli = 0;
    for (TDateTime d = std::min(aujourdhui - 1, annee->DerniereDate()); d >= annee->PremiereDate() && !jour; d -= 1) {
      const auto semaine = static_cast<Cardinal>((d - annee->DateDebutPremiereSemaine()) / 7) + 1;
      if (!c->DomaineCours.Contient(static_cast<core::Integer>(semaine)) || Ferie(d)) continue;
      if (std::floor(web.RequetesPlaces()->PlaceAnnuelleEnDate(web.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(c->Place, semaine))) != d)
        continue;
      if (!repli) repli = d;
      for (const Cardinal e : web.RequetesEleve()->ListeDesElevesDeLaClasseNumero(c->NumeroClasse, d, d))
        if (!AbsencesDuJour(e, d).empty()) jour = d;
    }
    if (!jour) jour = repli;
    if (jour) {
      cours = lien.NumeroCours;
      break;
    }
  }
  ASSERT_NE(cours, 0u) << "the demo teacher has a class course held before today";
  const auto& c = web.XiCours()->Get(cours);
  const auto eleves = web.RequetesEleve()->ListeDesElevesDeLaClasseNumero(c.NumeroClasse, jour, jour);
  ASSERT_FALSE(eleves.empty());
  const String identProf = Texte(web.XiProfesseur()->Get(prof).Ident);
  const String feuille = Requete(u"PageSaisieAbsences", [&](web::protocol::TNoeudXml r) {
    r.AjouterEnfant(u"Cours").FixerAttribut(u"N", Texte(c.Ident));
    TXmlDonneesProduit::CreerDateTime(r, u"Date", jour, false);
    r.AjouterEnfant(u"Professeur").FixerAttribut(u"N", identProf);
  });
  const String marque = u"Appel de la route 93";
  const String eleveSaisi = Texte(web.XiEleve()->Get(eleves[0]).Ident);
  const String saisie = Requete(u"SaisieAbsences", [&](web::protocol::TNoeudXml r) {
    r.AjouterEnfant(u"Cours").FixerAttribut(u"N", Texte(c.Ident));
    TXmlDonneesProduit::CreerDateTime(r, u"Date", jour, false);
    auto eleve = r.AjouterEnfant(u"ListeEleves").AjouterEnfant(u"Eleve");
    eleve.FixerAttribut(u"N", eleveSaisi);
    TXmlDonneesProduit::CreerString(eleve, u"Commentaire", marque);
  });

  TAppel appel, entree;
  ASSERT_TRUE(Client([&] {
    String challenge;
    TNavigateur n(FBanc->PortHttp(), kEspaceProfesseur);
    n.Appeler(u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
    n.Identifier(professeur.Login, challenge);
    n.Authentifier(challenge, professeur.MotDePasse);
    appel = n.Appeler(u"PageSaisieAbsences", feuille);
    entree = n.Appeler(u"SaisieAbsences", saisie);
  }));

  const auto d = Document(appel.Xml);
  const auto racine = d.Racine();
  ASSERT_EQ(racine.Nom(), u"PageSaisieAbsencesReponse") << platform::U8(appel.Xml.substr(0, 300));
  const auto semaine = static_cast<Cardinal>((jour - annee->DateDebutPremiereSemaine()) / 7) + 1;
  Cardinal debut = 0;
  EXPECT_FALSE(TXmlDonneesProduit::GetCardinal(debut, racine, u"PlaceSaisieDebut"));
  EXPECT_EQ(debut, web.RequetesPlaces()->PlaceZkTEnPlaceAnnuelle(c.Place, semaine));
  const auto lus = racine.Enfant(u"ListeEleves").Enfants(u"Eleve");
  ASSERT_EQ(lus.size(), eleves.size());
  for (size_t i = 0; i < eleves.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lus[i].AttributOu(u"N", u""), Texte(web.XiEleve()->Get(eleves[i]).Ident));
    EXPECT_EQ(Idents(lus[i], u"13"), AbsencesDuJour(eleves[i], jour));
  }

  // The entry is acknowledged with its input number and reaches the server.
  const auto ack = Document(entree.Xml);
  const auto traitement = ack.Racine().Enfant(u"Traitement");
  ASSERT_FALSE(traitement.EstNul()) << platform::U8(entree.Xml);
  EXPECT_NE(traitement.AttributOu(u"N", u"0"), u"0");
  const auto& saisies = FBanc->Serveur().Saisies().Saisies();
  const auto recue = [&] {
    return std::any_of(saisies.begin(), saisies.end(), [&](const auto& s) {
      return s.XML.find(marque) != String::npos && s.XML.find(eleveSaisi) != String::npos;
    });
  };
  EXPECT_TRUE(FBanc->Pomper(recue, 30s));
}

}  // namespace
}  // namespace tests::route::route_presence_test
