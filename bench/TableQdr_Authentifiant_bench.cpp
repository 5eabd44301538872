// Login records: 100 000 rows created with their two indexes, then one
// lookup by (login, kinds) each, against a std::map keyed by the upper-cased
// clear login and the two kinds doing the same work. The encoded logins are
// compared through their clear texts, so each index comparison decodes two
// logins: BM_DecodageDesComparaisons does that decoding alone, into a buffer
// on the stack as the comparison does (two decodes per level of a balanced
// search), to give its share of a lookup.
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "core/Encodage.h"
#include "core/Type_LoginCrypte.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "platform/Collation.h"

namespace {

using core::Cardinal;
using core::String;
using model::shared::TypeAuthentifiant;
using model::shared::TypeGenreAuthentifiant;
using model::shared::TypeGenreConnexion;
using model::shared::TXiAuthentifiant;

constexpr Cardinal kLignes = 100000;

String Login(Cardinal i) {
  String s = u"prof.";
  for (Cardinal v = i; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}
TypeGenreConnexion Connexion(Cardinal i) { return static_cast<TypeGenreConnexion>(i % 5); }
TypeGenreAuthentifiant Genre(Cardinal i) { return static_cast<TypeGenreAuthentifiant>(i % 4); }

struct TJeu {
  std::vector<String> clairs;
  std::vector<core::TypeLoginCrypte> codes;
  TJeu() {
    // The collator's table is built once per process, at its first
    // comparison: before anything is timed, as the case tables of the
    // upper-casing both sides use are.
    platform::ComparerSansCasse(u"a", u"b");
    for (Cardinal i = 0; i < kLignes; ++i) {
      clairs.push_back(Login(i));
      codes.push_back(core::ChaineVersLoginCrypte(clairs.back()));
    }
  }
};
const TJeu& Jeu() {
  static const TJeu j;
  return j;
}

void Remplir(TXiAuthentifiant& t) {
  for (Cardinal i = 0; i < kLignes; ++i) {
    TypeAuthentifiant a;
    t.InitialiserArticle(a);
    a.Ident = t.GetIdentValide();
    a.Login = Jeu().codes[i];
    a.GenreConnexion = Connexion(i);
    a.GenreAuthentifiant = Genre(i);
    t.CreerCS(a);
  }
}

using TCle = std::tuple<String, TypeGenreConnexion, TypeGenreAuthentifiant>;
void Remplir(std::map<TCle, Cardinal>& m) {
  for (Cardinal i = 0; i < kLignes; ++i)
    m.emplace(TCle{platform::EnMajuscules(Jeu().clairs[i]), Connexion(i), Genre(i)}, i + 1);
}

void BM_Authentifiant_Creation(benchmark::State& state) {
  Jeu();
  for (auto _ : state) {
    TXiAuthentifiant t;
    Remplir(t);
    benchmark::DoNotOptimize(t.NombreArticles());
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_Authentifiant_Creation)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Map_Creation(benchmark::State& state) {
  Jeu();
  for (auto _ : state) {
    std::map<TCle, Cardinal> m;
    Remplir(m);
    benchmark::DoNotOptimize(m.size());
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_Map_Creation)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_Authentifiant_Recherche(benchmark::State& state) {
  TXiAuthentifiant t;
  Remplir(t);
  for (auto _ : state) {
    Cardinal trouves = 0;
    for (Cardinal i = 0; i < kLignes; ++i)
      trouves += t.NumeroArticleDeLoginGenreConnexionEtGenreAuth(Jeu().codes[i], Connexion(i), Genre(i)) != 0;
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_Authentifiant_Recherche)->Unit(benchmark::kMillisecond)->Iterations(3);

// The clear login is upper-cased per lookup, as the encoded login's own
// conversion does it once when it is built.
void BM_Map_Recherche(benchmark::State& state) {
  std::map<TCle, Cardinal> m;
  Remplir(m);
  for (auto _ : state) {
    Cardinal trouves = 0;
    for (Cardinal i = 0; i < kLignes; ++i)
      trouves += m.count(TCle{platform::EnMajuscules(Jeu().clairs[i]), Connexion(i), Genre(i)});
    benchmark::DoNotOptimize(trouves);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_Map_Recherche)->Unit(benchmark::kMillisecond)->Iterations(3);

size_t Decoder(const core::TypeLoginCrypte& ALogin) {
  char16_t texte[(core::kTailleLoginCrypte - 4) / 2];
  return core::DecoderChaineDans(ALogin.FValeurCryptee.data(), core::kTailleLoginCrypte, texte);
}

void BM_DecodageDesComparaisons(benchmark::State& state) {
  const int niveaux = static_cast<int>(std::ceil(std::log2(static_cast<double>(kLignes))));
  Jeu();
  for (auto _ : state) {
    size_t total = 0;
    for (Cardinal i = 0; i < kLignes; ++i)
      for (int k = 0; k < niveaux; ++k)
        total += Decoder(Jeu().codes[i]) + Decoder(Jeu().codes[(i * 7919u + k) % kLignes]);
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * kLignes);
}
BENCHMARK(BM_DecodageDesComparaisons)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
BENCHMARK_MAIN();
