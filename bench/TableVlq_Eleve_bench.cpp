// Students and class membership at school-base scale:
// - 100 000 students created with their eleven indexes (three over encoded
//   logins), beside inserting the same keys (names and birth date, clear
//   logins) into std::multimaps;
// - NumerosArticlesDEleve over 1 000 000 memberships, 10 000 calls, beside
//   std::multimap::equal_range and the same overlap filter.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <tuple>
#include <vector>

#include "model/assessment/TableVlq_RelationClasseEleve.h"

namespace {

using core::Cardinal;
using core::String;
using model::assessment::TXiEleve;
using model::assessment::TXiRelationClasseEleve;
using model::assessment::TypeEleve;
using model::assessment::TypeRelationClasseEleve;

constexpr Cardinal kEleves = 100000;

String Mot(Cardinal v, const char16_t* APrefixe) {
  String s = APrefixe;
  for (; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}

struct TSource {
  std::vector<TypeEleve> Lignes;
  std::vector<String> LoginsClairs;
};

const TSource& Source() {
  static const TSource s = [] {
    TSource r;
    std::mt19937 g(11);
    for (Cardinal i = 0; i < kEleves; ++i) {
      TypeEleve e;
      e.Nom = Mot(g() % 20000 + 1, u"N");
      e.Prenom = Mot(i + 1, u"P");
      e.InfoNaissance.Date = 36000 + g() % 3000;
      e.NumEleveGEP = i;
      e.NumeroRNE = u"0690001A";
      e.NumeroNational = Mot(i + 7, u"");
      e.EstExtrait = true;
      e.Historique = i % 10 == 0;
      e.IdentSconet = i;
      const String login = Mot(i + 1, u"L");
      e.Login = core::ChaineVersLoginCrypte(login);
      e.LoginENT = core::ChaineVersLoginCrypte(login + u"E");
      e.LoginCAS = core::ChaineVersLoginCrypte(i % 2 ? login + u"C" : String());
      r.LoginsClairs.push_back(login);
      r.Lignes.push_back(std::move(e));
    }
    return r;
  }();
  return s;
}

void CreationEleves(benchmark::State& s) {
  const TSource& src = Source();
  for (auto _ : s) {
    TXiEleve t(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    for (TypeEleve e : src.Lignes) {
      e.Ident = t.GetIdentValide();
      t.CreerArticle(e);
    }
    benchmark::DoNotOptimize(t.NombreElevesHistoriques());  // sorts the pending rows in
  }
  s.SetItemsProcessed(static_cast<int64_t>(s.iterations()) * kEleves);
}

void CreationMultimaps(benchmark::State& s) {
  const TSource& src = Source();
  for (auto _ : s) {
    std::multimap<std::tuple<String, String, double>, Cardinal> noms;
    std::multimap<std::tuple<Cardinal, String>, Cardinal> gep;
    std::multimap<std::tuple<bool, String, String>, Cardinal> exporte, extrait;
    std::multimap<String, Cardinal> national, loginENT, login, loginCAS;
    std::multimap<bool, Cardinal> historique;
    std::multimap<Cardinal, Cardinal> sconet;
    for (Cardinal i = 0; i < kEleves; ++i) {
      const TypeEleve& e = src.Lignes[i];
      const String& l = src.LoginsClairs[i];
      noms.emplace(std::tuple{e.Nom, e.Prenom, e.InfoNaissance.Date}, i);
      gep.emplace(std::tuple{e.NumEleveGEP, e.NumeroRNE}, i);
      exporte.emplace(std::tuple{e.EstExportePostBac, e.Nom, e.Prenom}, i);
      extrait.emplace(std::tuple{e.EstExtrait, e.Nom, e.Prenom}, i);
      national.emplace(e.NumeroNational, i);
      historique.emplace(e.Historique, i);
      loginENT.emplace(l + u"E", i);
      login.emplace(l, i);
      sconet.emplace(e.IdentSconet, i);
      loginCAS.emplace(i % 2 ? l + u"C" : String(), i);
    }
    benchmark::DoNotOptimize(noms.size() + loginCAS.size());
  }
  s.SetItemsProcessed(static_cast<int64_t>(s.iterations()) * kEleves);
}

// 100 000 students in 10 consecutive classes of 30 days each.
constexpr Cardinal kParEleve = 10;
constexpr double kDebut = 45000;

std::vector<TypeRelationClasseEleve> Appartenances() {
  std::vector<TypeRelationClasseEleve> r;
  r.reserve(kEleves * kParEleve);
  for (Cardinal e = 1; e <= kEleves; ++e)
    for (Cardinal k = 0; k < kParEleve; ++k) {
      TypeRelationClasseEleve a;
      a.NumeroEleve = e;
      a.NumeroClasse = 1 + (e + k) % 200;
      a.DateDebut = kDebut + 30 * k;
      a.DateFin = a.DateDebut + 29;
      r.push_back(a);
    }
  return r;
}

std::vector<std::pair<Cardinal, double>> Requetes() {
  std::mt19937 g(5);
  std::vector<std::pair<Cardinal, double>> r;
  for (int k = 0; k < 10000; ++k) r.emplace_back(1 + g() % kEleves, kDebut + g() % 300);
  return r;
}

void AppartenancesTable(benchmark::State& s) {
  static TXiRelationClasseEleve* t = [] {
    auto* x = new TXiRelationClasseEleve(nullptr, nullptr);
    for (TypeRelationClasseEleve a : Appartenances()) {
      a.Ident = x->GetIdentValide();
      x->CreerArticle(a);
    }
    x->NumerosArticlesDEleve(1, 0, 0);  // pending rows sorted in
    return x;
  }();
  const auto q = Requetes();
  size_t trouves = 0;
  for (auto _ : s)
    for (const auto& [eleve, date] : q) trouves += t->NumerosArticlesDEleve(eleve, date, date + 14).size();
  s.counters["trouves"] = benchmark::Counter(static_cast<double>(trouves), benchmark::Counter::kAvgIterations);
}

void AppartenancesMultimap(benchmark::State& s) {
  static const auto* m = [] {
    auto* x = new std::multimap<Cardinal, TypeRelationClasseEleve>;
    Cardinal n = 0;
    for (const TypeRelationClasseEleve& a : Appartenances()) {
      TypeRelationClasseEleve b = a;
      b.Ident = ++n;
      x->emplace(a.NumeroEleve, b);
    }
    return x;
  }();
  const auto q = Requetes();
  size_t trouves = 0;
  for (auto _ : s)
    for (const auto& [eleve, date] : q) {
      objectdb::TCardinalDynArray r;
      const auto [debut, fin] = m->equal_range(eleve);
      for (auto it = debut; it != fin; ++it)
        if (it->second.Chevauche(date, date + 14)) r.push_back(it->second.Ident);
      trouves += r.size();
    }
  s.counters["trouves"] = benchmark::Counter(static_cast<double>(trouves), benchmark::Counter::kAvgIterations);
}

BENCHMARK(CreationEleves)->Unit(benchmark::kMillisecond);
BENCHMARK(CreationMultimaps)->Unit(benchmark::kMillisecond);
BENCHMARK(AppartenancesTable)->Unit(benchmark::kMillisecond);
BENCHMARK(AppartenancesMultimap)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
