// A class's week of 40 courses ("PageEmploiDuTemps" in the teacher space,
// class tab) on the demo school, composed and serialised, beside the same
// document replayed by direct calls of the typed XML from cells computed
// once; and the weeks-with-content walk of "PageCahierDeTexte" for a demo
// class over the 52 weeks, reported as calls per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/CreerLigne.h"
#include "bench/RejeuXmlType.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/LiaisonsXml.h"
#include "web/pages/VlqHttpDonneesEmploiDuTemps.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/params/ParametresQdr_Grille.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/Type_GenreOngletInternet.h"
#include "platform/Texte.h"
#include "platform/Xml.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace {

using core::Cardinal;
using core::Integer;
using core::String;
using web::protocol::TNoeudXml;
using X = web::protocol::TXmlDonneesProduit;
using V = webserver::TypeHttpVariable;
using E = webserver::TypeGenreEspace;
namespace a = model::assessment;
using bench_lignes::Creer;

constexpr Cardinal kCours = 40, kSemaine = 10;

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Demo;
  Cardinal Classe = 0, Professeur = 0, ClasseDemo = 0, ProfesseurDemo = 0;

  TJeu() {
    demobase::TOptionsDemo o;
    o.Graine = 2027;
    o.NombreEleves = 600;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Demo = demobase::GenererBaseDemo(o);
    auto& b = Demo->Xi();
    model::queries::TContexteBaseCourante::Recenser(b);
    business::people::AffecterRangBaseCourante(model::queries::TContexteBaseCourante::RangBaseCourante());
    web::pages::InstallerSourceBaseServie([this]() -> model::queries::TBaseXiVlq& { return Demo->Xi(); });
    // A class whose week holds 40 one-place courses, each of a subject and
    // a teacher of the demo school, in the open places of the week.
    Classe = Creer(b.XiClasse(), [](a::TypeClasse& c) { c.Nom = decltype(c.Nom)(u"BANC"); });
    Professeur = b.XiProfesseur()->NumerosArticles().back();
    const auto matieres = b.XiMatiere()->NumerosArticles();
    const auto& grille = *b.ParametresGrille();
    Cardinal place = 0;
    for (Cardinal i = 0; i < kCours; ++i, ++place) {
      while (!grille.EstUnJourOuvre(b.ParametresAnnee()->DateDebutPremiereSemaine() + place / grille.PlacesParJour()))
        place += grille.PlacesParJour();
      const Cardinal cours = Creer(b.XiCours(), [&](a::TypeCours& c) {
        c.NumeroMatiere = matieres[i % matieres.size()];
        c.NumeroClasse = Classe;
        c.Place = place;
        c.Duree = 1;
        c.DomaineCours = core::TypeDomaine::Plein();
        c.LibelleSalle = decltype(c.LibelleSalle)(u"S" + String(1, char16_t(u'0' + i % 10)));
      });
      Creer(b.XiRelationCoursRessource(), [&](a::TypeRelationCoursRessource& r) {
        r.NumeroCours = cours;
        r.NumeroProfesseur = Professeur;
      });
    }
    // A demo class with diary entries, and a teacher of one of its courses.
    for (Cardinal e : b.XiCahierDeTexte()->NumerosArticles()) {
      const auto* c = b.XiCours()->Lire(b.XiCahierDeTexte()->Get(e).NumeroCours);
      if (!c || c->NumeroClasse == 0) continue;
      ClasseDemo = c->NumeroClasse;
      for (Cardinal r : b.XiRelationCoursRessource()->NumerosArticles())
        if (b.XiRelationCoursRessource()->Get(r).NumeroCours == b.XiCahierDeTexte()->Get(e).NumeroCours)
          ProfesseurDemo = b.XiRelationCoursRessource()->Get(r).NumeroProfesseur;
      break;
    }
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

// The teacher's call on the served base, in his space.
web::pages::TContexteAppel ContexteProfesseur(Cardinal AProfesseur, Cardinal ASession = 0) {
  web::pages::TContexteAppel c = web::pages::ContexteHorsAppel();
  c.Espace = E::Espace_Professeur;
  c.NumeroUtilisateur = c.Professeur = AProfesseur;
  c.NumeroSession = ASession;
  return c;
}

platform::DocumentXml& RequeteSemaine() {
  static platform::DocumentXml doc;
  static const bool fait = [] {
    const auto r = doc.CreerRacine(u"PageEmploiDuTemps");
    X::CreerCategorie(r, u"Onglet", static_cast<Integer>(model::shared::TypeGenreOngletInternet::Onglet_EmploiDuTempsClasse),
                      -1);
    X::CreerNoeud(web::pages::LiaisonXml(web::pages::TypeLiaisonXml::Classe), r, u"Ressource", Jeu().Classe, 1, u"");
    X::CreerCardinal(r, u"NumeroSemaine", kSemaine);
    return true;
  }();
  (void)fait;
  return doc;
}

void BM_SemaineDeClasseParLeProducteur(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  const auto requete = RequeteSemaine().Racine();
  const web::pages::TContexteAppel contexte = ContexteProfesseur(jeu.Professeur);
  size_t taille = 0, cellules = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageEmploiDuTempsReponse");
    web::pages::THttpDonneesEmploiDuTemps::Page(racine, requete, contexte);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    cellules = racine.Enfants(u"Cours").size();
    benchmark::DoNotOptimize(texte.data());
  }
  if (cellules != kCours) AEtat.SkipWithError("the class's week has not its 40 cells");
  AEtat.counters["octets"] = static_cast<double>(taille);
  AEtat.counters["cellules"] = static_cast<double>(cellules);
}
BENCHMARK(BM_SemaineDeClasseParLeProducteur);

