// A product base of one million rows (class memberships of 2 000 students
// in 40 classes, each row referring to both) read from and written to a
// memory stream through the product layout (markers, field by field, both
// references converted between ident and article number), beside a
// hand-written little-endian copy of the same numbers from and into the
// same bytes, and beside a plain copy of those bytes. The whole base's
// load is timed too; bytes per second give the MB/s.
#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/CopieManuelle.h"
#include "bench/ClassesElevesVlq.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "webserver/JournauxHttp.h"

namespace {

using namespace formats::product;
namespace as = model::assessment;
using core::Cardinal;

constexpr Cardinal kRangees = 1000000;
constexpr Cardinal kClasses = bench_vlq::kClassesMembres;
constexpr Cardinal kEleves = bench_vlq::kElevesMembres;
constexpr Cardinal kMarqueur = 0x69547241;


as::TypeRelationClasseEleve Ligne(Cardinal i) {
  as::TypeRelationClasseEleve r;
  r.Ident = i;
  r.NumeroClasse = 1 + i % kClasses;
  r.NumeroEleve = 1 + i % kEleves;
  r.DateDebut = 40000;
  r.DateFin = 40000.0 + i;
  return r;
}

struct TSource {
  essai::TBaseVlqEssai E;
  std::vector<uint8_t> Base;     // the whole base, as EcrireBase writes it
  std::vector<uint8_t> Section;  // the memberships' section alone
  TSource() {
    core::LeverSiErreur(E.Net->CreerBaseMemoire(true));
    bench_vlq::PreparerClassesEleves(*E.Xi);
    auto* t = E.Xi->XiRelationClasseEleve();
    for (Cardinal i = 1; i <= kRangees; ++i) t->CreerArticle(Ligne(i));
    t->SetCompteurIdent(kRangees);
    auto f = essai::Formateur();
    core::LeverSiErreur(E.Net->EcrireBase(f.get()));
    Base = essai::Octets(*f);
    Section = EcrireSection();
  }
  objectdb::TNetXi* NetRelations(essai::TBaseVlqEssai& AE) const {
    return AE.Net->GetNetDonneeDuNom(u"RELATIONCLASSEELEVE")->CommeNetXi();
  }
  std::vector<uint8_t> EcrireSection() {
    auto f = essai::Formateur();
    NetRelations(E)->SerialiserTout(f.get(), core::TFSComplet::Format());
    return essai::Octets(*f);
  }
};

TSource& Source() {
  static TSource s;
  return s;
}

std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Lecteur(core::TMemoryStream& AFlux) {
  return std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &AFlux, false));
}

// Each iteration reads into a fresh product base, prepared outside the timing.
template <class Mesurer>
void SurBaseNeuve(benchmark::State& state, bool APreparer, size_t AOctets, Mesurer AMesurer) {
  for (auto _ : state) {
    state.PauseTiming();
    auto e = std::make_unique<essai::TBaseVlqEssai>();
    if (APreparer) {
      core::LeverSiErreur(e->Net->CreerBaseMemoire(true));
      bench_vlq::PreparerClassesEleves(*e->Xi);
    }
    state.ResumeTiming();
    AMesurer(*e);
    state.PauseTiming();
    if (e->Xi->XiRelationClasseEleve()->NombreArticles() != kRangees) state.SkipWithError("lost");
    e.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRangees);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AOctets));
}

