// The save for comparison of a base: the command's write of the demo school
// (the folder tested, the whole base written with the identifier state
// null, the file written mode 0600) beside the floor it stands on, the same
// base written into a memory stream and that stream written once to a file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/FormateurBinaire.h"
#include "formats/product/NetBaseVlq.h"
#include "platform/FichiersParametres.h"
#include "serverlink/OrdresVerificationBases.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace {

namespace fs = std::filesystem;

demobase::TBaseDemo& Ecole() {
  static const std::unique_ptr<demobase::TBaseDemo> base = [] {
    demobase::TOptionsDemo o;
    o.Graine = 1;
    o.NombreEleves = 600;
    o.Date = demobase::DateDepuisTexte("2026-11-20");
    o.SecretsDeTest = true;
    auto b = demobase::GenererBaseDemo(o);
    b->Net().SetNomBase(u"/tmp/College.vlq");
    return b;
  }();
  return *base;
}

fs::path Dossier() {
  static const fs::path d = [] {
    fs::path p = fs::temp_directory_path() / ("bench_verification_" + std::to_string(::getpid()));
    fs::create_directories(p);
    return p;
  }();
  return d;
}

void BM_Verification_Commande(benchmark::State& AEtat) {
  auto& net = Ecole().Net();
  for (auto _ : AEtat) {
    auto r = serverlink::EnregistrerBaseDansFichier(net, Dossier(), u"jour", u"poste_7", u"MEMOIRE");
    if (r) {
      AEtat.SkipWithError("the save failed");
      break;
    }
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) *
                          static_cast<int64_t>(fs::file_size(Dossier() / "jour" / "College_poste_7_MEMOIRE.SAV")));
}
BENCHMARK(BM_Verification_Commande)->Unit(benchmark::kMillisecond);

void BM_Verification_EcrireBaseEtFichier(benchmark::State& AEtat) {
  auto& net = Ecole().Net();
  const fs::path fichier = Dossier() / "plancher.SAV";
  int64_t taille = 0;
  for (auto _ : AEtat) {
    std::unique_ptr<core::TBinaryFormatterWithSize, core::TLibereur> f(
        core::Creer<core::TBinaryFormatterWithSize>(core::TEncodage::Utf8, true, nullptr, false));
    core::IgnorerResultat(net.EcrireBase(f.get()), u"the floor's warnings are not measured");
    const auto& d = static_cast<core::TMemoryStream*>(f->Stream())->Donnees();
    std::string erreur;
    if (!platform::EcrireFichierAtomique(fichier, std::string_view(reinterpret_cast<const char*>(d.data()), d.size()),
                                         true, erreur)) {
      AEtat.SkipWithError(erreur.c_str());
      break;
    }
    taille = static_cast<int64_t>(d.size());
  }
  AEtat.SetBytesProcessed(static_cast<int64_t>(AEtat.iterations()) * taille);
}
BENCHMARK(BM_Verification_EcrireBaseEtFichier)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::error_code ec;
  fs::remove_all(Dossier(), ec);
  return 0;
}
