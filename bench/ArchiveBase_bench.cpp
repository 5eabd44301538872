// Base archives: a 40 MB base and 2 000 attached documents put into an
// archive by the complete-archive builder, and extracted back with every
// check, beside libzip adding and extracting the same files directly.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <random>

#include "app/ConfigurationFichierExterne.h"
#include "basefiles/EssaiArchives_test.h"
#include "basefiles/ArchivesBase.h"
#include "core/DictionnaireExtensions.h"
#include "platform/Fichiers.h"

namespace {

namespace fs = std::filesystem;


// Bytes that compress about as a base does: 64-byte records of a fixed
// layout whose first 16 bytes vary.
std::string Contenu(size_t ATaille, std::mt19937_64& AAlea) {
  std::string r(ATaille, '\0');
  static const char kModele[] = "Nom Prenom Classe 3A Adresse rue des ecoles 75000 Ville";
  for (size_t i = 0; i < ATaille; i += 64) {
    char ligne[64];
    const uint64_t a = AAlea(), b = AAlea() % 100000;
    std::memcpy(ligne, &a, 8);
    std::memcpy(ligne + 8, &b, 8);
    std::memcpy(ligne + 16, kModele, 48);
    std::memcpy(&r[i], ligne, std::min<size_t>(64, ATaille - i));
  }
  return r;
}

struct TArbre {
  fs::path Racine = fs::temp_directory_path() / ("quorvel_bench_archive_" + std::to_string(::getpid()));
  fs::path Base = Racine / "base" / "College.vlq";
  fs::path Documents = Racine / "racines" / "DOCUMENTJOINT" / "DocJoint" / "0";
  std::vector<fs::path> Fichiers;

  TArbre() {
    fs::remove_all(Racine);
    fs::create_directories(Base.parent_path());
    std::mt19937_64 alea(141);
    std::ofstream(Base, std::ios::binary) << Contenu(40u << 20, alea);
    Fichiers.push_back(Base);
    for (int i = 0; i < 2000; ++i) {
      const fs::path f = Documents / std::to_string(i % 40) / ("document" + std::to_string(i) + ".pdf");
      fs::create_directories(f.parent_path());
      std::ofstream(f, std::ios::binary) << Contenu(2000 + alea() % 20000, alea);
      Fichiers.push_back(f);
    }
    core::TSingletonDictionnaireExtensions::AjouterExtension(
        app::IRepertoiresFichiersExternes::IID,
        static_cast<app::IRepertoiresFichiersExternes*>(core::CreerRef<basefiles::essai::TRepertoiresArchivesEssai>(Racine / "racines").Get()));
  }
  ~TArbre() {
    core::TSingletonDictionnaireExtensions::SupprimerExtension(app::IRepertoiresFichiersExternes::IID);
    std::error_code e;
    fs::remove_all(Racine, e);
  }
};

TArbre& Arbre() {
  static TArbre a;
  return a;
}

basefiles::TChoixRecuperation Choix() {
  basefiles::TChoixRecuperation c;
  c.AvecDocumentsJoints = true;
  return c;
}

void Construire(const fs::path& AZip) {
  basefiles::TConstructeurArchiveBaseComplete c(nullptr, nullptr, Choix(), platform::DepuisChemin(Arbre().Base));
  c.LancerConstruction(platform::DepuisChemin(AZip));
}

void ConstruireLibzip(const fs::path& AZip) {
  const TArbre& a = Arbre();
  int erreur = 0;
  zip_t* z = zip_open(AZip.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
  for (const fs::path& f : a.Fichiers) {
    const std::string nom = f == a.Base ? f.filename().string() : fs::relative(f, a.Racine / "racines" / "DOCUMENTJOINT").string();
    zip_source_t* s = zip_source_file(z, f.c_str(), 0, -1);
    zip_file_add(z, nom.c_str(), s, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  }
  zip_close(z);
}

// Extracts every entry of the complete archive: the base beside a base
// file, the documents under their root.
class TExtracteurBanc : public basefiles::TExtracteurArchive {
 public:
  explicit TExtracteurBanc(const fs::path& ADestination) : TExtracteurArchive(basefiles::TLimitesExtraction{}) {
    auto base = std::make_unique<basefiles::TEmplacementAArchiver_Base>();
    base->SetDestinationExtraction(platform::DepuisChemin(ADestination / "base"));
    FListeEmplacements.push_back(std::move(base));
    auto docs = basefiles::CreerEmplacementDossier(u"DocJoints", 0);
    docs->SetDestinationExtraction(platform::DepuisChemin(ADestination / "docs"));
    FListeEmplacements.push_back(std::move(docs));
  }

 protected:
  void VerifierDescriptif(const platform::NoeudXml&) override {}
};

void ExtraireLibzip(const fs::path& AZip, const fs::path& ADestination) {
  int erreur = 0;
  zip_t* z = zip_open(AZip.c_str(), ZIP_RDONLY, &erreur);
  const zip_int64_t n = zip_get_num_entries(z, 0);
  std::vector<char> tampon(1 << 17);
  for (zip_int64_t i = 0; i < n; ++i) {
    const fs::path cible = ADestination / zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
    fs::create_directories(cible.parent_path());
    zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
    const int fd = ::open(cible.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (zip_int64_t lus; (lus = zip_fread(f, tampon.data(), tampon.size())) > 0;)
      if (::write(fd, tampon.data(), static_cast<size_t>(lus)) != lus) break;
    ::close(fd);
    zip_fclose(f);
  }
  zip_discard(z);
}

void BM_ConstructionArchive(benchmark::State& state) {
  const fs::path zip = Arbre().Racine / "archive.zip";
  for (auto _ : state) Construire(zip);
  state.counters["octets"] = static_cast<double>(fs::file_size(zip));
}
BENCHMARK(BM_ConstructionArchive)->Unit(benchmark::kMillisecond);

void BM_ConstructionLibzip(benchmark::State& state) {
  const fs::path zip = Arbre().Racine / "libzip.zip";
  for (auto _ : state) ConstruireLibzip(zip);
  state.counters["octets"] = static_cast<double>(fs::file_size(zip));
}
BENCHMARK(BM_ConstructionLibzip)->Unit(benchmark::kMillisecond);

void BM_ExtractionArchive(benchmark::State& state) {
  const fs::path zip = Arbre().Racine / "archive.zip";
  Construire(zip);
  int extraits = 0;
  for (auto _ : state) {
    const fs::path dest = Arbre().Racine / "extrait";
    state.PauseTiming();
    fs::remove_all(dest);
    state.ResumeTiming();
    TExtracteurBanc x(dest);
    x.Extraire(platform::DepuisChemin(zip), false);
    extraits = x.FNombreExtraits;
  }
  state.counters["fichiers"] = extraits;
}
BENCHMARK(BM_ExtractionArchive)->Unit(benchmark::kMillisecond);

void BM_ExtractionLibzip(benchmark::State& state) {
  const fs::path zip = Arbre().Racine / "libzip.zip";
  ConstruireLibzip(zip);
  for (auto _ : state) {
    const fs::path dest = Arbre().Racine / "extrait_libzip";
    state.PauseTiming();
    fs::remove_all(dest);
    state.ResumeTiming();
    ExtraireLibzip(zip, dest);
  }
}
BENCHMARK(BM_ExtractionLibzip)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
