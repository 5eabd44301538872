// "PagePresence" for a student with a year of absences, lateness, course
// exclusions and missed meals, every setting of the tab published,
// composed and serialised, beside the same document replayed by direct
// calls of the typed XML from nodes computed once; and the roll-call sheet
// of a class of 30 students on a day when each has an absence, reported as
// sheets per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "bench/RejeuXmlType.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/THttpDonneesAbsence.h"
#include "web/pages/VlqHttpDonneesDivers.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/EssaiPublication_test.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using core::TDateTime;
using web::protocol::TNoeudXml;
using web::protocol::TXmlDonneesProduit;
namespace a = model::assessment;
namespace sl = model::schoollife;
using bench_lignes::Creer;
using V = webserver::TypeHttpVariable;

constexpr Cardinal kEleves = 30;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Classe = 0, Eleve = 0;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TDateTime JourAppel = platform::EncoderDate(2027, 3, 9);  // a Tuesday
  TJeu() {
    auto& grille = *Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    Base->ParametresAnnee()->SetPremiereEtDerniereDate(Premiere, Derniere, true);
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    web::pages::InstallerSourceBaseServie([this]() -> model::queries::TBaseXiVlq& { return *Base; });
    platform::InstallerHorloge(
        std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 3, 9) + 10.0 / 24));
    Publier();
    Classe = Creer(Base->XiClasse(), [](a::TypeClasse& c) { c.Nom = decltype(c.Nom)(u"4A"); });
    const Cardinal exclusion = Creer(Base->XiNaturePunition(), [](sl::TypeNaturePunition& n) {
      n.Libelle = model::shared::TypeChaineCourte50(u"Exclusion de cours");
      n.GenrePunition = sl::TypeGenrePunition::GP_ExclusionCours;
    });
    for (Cardinal i = 0; i < kEleves; ++i) {
      const Cardinal e = Creer(Base->XiEleve(), [&](a::TypeEleve& r) {
        r.Nom = u"ELEVE" + platform::U16(std::to_string(i));
        r.Prenom = u"Prenom";
      });
      Creer(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = e;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
      if (i == 0) Eleve = e;
      Absence(e, Place(JourAppel) + i % 4, 2);
    }
    // A year for the first student: every school day has an event.
    Cardinal jour = 0;
    for (TDateTime d = Premiere; d <= Derniere; d += 1) {
      const Integer p = Base->RequetesPlaces()->DateEnPlaceAnnuelle(d);
      if (p < 0 || platform::JourDeLaSemaine(d) == 1 || platform::JourDeLaSemaine(d) == 7 || d == JourAppel) continue;
      const Cardinal place = static_cast<Cardinal>(p);
      ++jour;
      if (jour % 3 == 0) Absence(Eleve, place, 4);
      if (jour % 4 == 1)
        Creer(Base->XiRetard(), [&](sl::TypeRetard& r) {
          r.NumeroEleve = Eleve;
          r.Place = place + 1;
          r.Duree = 10;
        });
      if (jour % 2 == 0)
        Creer(Base->XiAbsenceRepas(), [&](sl::TypeAbsenceRepas& r) {
          using model::params::TypeGenreRepasEleve;
          using model::shared::TypeEtatAbsenceRepas;
          r.NumeroEleve = Eleve;
          r.DateRepas = d;
          r.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = {TypeEtatAbsenceRepas::EAR_Validee};
          if (jour % 6 == 0) r.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir] = {TypeEtatAbsenceRepas::EAR_Validee};
        });
      if (jour % 15 == 7)
        Creer(Base->XiPunition(), [&](sl::TypePunition& r) {
          r.NumeroEleve = Eleve;
          r.NumeroNaturePunition = exclusion;
          r.DateDemande = d;
          r.PlaceExclusion = place + 5;
          r.DureePunition = 1;
        });
    }
  }
  ~TJeu() {
    platform::InstallerHorloge(nullptr);
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
  Cardinal Place(TDateTime ADate) const {
    return static_cast<Cardinal>(Base->RequetesPlaces()->DateEnPlaceAnnuelle(ADate));
  }
  void Absence(Cardinal AEleve, Cardinal APlace, Cardinal APlaces) {
    Creer(Base->XiAbsenceEleve(), [&](sl::TypeAbsenceEleve& r) {
      r.NumeroEleve = AEleve;
      r.PlaceDebut = APlace;
      r.PlaceFin = APlace + APlaces - 1;
      r.DemiJourneesBulletin = 100;
    });
  }
  // Tab 19 with its five settings on.
  void Publier() {
    auto& t = web::pages::TVlqHttpDivers::Table(*Base);
    using model::schoollife::essai::NoeudPublication;
    const Cardinal onglets = NoeudPublication(t, 0, u"Onglets", 0, V::TypeHttpCategorie, {}, 0, true);
    const Cardinal onglet = NoeudPublication(
        t, onglets, u"Onglet", static_cast<Cardinal>(model::shared::TypeGenreOngletInternet::Onglet_Absences),
        V::TypeHttpCategorie, {}, 0, true);
    for (const char16_t* nom : {u"PublierAbsences", u"PublierRetards", u"PublierRepasNonPris", u"PublierExclusions",
                                u"PublierHeuresManquees"})
      NoeudPublication(t, onglet, nom, 0, V::TypeHttpBoolean, u"True", 0, true);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

platform::DocumentXml& RequetePresence() {
  static platform::DocumentXml doc;
  static const bool fait = [] {
    auto& jeu = Jeu();
    const auto r = doc.CreerRacine(u"PagePresence");
    TXmlDonneesProduit::CreerDateTime(r, u"DateDebut", jeu.Premiere, false);
    TXmlDonneesProduit::CreerDateTime(r, u"DateFin", jeu.Derniere, false);
    web::pages::TXmlDonneesEleve::CreerNoeud(r, u"Eleve", jeu.Eleve, -1, u"");
    return true;
  }();
  (void)fait;
  return doc;
}

// A call from that space on the served base.
web::pages::TContexteAppel Contexte(webserver::TypeGenreEspace AEspace) {
  web::pages::TContexteAppel c = web::pages::ContexteHorsAppel();
  c.Espace = AEspace;
  return c;
}

void BM_PagePresenceParLeProducteur(benchmark::State& AEtat) {
  const auto requete = RequetePresence().Racine();
  const web::pages::TContexteAppel contexte = Contexte(webserver::TypeGenreEspace::Espace_Parent);
  size_t taille = 0, absences = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PagePresenceReponse");
    web::pages::THttpDonneesAbsence::PagePresence(racine, requete, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    absences = racine.Enfants(u"Absence").size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
  AEtat.counters["evenements"] = static_cast<double>(absences);
}
BENCHMARK(BM_PagePresenceParLeProducteur);

using bench_rejeu::Calculer;
using bench_rejeu::TNoeudCalcule;
using bench_rejeu::Rejouer;

// The reference: the producer's own answer, read once into plain nodes,
// then written again by the typed XML alone.
void BM_PagePresenceParAppelsDirects(benchmark::State& AEtat) {
  platform::DocumentXml modele;
  const auto racineModele = modele.CreerRacine(u"PagePresenceReponse");
  const auto requete = RequetePresence().Racine();
  web::pages::THttpDonneesAbsence::PagePresence(racineModele, requete,
                                                Contexte(webserver::TypeGenreEspace::Espace_Parent));
  const TNoeudCalcule calcule = Calculer(racineModele);
  const std::string attendu = modele.EnTexteUtf8(false, false);
  size_t taille = 0;
  bool identique = true;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    Rejouer(reponse.CreerRacine(u"PagePresenceReponse"), calcule);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    identique = identique && texte == attendu;
    benchmark::DoNotOptimize(texte.data());
  }
  if (!identique) AEtat.SkipWithError("the replayed document differs from the producer's");
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_PagePresenceParAppelsDirects);

void BM_FeuilleAppelDeTrenteEleves(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  const auto r = requete.CreerRacine(u"PageSaisieAbsences");
  web::pages::TXmlDonneesClasse::CreerNoeud(r, u"Classe", jeu.Classe, -1, u"");
  TXmlDonneesProduit::CreerDateTime(r, u"Date", jeu.JourAppel, false);
  const web::pages::TContexteAppel contexte = Contexte(webserver::TypeGenreEspace::Espace_Etablissement);
  size_t eleves = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageSaisieAbsencesReponse");
    web::pages::THttpDonneesAbsence::PageSaisie(racine, r, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    eleves = racine.Enfant(u"ListeEleves").Enfants(u"Eleve").size();
    benchmark::DoNotOptimize(texte.data());
  }
  if (eleves != kEleves) AEtat.SkipWithError("the sheet does not list the class's 30 students");
  AEtat.counters["feuilles/s"] = benchmark::Counter(static_cast<double>(AEtat.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FeuilleAppelDeTrenteEleves);

}  // namespace

BENCHMARK_MAIN();
