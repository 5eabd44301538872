// "ListeEleves" for a class of 30 over a period, composed and serialised,
// beside the same document written by direct calls of the typed XML from a
// precomputed list of the students' texts; and "ListeMois" over a ten-month
// year.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesListe.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/queries/BaseXiVlq.h"
#include "platform/Horloge.h"
#include "platform/Texte.h"
#include "platform/Xml.h"

namespace {

using core::Cardinal;
using core::String;
using core::TDateTime;
using web::protocol::TXmlDonneesProduit;
namespace a = model::assessment;
using L = web::pages::TypeLiaisonXml;
using bench_lignes::Creer;

constexpr Cardinal kEleves = 30;

struct TJeu {
  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  Cardinal Classe = 0;
  TDateTime Premiere = platform::EncoderDate(2026, 9, 1), Derniere = platform::EncoderDate(2027, 7, 4);
  TJeu() {
    using PO = model::params::TypePeriodeNotationOfficielle;
    auto& grille = *Base->ParametresGrille();
    grille.Initialiser();
    grille.InitialiserJoursOuvres(grille.JoursOuvres());
    auto& annee = *Base->ParametresAnnee();
    annee.SetPremiereEtDerniereDate(Premiere, Derniere, true);
    annee.SetDateFinPeriodeNotationOfficielle(PO::PremierTrimestre, platform::EncoderDate(2026, 12, 1));
    annee.SetDateFinPeriodeNotationOfficielle(PO::SecondTrimestre, platform::EncoderDate(2027, 3, 15));
    Classe = Creer(Base->XiClasse(), [](a::TypeClasse& c) { c.Nom = decltype(c.Nom)(u"6A"); });
    for (Cardinal i = 0; i < kEleves; ++i) {
      const Cardinal e = Creer(Base->XiEleve(), [&](a::TypeEleve& r) {
        r.Nom = u"Eleve" + platform::U16(std::to_string(i));
        r.Prenom = u"Prenom";
      });
      Creer(Base->XiRelationClasseEleve(), [&](a::TypeRelationClasseEleve& r) {
        r.NumeroClasse = Classe;
        r.NumeroEleve = e;
        r.DateDebut = Premiere;
        r.DateFin = Derniere;
      });
    }
    model::queries::TContexteBaseCourante::Recenser(*Base);
    business::people::AffecterRangBaseCourante(0);
    web::pages::InstallerSourceBaseServie([this]() -> model::queries::TBaseXiVlq& { return *Base; });
    platform::InstallerHorloge(std::make_unique<platform::HorlogeManuelle>(platform::EncoderDate(2027, 1, 10)));
  }
  ~TJeu() {
    platform::InstallerHorloge(nullptr);
    web::pages::InstallerSourceBaseServie(nullptr);
    model::queries::TContexteBaseCourante::Retirer(*Base);
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_ListeElevesParLeProducteur(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml requete;
  const auto r = requete.CreerRacine(u"ListeEleves");
  TXmlDonneesProduit::CreerCategorie(r, u"Ressource", 1, web::pages::LiaisonXml(L::Classe).NumeroEnIdent(jeu.Classe));
  TXmlDonneesProduit::CreerCategorie(r, u"Periode", -1, 9999);
  web::pages::TContexteAppel contexte = web::pages::ContexteHorsAppel();
  contexte.Espace = webserver::TypeGenreEspace::Espace_Professeur;
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    web::pages::THttpDonneesListeDeProfesseur::Eleves(reponse.CreerRacine(u"ListeElevesReponse"), r, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_ListeElevesParLeProducteur);

// The reference: the same elements from texts computed once.
void BM_ListeElevesParAppelsDirects(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  struct TEleve {
    Cardinal Ident;
    String Libelle;
  };
  std::vector<TEleve> eleves;
  for (Cardinal n : jeu.Base->XiEleve()->NumerosArticles())
    eleves.push_back({web::pages::LiaisonXml(L::Eleve).NumeroEnIdent(n), web::pages::LiaisonXml(L::Eleve).GetLibelleTable(n)});
  const Cardinal classe = web::pages::LiaisonXml(L::Classe).NumeroEnIdent(jeu.Classe);
  const String libelleClasse = web::pages::LiaisonXml(L::Classe).GetLibelleTable(jeu.Classe);
  size_t taille = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto liste = TXmlDonneesProduit::CreerCategorie(reponse.CreerRacine(u"ListeElevesReponse"), u"Liste", -1, -1);
    for (const auto& e : eleves) {
      const auto noeud = TXmlDonneesProduit::CreerCategorie(liste, u"Eleve", 4, e.Ident, e.Libelle);
      TXmlDonneesProduit::CreerCategorie(noeud, u"Classe", -1, classe, libelleClasse);
    }
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    benchmark::DoNotOptimize(texte.data());
  }
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_ListeElevesParAppelsDirects);

void BM_ListeMoisAnneeDeDixMois(benchmark::State& AEtat) {
  Jeu();
  const web::pages::TContexteAppel contexte = web::pages::ContexteHorsAppel();
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    web::pages::ListeMois(reponse.CreerRacine(u"ListeMoisReponse"), contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    benchmark::DoNotOptimize(texte.data());
  }
}
BENCHMARK(BM_ListeMoisAnneeDeDixMois);

}  // namespace

BENCHMARK_MAIN();
