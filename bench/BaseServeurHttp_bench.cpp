// The web server's base loading a school from the database server's stream,
// after-load steps included (cache started, subscription, published files'
// synchronisation), beside a plain product base loading the same bytes.
// The school: rows in every product table and 200 000 class memberships of
// its first student in its first class.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "basefiles/NetControleBaseVlq.h"
#include "basefiles/VlqNetBaseServeurHttp.h"
#include "formats/product/EssaiBaseVlq_test.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"

namespace {

using core::Cardinal;
namespace fe = formats::product::essai;
namespace as = model::assessment;

constexpr Cardinal kAppartenances = 200000;

std::vector<uint8_t> Ecole() {
  auto xi = model::queries::TBaseXiVlq::Creer(0);
  auto net = core::Creer<basefiles::TNetBaseClientServeurVLQ>(&basefiles::CreerControleBaseAvecParametresVlq,
                                                              basefiles::ListeNetFormatterClassVlq());
  net->AttacherBaseXi(xi.get());
  core::LeverSiErreur(net->CreerBaseMemoire(true));
  fe::RemplirEcole(*xi);
  auto* t = xi->XiRelationClasseEleve();
  const Cardinal premier = t->CompteurIdent();
  for (Cardinal i = 1; i <= kAppartenances; ++i) {
    as::TypeRelationClasseEleve r;
    r.Ident = premier + i;
    r.NumeroClasse = 1;
    r.NumeroEleve = 1;
    // Periods that never overlap, so that no index folds two rows.
    r.DateDebut = 2.0 * i;
    r.DateFin = 2.0 * i + 1;
    t->CreerArticle(r);
  }
  t->SetCompteurIdent(premier + kAppartenances);
  if (t->NombreArticles() < kAppartenances) std::abort();
  auto f = fe::Formateur();
  core::LeverSiErreur(net->EcrireBase(f.get()));
  net->SetBaseXi(nullptr);
  return fe::Octets(*f);
}

const std::vector<uint8_t>& Octets() {
  static const std::vector<uint8_t> o = Ecole();
  return o;
}

std::unique_ptr<core::TBinaryFormatter, core::TLibereur> Lecteur(core::TMemoryStream& AFlux) {
  return std::unique_ptr<core::TBinaryFormatter, core::TLibereur>(
      core::Creer<core::TBinaryFormatter>(core::TEncodage::Utf8, true, &AFlux, false));
}

// Each iteration loads into a fresh base made outside the timing.
template <class Faire, class Charger>
void Mesurer(benchmark::State& state, Faire AFaire, Charger ACharger) {
  const auto& octets = Octets();
  for (auto _ : state) {
    state.PauseTiming();
    auto base = AFaire();
    core::TMemoryStream flux(octets);
    auto f = Lecteur(flux);
    state.ResumeTiming();
    ACharger(*base, f.get());
    state.PauseTiming();
    const Cardinal lues = base->Xi->XiRelationClasseEleve()->NombreArticles();
    base.reset();
    if (lues < kAppartenances) {
      state.SkipWithError(("rows lost: " + std::to_string(lues) + " read").c_str());
      break;
    }
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * octets.size()));
}

struct TBaseServeur {
  std::unique_ptr<model::queries::TBaseXiVlq> Xi = model::queries::TBaseXiVlq::Creer(0);
  std::unique_ptr<basefiles::TVlqNetBaseServeurHttp, core::TLibereur> Net =
      core::Creer<basefiles::TVlqNetBaseServeurHttp>(0, &basefiles::CreerControleBaseAvecParametresVlq,
                                                     basefiles::ListeNetFormatterClassVlq(), nullptr, nullptr,
                                                     Xi.get());
  ~TBaseServeur() { Net->SetBaseXi(nullptr); }
};

void BM_ChargerBaseServeurHttp(benchmark::State& state) {
  Mesurer(
      state, [] { return std::make_unique<TBaseServeur>(); },
      [](TBaseServeur& b, core::IFormatter* f) { core::LeverSiErreur(b.Net->LireBaseDepuisStream(f)); });
}
BENCHMARK(BM_ChargerBaseServeurHttp)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ChargerBaseVlq(benchmark::State& state) {
  Mesurer(
      state, [] { return std::make_unique<fe::TBaseVlqEssai>(); },
      [](fe::TBaseVlqEssai& b, core::IFormatter* f) { core::LeverSiErreur(b.Net->LireBaseDepuisStream(f)); });
}
BENCHMARK(BM_ChargerBaseVlq)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
