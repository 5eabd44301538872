// Encoded logins as an index on them pays for them: 100 000 logins encoded,
// then compared pairwise in index order, against the same texts upper-cased
// into plain strings and compared through the same collator. The decoding
// benchmark is the part of the login comparisons spent decoding (two logins
// per comparison).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/Encodage.h"
#include "core/Type_LoginCrypte.h"
#include "platform/Collation.h"

namespace {

constexpr size_t kNombre = 100000;

// Plausible logins, in index order (their upper-cased texts sorted by the collator).
const std::vector<std::u16string>& Textes() {
  static const std::vector<std::u16string> r = [] {
    static const char16_t* const syllabes[] = {u"ma", u"Ré", u"lo", u"chè", u"du", u"an", u"TI", u"ne", u"vé", u"ro"};
    std::mt19937 gen(42);
    std::vector<std::u16string> t;
    for (size_t i = 0; i < kNombre; ++i) {
      std::u16string s = u" ";
      for (int k = 0, m = 2 + static_cast<int>(gen() % 4); k < m; ++k) s += syllabes[gen() % 10];
      s += u"." + std::u16string(1, static_cast<char16_t>(u'a' + gen() % 26)) + u" ";
      t.push_back(s);
    }
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
      return platform::ComparerSansCasse(platform::EnMajuscules(a), platform::EnMajuscules(b)) < 0;
    });
    return t;
  }();
  return r;
}

// The same folded to ASCII, as most logins are: they take the collator's table.
const std::vector<std::u16string>& TextesAscii() {
  static const std::vector<std::u16string> r = [] {
    std::vector<std::u16string> t;
    for (const auto& s : Textes()) t.push_back(platform::VersAscii(s));
    std::sort(t.begin(), t.end(), [](const auto& a, const auto& b) {
      return platform::ComparerSansCasse(platform::EnMajuscules(a), platform::EnMajuscules(b)) < 0;
    });
    return t;
  }();
  return r;
}

std::vector<core::TypeLoginCrypte> Coder(const std::vector<std::u16string>& textes) {
  std::vector<core::TypeLoginCrypte> r;
  r.reserve(textes.size());
  for (const auto& t : textes) r.push_back(core::ChaineVersLoginCrypte(t));
  return r;
}

template <class T, class F>
int ComparerVoisins(const std::vector<T>& v, F comparer) {
  int somme = 0;
  for (size_t i = 0; i + 1 < v.size(); ++i) somme += comparer(v[i], v[i + 1]);
  return somme;
}

void BM_LoginsCryptesCoderEtComparer(benchmark::State& state) {
  const auto& textes = Textes();
  for (auto _ : state) {
    const auto logins = Coder(textes);
    benchmark::DoNotOptimize(ComparerVoisins(logins, &core::TComparerLoginCrypte::ComparerLoginsCryptes));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNombre));
}
BENCHMARK(BM_LoginsCryptesCoderEtComparer)->Unit(benchmark::kMillisecond);

void BM_MajusculesEtCollateur(benchmark::State& state) {
  const auto& textes = Textes();
  for (auto _ : state) {
    std::vector<std::u16string> majuscules;
    majuscules.reserve(textes.size());
    for (const auto& t : textes) majuscules.push_back(platform::EnMajuscules(t));
    benchmark::DoNotOptimize(ComparerVoisins(majuscules, [](const auto& a, const auto& b) {
      return platform::ComparerSansCasse(a, b);
    }));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNombre));
}
BENCHMARK(BM_MajusculesEtCollateur)->Unit(benchmark::kMillisecond);

// The comparisons alone, and the decoding they hold (into a buffer on the
// stack, as the comparison does it).
// With accented texts (the collator decides) and with ASCII ones (its table).
template <const std::vector<std::u16string>& (*LesTextes)()>
void BM_LoginsCryptesComparer(benchmark::State& state) {
  const auto logins = Coder(LesTextes());
  for (auto _ : state)
    benchmark::DoNotOptimize(ComparerVoisins(logins, &core::TComparerLoginCrypte::ComparerLoginsCryptes));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNombre - 1));
}
BENCHMARK(BM_LoginsCryptesComparer<&Textes>)->Name("BM_LoginsCryptesComparer")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoginsCryptesComparer<&TextesAscii>)
    ->Name("BM_LoginsCryptesAsciiComparer")
    ->Unit(benchmark::kMillisecond);

// The clear upper-cased ASCII texts compared by the table, then by the
// collator itself.
template <int (*Comparer)(std::u16string_view, std::u16string_view)>
void BM_ClairsAscii(benchmark::State& state) {
  std::vector<std::u16string> majuscules;
  for (const auto& t : TextesAscii()) majuscules.push_back(platform::EnMajuscules(t));
  majuscules.resize(static_cast<size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(ComparerVoisins(majuscules, [](const auto& a, const auto& b) { return Comparer(a, b); }));
  state.SetItemsProcessed(state.iterations() * (state.range(0) - 1));
}
// All the texts, and few enough to stay in the cache.
BENCHMARK(BM_ClairsAscii<&platform::ComparerSansCasse>)
    ->Name("BM_TableAscii")
    ->Arg(kNombre)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ClairsAscii<&platform::detail::ComparerSansCasseParIcu>)
    ->Name("BM_CollateurAscii")
    ->Arg(kNombre)
    ->Arg(1000)
    ->Unit(benchmark::kMicrosecond);

void BM_LoginsCryptesDecoder(benchmark::State& state) {
  const auto logins = Coder(Textes());
  for (auto _ : state)
    benchmark::DoNotOptimize(ComparerVoisins(logins, [](const auto& a, const auto& b) {
      char16_t texte[(core::kTailleLoginCrypte - 4) / 2];
      const auto decoder = [&](const core::TypeLoginCrypte& l) {
        return core::DecoderChaineDans(l.FValeurCryptee.data(), core::kTailleLoginCrypte, texte);
      };
      return static_cast<int>(decoder(a) + decoder(b));
    }));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kNombre - 1));
}
BENCHMARK(BM_LoginsCryptesDecoder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
