// Opening the demo school's single file through the product's list of
// base-file kinds (the reader chosen among seven, the data-item names
// checked for translation), against the same file opened through a list
// holding only the bare database formatter: the list should cost nothing
// measurable beside the read itself (target: within 1.05x).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "basefiles/ListeNetFormatterClassVelmare.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

// Removed when the program ends.
struct TFichierTemporaire {
  std::string Nom;
  ~TFichierTemporaire() {
    std::error_code ec;
    std::filesystem::remove(Nom, ec);
    std::filesystem::remove(demobase::CheminIdentifiants(Nom), ec);
  }
};

const std::string& FichierDemo() {
  static const TFichierTemporaire fichier{[] {
    demobase::TOptionsDemo o;
    o.Graine = 2027;
    o.NombreEleves = 600;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.Sortie = (std::filesystem::temp_directory_path() / ("bench_formatters_" + std::to_string(::getpid()) + ".vlq"))
                   .string();
    o.SecretsDeTest = true;
    basefiles::InstallerListeNetFormatterClassVlq(nullptr);
    auto base = demobase::GenererBaseDemo(o);
    demobase::EnregistrerBaseDemo(*base, o);
    return o.Sortie;
  }()};
  return fichier.Nom;
}

void Ouvrir(benchmark::State& state, basefiles::TFabriqueListeNetFormatterClass AListe) {
  const std::string& fichier = FichierDemo();
  basefiles::InstallerListeNetFormatterClassVlq(AListe);
  for (auto _ : state) {
    auto base = demobase::ChargerBaseDemo(fichier);
    benchmark::DoNotOptimize(base.get());
  }
  basefiles::InstallerListeNetFormatterClassVlq(nullptr);
  state.counters["octets"] = static_cast<double>(std::filesystem::file_size(fichier));
}

void BM_OuvrirListeVelmare(benchmark::State& state) { Ouvrir(state, &basefiles::ListeNetFormatterClassVelmare); }
BENCHMARK(BM_OuvrirListeVelmare)->Unit(benchmark::kMillisecond);

// The list the program has before one is installed: the bare database
// formatter of the single file.
void BM_OuvrirFormatterNu(benchmark::State& state) { Ouvrir(state, nullptr); }
BENCHMARK(BM_OuvrirFormatterNu)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
