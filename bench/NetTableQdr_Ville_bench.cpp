// 100 000 towns written and read through their current stored layout
// (markers, field by field, the department converted between ident and
// article number), beside a hand-written little-endian copy of the same
// strings and numbers from and into the same bytes.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/BaseNeuve.h"
#include "bench/CopieManuelle.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "platform/Texte.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;

constexpr Cardinal kVilles = 100000;
constexpr Cardinal kDepartements = 101;
constexpr Cardinal kMarqueur = 0x69547241;

// The departments every base of this benchmark holds.
void Preparer(essai::TBaseXiPersonnes& b) {
  for (Cardinal i = 1; i <= kDepartements; ++i) {
    ms::TypeDepartement d;
    d.Ident = i;
    d.Code = platform::U16(std::to_string(i));
    model::shared::NormaliserCodeDepartement(d.Code);
    d.Libelle = u"Département " + platform::U16(std::to_string(i));
    b.Creer(b.Departements, d);
  }
}

ms::TypeVille Ligne(Cardinal i) {
  ms::TypeVille v;
  v.Ident = i;
  v.Libelle = u"Saint-Étienne-" + platform::U16(std::to_string(i));
  v.NumeroDepartement = 1 + i % kDepartements;
  v.CodeCommuneInsee = platform::U16(std::to_string(10000 + i % 90000));
  return v;
}

struct TSource {
  essai::TPersonnesEssai E;
  TSource() {
    Preparer(E.Base);
    for (Cardinal i = 1; i <= kVilles; ++i) E.Base.Creer(E.Base.Villes, Ligne(i));
  }
};

TSource& Source() {
  static TSource s;
  return s;
}
const std::vector<uint8_t>& Section() {
  static const std::vector<uint8_t> octets = Source().E.Ecrire(u"VILLE");
  return octets;
}

// ---- hand-written copy of the same bytes ----

using essai_bench::TEcrivain;
using essai_bench::TLecteur;

void BM_LireVillesFormatCourant(benchmark::State& state) {
  const auto& octets = Section();
  String erreur;
  essai_bench::SurBaseNeuve(
      state, kVilles, Preparer, [&](essai::TPersonnesEssai& e) { erreur = e.Lire(u"VILLE", octets); },
      [&](essai::TPersonnesEssai& e) { return erreur.empty() && e.Base.Villes->NombreArticles() == kVilles; });
}
BENCHMARK(BM_LireVillesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireVillesCopieManuelle(benchmark::State& state) {
  const auto& octets = Section();
  essai_bench::SurBaseNeuve(
      state, kVilles, Preparer,
      [&](essai::TPersonnesEssai& e) {
        auto& b = e.Base;
        TLecteur l{octets.data(), octets.data() + octets.size()};
        b.Villes->SetCompteurIdent(l.Cardinal32());
        const Cardinal n = l.Cardinal32();
        for (Cardinal k = 0; k < n; ++k) {
          l.Cardinal32();  // marker
          ms::TypeVille v;
          v.Ident = l.Cardinal32();
          v.Libelle = l.Chaine();
          v.NumeroDepartement = b.Departements->IdentEnNumero(l.Cardinal32());
          v.CodeCommuneInsee = l.Chaine();
          b.Villes->CreerArticle_Untyped(&v);
        }
      },
      [](essai::TPersonnesEssai& e) { return e.Base.Villes->NombreArticles() == kVilles; });
}
BENCHMARK(BM_LireVillesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EcrireVillesFormatCourant(benchmark::State& state) {
  auto& s = Source();
  for (auto _ : state) benchmark::DoNotOptimize(s.E.Ecrire(u"VILLE").size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kVilles);
}
BENCHMARK(BM_EcrireVillesFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_EcrireVillesCopieManuelle(benchmark::State& state) {
  auto& b = Source().E.Base;
  for (auto _ : state) {
    TEcrivain w;
    w.Cardinal32(b.Villes->CompteurIdent());
    w.Cardinal32(b.Villes->NombreArticles());
    for (Cardinal n = 1; n <= static_cast<Cardinal>(b.Villes->NombreArticles()); ++n) {
      const ms::TypeVille& v = *b.Villes->Lire(n);
      w.Cardinal32(kMarqueur);
      w.Cardinal32(v.Ident);
      w.Chaine(v.Libelle);
      w.Cardinal32(v.NumeroDepartement ? b.Departements->NumeroEnIdent(v.NumeroDepartement) : 0);
      w.Chaine(v.CodeCommuneInsee);
    }
    if (w.V != Section()) state.SkipWithError("not the same bytes");
    benchmark::DoNotOptimize(w.V.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kVilles);
}
BENCHMARK(BM_EcrireVillesCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
