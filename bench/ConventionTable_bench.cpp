// Tables declared with the kit: a lookup through the kit's helpers against
// the same search by hand on the index (100 000 rows); the accent-flag name
// lookup against the exact one on the same index; short-string assignment
// and comparison against std::u16string through the same collator.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "core/DescriptionTypesMacros.h"
#include "model/shared/RechercheNoms.h"
#include "model/shared/Type_ChaineCourte.h"
#include "objectdb/ConventionTable.h"
#include "platform/Collation.h"

namespace {

using core::Cardinal;
using core::String;
using model::shared::TypeChaineCourte30;

constexpr Cardinal kLignes = 100000;

struct TypeLigne {
  Cardinal Ident = 0;
  TypeChaineCourte30 Nom;
  Cardinal NumeroGroupe = 0;
};
QUORVEL_DECRIRE_RECORD(TypeLigne, Ident, Nom, NumeroGroupe)

String Nom(Cardinal i) {
  static const char16_t* prenoms[] = {u"Hélène", u"Élodie", u"Zoé", u"Benoît", u"Anaïs", u"Jérôme"};
  String s = prenoms[i % 6];
  for (Cardinal v = i; v; v /= 26) s += static_cast<char16_t>(u'a' + v % 26);
  return s;
}

class TXiLigne : public objectdb::TXiConvention<TypeLigne> {
 public:
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeLigne::Nom, ANom); }
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeLigne::NumeroGroupe, ANumero);
  }
  Cardinal TrouverNumeroDeNom(const String& ANom, bool AAuxAccentsPre) {
    return model::shared::NumeroArticleDeNoms(*FIndexParNom, TypeLigne{}, 0, AAuxAccentsPre,
                                              {model::shared::NomCherche(&TypeLigne::Nom, ANom)});
  }
  TIndex IndexParNom() const { return FIndexParNom; }
  TIndex IndexParGroupe() const { return FIndexParGroupe; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});
  TIndex FIndexParGroupe = CreerIndexSuivant(NonUnique, {u"NumeroGroupe"});
};

TXiLigne& Table() {
  static TXiLigne* t = [] {
    auto* x = new TXiLigne;
    for (Cardinal i = 0; i < kLignes; ++i) {
      TypeLigne l;
      l.Ident = x->GetIdentValide();
      l.Nom = Nom(i);
      l.NumeroGroupe = i % 1000;
      x->CreerArticle(l);
    }
    // Pending rows are sorted in at the first read: not in the timings.
    x->NumerosArticlesDeGroupeNumero(0);
    x->NumeroArticleDeNom(Nom(0));
    return x;
  }();
  return *t;
}

std::vector<String> Noms(size_t n) {
  std::mt19937 g(7);
  std::vector<String> r;
  for (size_t i = 0; i < n; ++i) r.push_back(Nom(g() % kLignes));
  return r;
}

void KitNumeroArticleDe(benchmark::State& s) {
  TXiLigne& t = Table();
  const auto noms = Noms(1024);
  size_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(t.NumeroArticleDeNom(noms[i++ & 1023]));
}
void MainNumeroArticleDe(benchmark::State& s) {
  TXiLigne& t = Table();
  const auto noms = Noms(1024);
  size_t i = 0;
  for (auto _ : s) {
    TypeLigne cle{};
    cle.Nom = noms[i++ & 1023];
    benchmark::DoNotOptimize(t.IndexParNom()->TrouverNumero(cle, 1));
  }
}
void KitNumerosArticlesDe(benchmark::State& s) {
  TXiLigne& t = Table();
  Cardinal g = 0;
  for (auto _ : s) benchmark::DoNotOptimize(t.NumerosArticlesDeGroupeNumero(g++ % 1000));
}
void MainNumerosArticlesDe(benchmark::State& s) {
  TXiLigne& t = Table();
  Cardinal g = 0;
  for (auto _ : s) {
    TypeLigne cle{};
    cle.NumeroGroupe = g++ % 1000;
    benchmark::DoNotOptimize(t.IndexParGroupe()->TrouverNumeros(cle, 1));
  }
}
void NomExact(benchmark::State& s) {
  TXiLigne& t = Table();
  const auto noms = Noms(1024);
  size_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(t.TrouverNumeroDeNom(noms[i++ & 1023], false));
}
void NomSansAccents(benchmark::State& s) {
  TXiLigne& t = Table();
  const auto noms = Noms(1024);
  size_t i = 0;
  for (auto _ : s) benchmark::DoNotOptimize(t.TrouverNumeroDeNom(noms[i++ & 1023], true));
}

void ChaineCourteAffecterComparer(benchmark::State& s) {
  const auto noms = Noms(1024);
  TypeChaineCourte30 a, b;
  size_t i = 0;
  const auto comparer = core::TComparerChaineCourte::GetComparateur<30>();
  for (auto _ : s) {
    a = noms[i & 1023];
    b = noms[(i + 1) & 1023];
    ++i;
    benchmark::DoNotOptimize(comparer(&a, &b));
  }
}
void U16StringAffecterComparer(benchmark::State& s) {
  const auto noms = Noms(1024);
  String a, b;
  size_t i = 0;
  for (auto _ : s) {
    a = noms[i & 1023];
    b = noms[(i + 1) & 1023];
    ++i;
    benchmark::DoNotOptimize(platform::ComparerSansCasse(a, b));
  }
}

BENCHMARK(KitNumeroArticleDe);
BENCHMARK(MainNumeroArticleDe);
BENCHMARK(KitNumerosArticlesDe);
BENCHMARK(MainNumerosArticlesDe);
BENCHMARK(NomExact);
BENCHMARK(NomSansAccents);
BENCHMARK(ChaineCourteAffecterComparer);
BENCHMARK(U16StringAffecterComparer);

}  // namespace

BENCHMARK_MAIN();
