// A teacher's tabs on the demo school, the teacher given eight classes and
// six groups: the producer against writing the same document by direct
// calls of the typed XML layer, from the element lists recorded once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "bench/CreerLigne.h"
#include "business/people/CadreObjetsVlq.h"
#include "web/pages/EssaiContexteAppel_test.h"
#include "web/pages/VlqHttpDonneesListeProfesseur.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Xml.h"
#include "tools/demobase/GenerateurBaseDemo.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace {

using core::Cardinal;
using core::String;
using X = web::protocol::TXmlDonneesProduit;
namespace a = model::assessment;
using bench_lignes::Creer;

// One element of the recorded answer: its parent's rank in the list.
struct TElement {
  size_t Pere;
  String Nom;
  bool Variable;
  webserver::TypeHttpVariable Type{};
  String Texte, L;
  core::Integer G = -1, P = -1;
  core::Int64 N = -1;
  bool Actif = true;
};

core::Integer Entier(const platform::NoeudXml& ANoeud, const char16_t* ANom) {
  const auto v = ANoeud.Attribut(ANom);
  if (!v) return -1;
  return static_cast<core::Integer>(std::stol(std::string(v->begin(), v->end())));
}

void Enregistrer(const platform::NoeudXml& ANoeud, size_t APere, std::vector<TElement>& AListe) {
  for (const auto& n : ANoeud.Enfants()) {
    TElement e;
    e.Pere = APere;
    e.Nom = n.Nom();
    e.Variable = n.Attribut(u"T").has_value();
    if (e.Variable) {
      e.Type = static_cast<webserver::TypeHttpVariable>(Entier(n, u"T"));
      e.Texte = n.Texte();
    } else {
      e.G = Entier(n, u"G");
      e.N = Entier(n, u"N");
      e.P = Entier(n, u"P");
      e.L = n.AttributOu(u"L", u"");
      e.Actif = n.AttributOu(u"A", u"") != u"false";
    }
    AListe.push_back(e);
    Enregistrer(n, AListe.size(), AListe);
  }
}

struct TJeu {
  std::unique_ptr<demobase::TBaseDemo> Demo;
  // The bindings of the answer read the served base.
  std::optional<web::pages::essai::TBaseServieEssai> Servie;
  Cardinal Professeur = 0;
  std::vector<TElement> Elements;
  size_t Octets = 0;

  TJeu() {
    demobase::TOptionsDemo o;
    o.Graine = 2027;
    o.NombreEleves = 600;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    Demo = demobase::GenererBaseDemo(o);
    auto& b = Demo->Xi();
    model::queries::TContexteBaseCourante::Recenser(b);
    Servie.emplace(b);
    business::people::AffecterRangBaseCourante(model::queries::TContexteBaseCourante::RangBaseCourante());
    // A new teacher with services in eight classes and six groups.
    Professeur = Creer(b.XiProfesseur(), [](auto& p) { p.Nom = decltype(p.Nom)(u"BANC D'ESSAI"); });
    std::vector<Cardinal> classes, groupes;
    for (Cardinal c : b.XiClasse()->NumerosArticles())
      if (!b.XiClasse()->EstLArticleVide(c) && classes.size() < 8) classes.push_back(c);
    for (Cardinal g : b.XiGroupe()->NumerosArticles())
      if (!b.XiGroupe()->EstLArticleVide(g) && groupes.size() < 6) groupes.push_back(g);
    while (groupes.size() < 6)
      groupes.push_back(Creer(b.XiGroupe(), [&](auto& g) {
        g.Nom = decltype(g.Nom)(u"GB" + String(1, char16_t(u'A' + groupes.size())));
      }));
    const Cardinal matiere = b.XiMatiere()->NumerosArticles().back();
    const auto service = [&](Cardinal AClasse, Cardinal AGroupe) {
      Creer(b.XiService(), [&](a::TypeService& s) {
        s.GenreService = a::TypeGenreService::GS_Matiere;
        s.IdentServicePere = s.Ident;
        s.NumeroMatiere = matiere;
        s.NumeroClasse = AClasse;
        s.NumeroGroupe = AGroupe;
        s.NumeroProfesseur = Professeur;
      });
    };
    for (Cardinal c : classes) service(c, 0);
    for (Cardinal g : groupes) service(0, g);
    // Principal teacher of two of them.
    for (Cardinal c : {classes[0], classes[1]}) {
      auto r = *b.XiClasse()->Lire(c);
      r.NumeroProfPrincipal = Professeur;
      b.XiClasse()->ModifierArticle_Untyped(c, &r);
    }
    platform::DocumentXml doc;
    auto racine = doc.CreerRacine(u"R");
    web::pages::TEnsembleOnglets onglets;
    web::pages::THttpDonneesListeDeProfesseur::Onglets(web::pages::essai::ContexteEssai(b), Professeur, racine, onglets,
                                                       webserver::TypeGenreEspace::Espace_Professeur);
    Enregistrer(racine, 0, Elements);
    Octets = racine.EnTexteUtf8().size();
  }
};

TJeu& Jeu() {
  static TJeu jeu;
  return jeu;
}

void BM_OngletsProfesseur(benchmark::State& state) {
  auto& jeu = Jeu();
  const web::pages::TContexteAppel contexte = web::pages::essai::ContexteEssai(jeu.Demo->Xi());
  for (auto _ : state) {
    platform::DocumentXml doc;
    auto racine = doc.CreerRacine(u"R");
    web::pages::TEnsembleOnglets onglets;
    web::pages::THttpDonneesListeDeProfesseur::Onglets(contexte, jeu.Professeur, racine, onglets,
                                                       webserver::TypeGenreEspace::Espace_Professeur);
    benchmark::DoNotOptimize(onglets);
  }
  state.counters["elements"] = static_cast<double>(jeu.Elements.size());
  state.counters["octets"] = static_cast<double>(jeu.Octets);
}
BENCHMARK(BM_OngletsProfesseur)->Unit(benchmark::kMicrosecond);

void BM_OngletsXmlDirect(benchmark::State& state) {
  auto& jeu = Jeu();
  std::vector<web::protocol::TNoeudXml> noeuds(jeu.Elements.size() + 1);
  for (auto _ : state) {
    platform::DocumentXml doc;
    noeuds[0] = doc.CreerRacine(u"R");
    for (size_t i = 0; i < jeu.Elements.size(); ++i) {
      const TElement& e = jeu.Elements[i];
      noeuds[i + 1] =
          e.Variable
              ? X::CreerVariable(noeuds[e.Pere], e.Nom, e.Type, e.Texte)
              : X::CreerCategorie(noeuds[e.Pere], e.Nom, e.G, e.N, e.L, e.P, e.Actif);
    }
    benchmark::DoNotOptimize(noeuds[0]);
  }
}
BENCHMARK(BM_OngletsXmlDirect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
