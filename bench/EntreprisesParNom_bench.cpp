// 50 000 companies: the name lookup with accents ignored against a
// std::map on ICU primary-strength sort keys of the trimmed names, asked
// the same names (without accents, in another case).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/shared/TableQdr_Commun.h"
#include "platform/Collation.h"

namespace {

using core::Cardinal;
using core::String;
using model::schoollife::TXiEntreprise;
using model::schoollife::TypeEntreprise;

constexpr Cardinal kEntreprises = 50000;

String Nom(Cardinal i) {
  static const char16_t* debuts[] = {u"Boulangerie ", u"Café ", u"Garage ", u"Hôtel ", u"Société ", u"Élevage "};
  String s = debuts[i % 6];
  for (Cardinal v = i; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}

// The name as a user types it: without accents, in capitals every other time.
String Demande(Cardinal i) {
  const String s = platform::VersAscii(Nom(i));
  return i % 2 == 0 ? platform::EnMajuscules(s) : s;
}

TXiEntreprise& Table() {
  static TXiEntreprise* t = [] {
    auto* x = new TXiEntreprise(nullptr, nullptr, nullptr, nullptr);
    std::mt19937 g(11);
    std::vector<Cardinal> ordre(kEntreprises);
    for (Cardinal i = 0; i < kEntreprises; ++i) ordre[i] = i;
    std::shuffle(ordre.begin(), ordre.end(), g);
    for (const Cardinal i : ordre) {
      TypeEntreprise e;
      x->InitialiserArticle(e);
      e.Ident = x->GetIdentValide();
      e.RaisonSociale = Nom(i);
      x->CreerArticle(e);
    }
    // Pending rows are sorted in at the first read: not in the timings.
    x->TrouverNumeroDeRaisonSociale(Nom(0), true);
    return x;
  }();
  return *t;
}

const std::map<std::string, Cardinal>& Carte() {
  static const std::map<std::string, Cardinal> c = [] {
    std::map<std::string, Cardinal> r;
    TXiEntreprise& t = Table();
    for (const Cardinal n : t.NumerosArticles())
      r.emplace(platform::CleSansCasseNiAccents(model::shared::Rogner(t.Lire(n)->RaisonSociale)), n);
    return r;
  }();
  return c;
}

const std::vector<String>& Demandes() {
  static const std::vector<String> d = [] {
    std::mt19937 g(7);
    std::vector<String> r;
    for (int i = 0; i < 1000; ++i) r.push_back(Demande(g() % kEntreprises));
    return r;
  }();
  return d;
}

void BM_TrouverNumeroDeRaisonSocialeSansAccents(benchmark::State& state) {
  TXiEntreprise& t = Table();
  const auto& demandes = Demandes();
  size_t i = 0, trouves = 0;
  for (auto _ : state) {
    const Cardinal n = t.TrouverNumeroDeRaisonSociale(demandes[i++ % demandes.size()], true);
    trouves += n != 0;
    benchmark::DoNotOptimize(n);
  }
  if (trouves != static_cast<size_t>(state.iterations())) state.SkipWithError("a name was not found");
}
BENCHMARK(BM_TrouverNumeroDeRaisonSocialeSansAccents);

void BM_CarteClesPrimairesIcu(benchmark::State& state) {
  const auto& carte = Carte();
  const auto& demandes = Demandes();
  size_t i = 0, trouves = 0;
  for (auto _ : state) {
    const auto it = carte.find(platform::CleSansCasseNiAccents(model::shared::Rogner(demandes[i++ % demandes.size()])));
    const Cardinal n = it == carte.end() ? 0 : it->second;
    trouves += n != 0;
    benchmark::DoNotOptimize(n);
  }
  if (trouves != static_cast<size_t>(state.iterations())) state.SkipWithError("a name was not found");
}
BENCHMARK(BM_CarteClesPrimairesIcu);

// Both answer the same company for every asked name.
void BM_MemesReponses(benchmark::State& state) {
  for (auto _ : state) {
    for (const String& d : Demandes()) {
      const auto it = Carte().find(platform::CleSansCasseNiAccents(model::shared::Rogner(d)));
      if (it == Carte().end() || it->second != Table().TrouverNumeroDeRaisonSociale(d, true)) {
        state.SkipWithError("the two lookups differ");
        return;
      }
    }
  }
}
BENCHMARK(BM_MemesReponses)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