using bench_rejeu::Calculer;
using bench_rejeu::TNoeudCalcule;
using bench_rejeu::Rejouer;

// The reference: the producer's answer read once into plain cells, then
// written again by the typed XML alone.
void BM_SemaineDeClasseParAppelsDirects(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  platform::DocumentXml modele;
  const auto racineModele = modele.CreerRacine(u"PageEmploiDuTempsReponse");
  web::pages::THttpDonneesEmploiDuTemps::Page(racineModele, RequeteSemaine().Racine(),
                                              ContexteProfesseur(jeu.Professeur));
  const TNoeudCalcule calcule = Calculer(racineModele);
  const std::string attendu = modele.EnTexteUtf8(false, false);
  size_t taille = 0;
  bool identique = true;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    Rejouer(reponse.CreerRacine(u"PageEmploiDuTempsReponse"), calcule);
    const std::string texte = reponse.EnTexteUtf8(false, false);
    taille = texte.size();
    identique = identique && texte == attendu;
    benchmark::DoNotOptimize(texte.data());
  }
  if (!identique) AEtat.SkipWithError("the replayed document differs from the producer's");
  AEtat.counters["octets"] = static_cast<double>(taille);
}
BENCHMARK(BM_SemaineDeClasseParAppelsDirects);

// "PageCahierDeTexte" of a demo class in the teacher space with no weeks
// asked: the 52-week walk of the weeks with content, and the empty list.
void BM_SemainesAvecCahierDeTextesDeClasseDemo(benchmark::State& AEtat) {
  auto& jeu = Jeu();
  if (!jeu.ClasseDemo) {
    AEtat.SkipWithError("the demo school has no diary entry of a class course");
    return;
  }
  platform::DocumentXml requete;
  const auto r = requete.CreerRacine(u"PageCahierDeTexte");
  X::CreerCategorie(r, u"Onglet", static_cast<Integer>(model::shared::TypeGenreOngletInternet::Onglet_CahierDeTexte), -1);
  web::pages::TXmlDonneesProfesseur::CreerNoeud(r, u"Professeur", jeu.ProfesseurDemo, -1, u"");
  X::CreerNoeud(web::pages::LiaisonXml(web::pages::TypeLiaisonXml::Classe), r, u"Ressource", jeu.ClasseDemo, 1, u"");
  const web::pages::TContexteAppel contexte = ContexteProfesseur(0, 1);
  Integer semaines = 0;
  for (auto _ : AEtat) {
    platform::DocumentXml reponse;
    const auto racine = reponse.CreerRacine(u"PageCahierDeTexteReponse");
    web::pages::THttpDonneesEmploiDuTemps::PageCahierDeTexte(racine, r, contexte);
    core::TypeDomaine d;
    X::GetDomaine(d, racine, u"Semaine");
    semaines = d.NombreSemaines();
    benchmark::DoNotOptimize(racine);
  }
  AEtat.counters["semaines"] = static_cast<double>(semaines);
}
BENCHMARK(BM_SemainesAvecCahierDeTextesDeClasseDemo);

}  // namespace

BENCHMARK_MAIN();