void BM_ChargerBaseVlqDepuisStream(benchmark::State& state) {
  const auto& octets = Source().Base;
  SurBaseNeuve(state, false, octets.size(), [&](essai::TBaseVlqEssai& e) {
    core::TMemoryStream flux(octets);
    auto f = Lecteur(flux);
    core::LeverSiErreur(e.Net->LireBaseDepuisStream(f.get()));
  });
}
BENCHMARK(BM_ChargerBaseVlqDepuisStream)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LireRelationsFormatCourant(benchmark::State& state) {
  const auto& octets = Source().Section;
  SurBaseNeuve(state, true, octets.size(), [&](essai::TBaseVlqEssai& e) {
    core::TMemoryStream flux(octets);
    auto f = Lecteur(flux);
    Source().NetRelations(e)->DeserialiserTout(f.get(), core::TFSComplet::Format());
  });
}
BENCHMARK(BM_LireRelationsFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LireRelationsCopieManuelle(benchmark::State& state) {
  const auto& octets = Source().Section;
  SurBaseNeuve(state, true, octets.size(), [&](essai::TBaseVlqEssai& e) {
    auto* t = e.Xi->XiRelationClasseEleve();
    essai_bench::TLecteur l{octets.data(), octets.data() + octets.size()};
    t->SetCompteurIdent(l.Cardinal32());
    const Cardinal n = l.Cardinal32();
    for (Cardinal k = 0; k < n; ++k) {
      l.Cardinal32();  // marker
      as::TypeRelationClasseEleve r;
      r.Ident = l.Cardinal32();
      r.NumeroClasse = e.Xi->XiClasse()->IdentEnNumero(l.Cardinal32());
      r.NumeroEleve = e.Xi->XiEleve()->IdentEnNumero(l.Cardinal32());
      std::memcpy(&r.DateDebut, l.p, 8);
      std::memcpy(&r.DateFin, l.p + 8, 8);
      l.p += 16;
      t->CreerArticle_Untyped(&r);
    }
  });
}
BENCHMARK(BM_LireRelationsCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(3);

// The plainest yardstick: the same bytes copied as they are into a fresh
// buffer, nothing decoded, converted or created.
void CopieSimple(benchmark::State& state, const std::vector<uint8_t>& AOctets) {
  for (auto _ : state) {
    std::vector<uint8_t> copie(AOctets.begin(), AOctets.end());
    benchmark::DoNotOptimize(copie.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRangees);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * AOctets.size()));
}
void BM_CopieSimpleBase(benchmark::State& state) { CopieSimple(state, Source().Base); }
BENCHMARK(BM_CopieSimpleBase)->Unit(benchmark::kMillisecond);
void BM_CopieSimpleSection(benchmark::State& state) { CopieSimple(state, Source().Section); }
BENCHMARK(BM_CopieSimpleSection)->Unit(benchmark::kMillisecond);

void BM_EcrireRelationsFormatCourant(benchmark::State& state) {
  auto& s = Source();
  for (auto _ : state) benchmark::DoNotOptimize(s.EcrireSection().size());
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRangees);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.Section.size()));
}
BENCHMARK(BM_EcrireRelationsFormatCourant)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EcrireRelationsCopieManuelle(benchmark::State& state) {
  auto& s = Source();
  auto& b = *s.E.Xi;
  auto* t = b.XiRelationClasseEleve();
  for (auto _ : state) {
    essai_bench::TEcrivain w;
    w.V.reserve(s.Section.size());
    w.Cardinal32(t->CompteurIdent());
    w.Cardinal32(t->NombreArticles());
    for (Cardinal n = 1; n <= t->NombreArticles(); ++n) {
      const as::TypeRelationClasseEleve& r = *t->Lire(n);
      w.Cardinal32(kMarqueur);
      w.Cardinal32(r.Ident);
      w.Cardinal32(b.XiClasse()->NumeroEnIdent(r.NumeroClasse));
      w.Cardinal32(b.XiEleve()->NumeroEnIdent(r.NumeroEleve));
      const size_t p = w.V.size();
      w.V.resize(p + 16);
      std::memcpy(w.V.data() + p, &r.DateDebut, 8);
      std::memcpy(w.V.data() + p + 8, &r.DateFin, 8);
    }
    if (w.V != s.Section) state.SkipWithError("not the same bytes");
    benchmark::DoNotOptimize(w.V.size());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRangees);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.Section.size()));
}
BENCHMARK(BM_EcrireRelationsCopieManuelle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
