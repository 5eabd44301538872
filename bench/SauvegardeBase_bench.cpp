// The file manager's backup of a 40 MB base (written to ".$$$", renamed over
// ".sauv"), beside copying the base file and syncing it by hand (the same
// bytes read, written to a temporary file, synced and renamed). The base is
// three tables of opaque blocks: what the backup costs beyond the bytes,
// without the per-field encoding of records.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "basefiles/GestionnaireFichier.h"
#include "bench/TableBloc.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Fichiers.h"
#include "platform/Texte.h"

namespace {

namespace fs = std::filesystem;
using namespace objectdb;
using core::Integer;
using core::String;

constexpr int64_t kTaille = 40 * 1000 * 1000;

using bench::Blocs;
using bench::TTableBloc;

class TBaseBlocs : public jouet::TBaseJouet {
 protected:
  // The backup writes through a copy of this base: it must be of this class.
  std::unique_ptr<TNetBase> NouvelleInstance() override { return std::make_unique<TBaseBlocs>(); }
  void DeclarerNetDonnees() override {
    for (const char16_t* nom : {u"Eleves", u"Classes", u"Notes"})
      AjouterNetDonneeMF(std::unique_ptr<TCustomNetDonnee, core::TLibereur>(core::Creer<TTableBloc>(this, nom)));
  }
};

struct TDossier {
  fs::path Chemin = fs::temp_directory_path() / ("banc_sauvegardebase_" + std::to_string(::getpid()));
  TDossier() { fs::create_directories(Chemin); }
  ~TDossier() {
    std::error_code e;
    fs::remove_all(Chemin, e);
  }
};
const fs::path& Dossier() {
  static const TDossier d;
  return d.Chemin;
}

fs::path NomBase() { return Dossier() / "ecole.vlq"; }

// The base written once, then loaded with its file open as a served base is.
TBaseBlocs& Base() {
  static TBaseBlocs* base = [] {
    for (auto [nom, part] : {std::pair{u"Eleves", 5}, std::pair{u"Classes", 3}, std::pair{u"Notes", 2}}) {
      auto& b = Blocs()[nom];
      b.resize(static_cast<size_t>(kTaille * part / 10));
      for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 2654435761u >> 24);
    }
    {
      TBaseBlocs ecrite;
      core::LeverSiErreur(ecrite.CreerBaseMemoire(false));
      core::LeverSiErreur(ecrite.CreerFichiersBase(platform::DepuisChemin(NomBase())));
    }
    auto* b = new TBaseBlocs;
    core::LeverSiErreur(b->LireBaseDepuisFichiers(platform::DepuisChemin(NomBase())));
    return b;
  }();
  return *base;
}

void BM_SauvegardeGestionnaire(benchmark::State& state) {
  TBaseBlocs& base = Base();
  for (auto _ : state) {
    basefiles::TGestionnaireFichier g(String(), {}, &base);
    if (!g.EnregistrerFichierSauvegarde(true, false)) state.SkipWithError("backup failed");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(NomBase())));
  state.counters["octets"] = static_cast<double>(fs::file_size(Dossier() / "ecole.sauv"));
}
BENCHMARK(BM_SauvegardeGestionnaire)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same bytes by hand: read the base file, write a temporary file, sync
// it, rename it over the copy.
void BM_CopieEtSynchronisation(benchmark::State& state) {
  Base();
  const fs::path source = NomBase(), temporaire = Dossier() / "copie.$$$", copie = Dossier() / "copie.sauv";
  std::vector<char> tampon(1 << 20);
  for (auto _ : state) {
    const int e = ::open(source.c_str(), O_RDONLY);
    const int s = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ssize_t n = 0;
    while ((n = ::read(e, tampon.data(), tampon.size())) > 0)
      if (::write(s, tampon.data(), static_cast<size_t>(n)) != n) state.SkipWithError("write failed");
    ::fsync(s);
    ::close(s);
    ::close(e);
    fs::rename(temporaire, copie);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fs::file_size(source)));
}
BENCHMARK(BM_CopieEtSynchronisation)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
