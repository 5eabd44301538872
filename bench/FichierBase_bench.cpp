// Saving and loading a base of 1 million records over 3 tables, beside
// writing (with one fsync) and reading the same number of bytes with plain
// buffered file I/O, and the least a save of the same records can do.
// Records: ident, two integers, a date and a short label, coded through
// their record plan as the tables' records are.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <filesystem>

#include "core/DescriptionTypesMacros.h"
#include "core/PlanArticle.h"
#include "bench/TableBloc.h"
#include "objectdb/BaseJouet_test.h"
#include "platform/Texte.h"

namespace {

using namespace objectdb;
using core::Integer;
using core::String;

struct TArticle {
  core::Cardinal Ident;
  Integer Classe, Rang;
  double Date;
  String Libelle;
};
QUORVEL_DECRIRE_RECORD(TArticle, Ident, Classe, Rang, Date, Libelle)

const core::TPlanArticle& Plan() {
  static const auto serialiseur = core::CreerSerialisateurParametre(&core::DescriptionDe<TArticle>());
  static const auto plan = core::TPlanArticle::Creer(*serialiseur->SerialisateurNatif());
  return *plan;
}

std::map<String, std::vector<TArticle>>& Memoire() {
  static std::map<String, std::vector<TArticle>> m;
  return m;
}

class TTableBanc : public jouet::TTableJouet {
 public:
  using TTableJouet::TTableJouet;
  std::vector<TArticle>& Articles() { return Memoire()[NomDonnee()]; }
  void LireContenu(core::IFormatter* F, TRef<core::IErreur>&) override {
    Integer n = 0;
    F->ReadInteger(n);
    if (n < 0 || n > F->GetStream()->Restant() / 24) throw core::EReadError();
    auto& a = Articles();
    a.resize(static_cast<size_t>(n));
    // Taken once, as a table keeps its record plan.
    const core::TPlanArticle& plan = Plan();
    for (auto& r : a)
      if (!plan.LireDepuis(*F, &r)) throw core::EReadError();
  }
  void EcrireContenu(core::IFormatter* F, TRef<core::IErreur>&) override {
    auto& a = Articles();
    F->WriteInteger(static_cast<Integer>(a.size()));
    const core::TPlanArticle& plan = Plan();
    for (auto& r : a)
      if (!plan.EcrireSur(*F, &r)) throw core::EWriteError();
  }
};

// The same bytes as one opaque block per table: what the file layer costs
// without the per-field encoding of the records.
using bench::Blocs;
using bench::TTableBloc;

template <class T>
class TBaseBancDe : public jouet::TBaseJouet {
 protected:
  void DeclarerNetDonnees() override {
    for (const char16_t* nom : {u"Eleves", u"Classes", u"Notes"})
      AjouterNetDonneeMF(std::unique_ptr<TCustomNetDonnee, core::TLibereur>(core::Creer<T>(this, nom)));
  }
};
using TBaseBanc = TBaseBancDe<TTableBanc>;
using TBaseBlocs = TBaseBancDe<TTableBloc>;

// The working folder, removed at exit.
struct TDossier {
  std::filesystem::path Chemin =
      std::filesystem::temp_directory_path() / ("banc_fichierbase_" + std::to_string(::getpid()));
  TDossier() { std::filesystem::create_directories(Chemin); }
  ~TDossier() {
    std::error_code e;
    std::filesystem::remove_all(Chemin, e);
  }
};
const std::filesystem::path& Dossier() {
  static const TDossier d;
  return d.Chemin;
}

String NomBase() { return platform::U16((Dossier() / "ecole.vlq").string()); }

void Remplir() {
  const std::pair<const char16_t*, int> tailles[] = {{u"Eleves", 500000}, {u"Classes", 300000}, {u"Notes", 200000}};
  for (auto [nom, n] : tailles) {
    auto& a = Memoire()[nom];
    a.clear();
    for (int i = 0; i < n; ++i)
      a.push_back({static_cast<core::Cardinal>(i + 1), i % 40, i, 46000.0 + i % 365, u"Libellé " + platform::U16(std::to_string(i))});
  }
}

// The size of the saved base, saving it first when needed.
int64_t TailleBase() {
  static const int64_t taille = [] {
    Remplir();
    TBaseBanc base;
    core::LeverSiErreur(base.CreerBaseMemoire(false));
    Remplir();
    core::LeverSiErreur(base.CreerFichiersBase(NomBase()));
    return static_cast<int64_t>(std::filesystem::file_size(Dossier() / "ecole.vlq"));
  }();
  return taille;
}

void BM_SauverBase(benchmark::State& state) {
  TailleBase();
  TBaseBanc base;
  core::LeverSiErreur(base.LireBaseDepuisFichiers(NomBase()));
  for (auto _ : state) core::LeverSiErreur(base.EcrireBase(nullptr));
  state.SetBytesProcessed(state.iterations() * TailleBase());
  state.counters["octets"] = static_cast<double>(TailleBase());
}
BENCHMARK(BM_SauverBase)->Unit(benchmark::kMillisecond);

void BM_ChargerBase(benchmark::State& state) {
  TailleBase();
  for (auto _ : state) {
    TBaseBanc base;
    core::LeverSiErreur(base.LireBaseDepuisFichiers(NomBase()));
    benchmark::DoNotOptimize(Memoire()[u"Eleves"].size());
  }
  state.SetBytesProcessed(state.iterations() * TailleBase());
}
BENCHMARK(BM_ChargerBase)->Unit(benchmark::kMillisecond);

// The records' bytes taken from the saved base, as blocks.
String NomBaseBlocs() { return platform::U16((Dossier() / "blocs.vlq").string()); }
void PreparerBlocs() {
  static const bool fait = [] {
    TailleBase();
    const int64_t taille = TailleBase();
    Blocs()[u"Eleves"].assign(static_cast<size_t>(taille / 2), 7);
    Blocs()[u"Classes"].assign(static_cast<size_t>(taille * 3 / 10), 7);
    Blocs()[u"Notes"].assign(static_cast<size_t>(taille / 5), 7);
    TBaseBlocs base;
    core::LeverSiErreur(base.CreerBaseMemoire(false));
    core::LeverSiErreur(base.CreerFichiersBase(NomBaseBlocs()));
    return true;
  }();
  (void)fait;
}

void BM_SauverBaseBlocs(benchmark::State& state) {
  PreparerBlocs();
  TBaseBlocs base;
  core::LeverSiErreur(base.LireBaseDepuisFichiers(NomBaseBlocs()));
  for (auto _ : state) core::LeverSiErreur(base.EcrireBase(nullptr));
  state.SetBytesProcessed(state.iterations() * TailleBase());
}
BENCHMARK(BM_SauverBaseBlocs)->Unit(benchmark::kMillisecond);

void BM_ChargerBaseBlocs(benchmark::State& state) {
  PreparerBlocs();
  for (auto _ : state) {
    TBaseBlocs base;
    core::LeverSiErreur(base.LireBaseDepuisFichiers(NomBaseBlocs()));
  }
  state.SetBytesProcessed(state.iterations() * TailleBase());
}
BENCHMARK(BM_ChargerBaseBlocs)->Unit(benchmark::kMillisecond);

void BM_EcritureSimple(benchmark::State& state) {
  const int64_t taille = TailleBase();
  std::vector<char> bloc(1 << 16, 'x');
  const auto chemin = Dossier() / "simple.bin";
  for (auto _ : state) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    for (int64_t fait = 0; fait < taille; fait += static_cast<int64_t>(bloc.size()))
      std::fwrite(bloc.data(), 1, static_cast<size_t>(std::min<int64_t>(bloc.size(), taille - fait)), f);
    std::fflush(f);
    ::fsync(fileno(f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * taille);
}
BENCHMARK(BM_EcritureSimple)->Unit(benchmark::kMillisecond);

void BM_LectureSimple(benchmark::State& state) {
  const auto chemin = Dossier() / "ecole.vlq";  // the same bytes the load reads
  TailleBase();
  std::vector<char> bloc(1 << 16);
  int64_t lu = 0;
  for (auto _ : state) {
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    size_t n;
    while ((n = std::fread(bloc.data(), 1, bloc.size(), f)) > 0) lu += static_cast<int64_t>(n);
    std::fclose(f);
  }
  state.SetBytesProcessed(lu);
}
BENCHMARK(BM_LectureSimple)->Unit(benchmark::kMillisecond);

// The least a save of these records can do: each record's bytes coded by a
// plain loop (the fields copied whole, the label converted to UTF-8 behind
// its length), written in 64 KiB blocks, one fsync. The bytes are checked
// once against the record plan's, so the floor writes what the save writes.
size_t CoderMinimal(const TArticle& r, uint8_t* p) {
  std::memcpy(p, &r.Ident, 4);
  std::memcpy(p + 4, &r.Classe, 4);
  std::memcpy(p + 8, &r.Rang, 4);
  std::memcpy(p + 12, &r.Date, 8);
  const auto n = static_cast<Integer>(platform::Utf16VersUtf8Dans(r.Libelle, reinterpret_cast<char*>(p + 24)));
  std::memcpy(p + 20, &n, 4);
  return 24 + static_cast<size_t>(n);
}

void VerifierCodageMinimal() {
  static const bool fait = [] {
    std::vector<uint8_t> attendu;
    std::vector<uint8_t> obtenu(1024);
    for (const char16_t* nom : {u"Eleves", u"Classes", u"Notes"})
      for (const TArticle& r : Memoire()[nom]) {
        attendu.clear();
        Plan().Ecrire(&r, attendu);
        const size_t n = CoderMinimal(r, obtenu.data());
        if (n != attendu.size() || std::memcmp(obtenu.data(), attendu.data(), n) != 0)
          throw std::runtime_error("the plain loop codes a record otherwise than the record plan");
      }
    return true;
  }();
  (void)fait;
}

void BM_EcritureMinimale(benchmark::State& state) {
  TailleBase();
  Remplir();
  VerifierCodageMinimal();
  const auto chemin = Dossier() / "minimal.bin";
  std::vector<uint8_t> bloc(1 << 16);
  int64_t ecrit = 0;
  for (auto _ : state) {
    std::FILE* f = std::fopen(chemin.c_str(), "wb");
    size_t plein = 0;
    for (const char16_t* nom : {u"Eleves", u"Classes", u"Notes"})
      for (const TArticle& r : Memoire()[nom]) {
        if (bloc.size() - plein < 24 + platform::TailleMaxUtf8(r.Libelle.size())) {
          std::fwrite(bloc.data(), 1, plein, f);
          ecrit += static_cast<int64_t>(plein);
          plein = 0;
        }
        plein += CoderMinimal(r, bloc.data() + plein);
      }
    std::fwrite(bloc.data(), 1, plein, f);
    ecrit += static_cast<int64_t>(plein);
    std::fflush(f);
    ::fsync(fileno(f));
    std::fclose(f);
  }
  state.SetBytesProcessed(ecrit);
}
BENCHMARK(BM_EcritureMinimale)->Unit(benchmark::kMillisecond);

// The same read into a fresh buffer of the file's size, as a load keeps it.
void BM_LectureSimpleEnMemoire(benchmark::State& state) {
  const auto chemin = Dossier() / "ecole.vlq";
  const int64_t taille = TailleBase();
  for (auto _ : state) {
    std::vector<char> tout(static_cast<size_t>(taille));
    std::FILE* f = std::fopen(chemin.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(tout.data(), 1, tout.size(), f));
    std::fclose(f);
  }
  state.SetBytesProcessed(state.iterations() * taille);
}
BENCHMARK(BM_LectureSimpleEnMemoire)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
