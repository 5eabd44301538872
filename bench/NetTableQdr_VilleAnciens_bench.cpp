// 100 000 towns of a timetabling base at 14.0.0.0 read through their old
// 48-byte layout (raw records of ANSI texts, each department code looked up
// in the departments already present), beside the same towns read through
// the current layout (markers, field by field, department idents).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "formats/shared/EssaiAnciens_test.h"
#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_Ville.h"
#include "platform/Texte.h"

namespace {

using namespace formats::shared;
namespace ms = model::shared;
using core::Cardinal;
using core::TypeVersion;
using P = TypeProduitQuorvel;

constexpr Cardinal kVilles = 100000;
constexpr Cardinal kDepartements = 101;

void Preparer(essai::TBaseXiPersonnes& b) {
  for (Cardinal i = 1; i <= kDepartements; ++i) {
    ms::TypeDepartement d;
    d.Ident = i;
    d.Code = platform::U16(std::to_string(i));
    ms::NormaliserCodeDepartement(d.Code);
    d.Libelle = u"Département " + platform::U16(std::to_string(i));
    b.Creer(b.Departements, d);
  }
}

String Libelle(Cardinal i) { return u"Saint-Étienne-" + platform::U16(std::to_string(i)); }
Cardinal Departement(Cardinal i) { return 1 + i % kDepartements; }
String Insee(Cardinal i) { return platform::U16(std::to_string(10000 + i % 90000)); }

// The old section: department codes as the timetabling product kept them,
// without the leading zeros.
const std::vector<uint8_t>& SectionAncienne() {
  static const std::vector<uint8_t> octets = [] {
    essai::TPersonnesEssai e(P::Tzq_ZKT, TypeVersion(14));
    essai::TSectionAncienne s(e.Table(u"VILLE")->GetInfosArticle());
    for (Cardinal i = 1; i <= kVilles; ++i)
      s.Ajouter(essai::TEnregistrementAncien(48)
                    .Cardinal32(0, i)
                    .Ansi(4, 31, Libelle(i))
                    .Ansi(35, 4, platform::U16(std::to_string(Departement(i))))
                    .Ansi(39, 9, Insee(i)));
    return s.Octets(kVilles);
  }();
  return octets;
}

const std::vector<uint8_t>& SectionCourante() {
  static const std::vector<uint8_t> octets = [] {
    essai::TPersonnesEssai e;
    Preparer(e.Base);
    for (Cardinal i = 1; i <= kVilles; ++i) {
      ms::TypeVille v;
      v.Ident = i;
      v.Libelle = Libelle(i);
      v.NumeroDepartement = e.Base.Departements->IdentEnNumero(Departement(i));
      v.CodeCommuneInsee = Insee(i);
      e.Base.Creer(e.Base.Villes, v);
    }
    return e.Ecrire(u"VILLE");
  }();
  return octets;
}

// Each iteration reads into a fresh base of AProduit at AVersion holding the
// departments, made and checked outside the timing.
void LireDansUneBaseNeuve(benchmark::State& state, P AProduit, const TypeVersion& AVersion,
                          const std::vector<uint8_t>& AOctets) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TPersonnesEssai>(AProduit, AVersion);
    Preparer(e->Base);
    state.ResumeTiming();
    const String erreur = e->Lire(u"VILLE", AOctets);
    state.PauseTiming();
    const auto* v = e->Base.Villes->Lire(e->Base.Villes->IdentEnNumero(kVilles));
    if (!erreur.empty() || e->Base.Villes->NombreArticles() != kVilles || !v ||
        v->NumeroDepartement != e->Base.Departements->IdentEnNumero(Departement(kVilles)) ||
        e->Base.Departements->NombreArticles() != kDepartements)
      state.SkipWithError("not the towns written");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kVilles);
}

void BM_LireVillesZKTAvant1500(benchmark::State& state) {
  LireDansUneBaseNeuve(state, P::Tzq_ZKT, TypeVersion(14), SectionAncienne());
}
BENCHMARK(BM_LireVillesZKTAvant1500)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LireVillesCourantes(benchmark::State& state) {
  LireDansUneBaseNeuve(state, P::Tzq_VELMARE, TypeVersion(12, 0, 0, 17), SectionCourante());
}
BENCHMARK(BM_LireVillesCourantes)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
