// The check of the web server's copies after a load: 1 000 files of 100 KiB
// in step with their rows, analysed by the cache ten per tick (the ticks
// called here in place of the timer), beside reading and hashing the same
// files with OpenSSL's MD5 and comparing size and checksum by hand.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basefiles/EssaiCacheFichiersExternes_test.h"

namespace {

namespace fs = std::filesystem;
namespace ec = basefiles::essai_cache;
using core::Cardinal;
using core::String;

constexpr int kFichiers = 1000;
constexpr size_t kTaille = 100 * 1024;

struct TJeu {
  TJeu() : Racine(fs::temp_directory_path() / ("quorvel-bench-cache-" + std::to_string(::getpid()))), Web(Racine) {
    fs::remove_all(Racine);
    for (int i = 0; i < kFichiers; ++i) {
      const std::string contenu = ec::Contenu(kTaille, static_cast<char>('a' + i % 20));
      const Cardinal n = Web.Ligne(u"f" + platform::U16(std::to_string(i)) + u".bin", contenu);
      ec::EcrireFichier(Web.Copie(n), contenu);
      Chemins.push_back(Web.Copie(n));
      Sommes.push_back(ec::Md5(contenu));
    }
  }
  ~TJeu() { fs::remove_all(Racine); }
  fs::path Racine;
  ec::TCoteServeurWeb Web;
  std::vector<fs::path> Chemins;
  std::vector<std::string> Sommes;
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_AnalyseDuCache(benchmark::State& state) {
  TJeu& j = Jeu();
  for (auto _ : state) {
    j.Web.Cache->Demarrer(u"bench.vlq");
    for (int t = 0; t < kFichiers / 10; ++t) j.Web.Cache->ExecuterTacheDeFond();
    if (j.Web.Cache->Infos().NombreArticles() != 0) state.SkipWithError("files left out of step");
  }
  state.SetBytesProcessed(state.iterations() * kFichiers * static_cast<int64_t>(kTaille));
}
BENCHMARK(BM_AnalyseDuCache)->Unit(benchmark::kMillisecond);

std::string Hexa(const unsigned char* AOctets, unsigned ANombre) {
  static constexpr char kChiffres[] = "0123456789ABCDEF";
  std::string r;
  for (unsigned i = 0; i < ANombre; ++i) {
    r += kChiffres[AOctets[i] >> 4];
    r += kChiffres[AOctets[i] & 15];
  }
  return r;
}

void BM_LireEtHacherAvecOpenSSL(benchmark::State& state) {
  TJeu& j = Jeu();
  std::vector<char> tampon(kTaille);
  for (auto _ : state) {
    int egaux = 0;
    for (int i = 0; i < kFichiers; ++i) {
      const int d = ::open(j.Chemins[i].c_str(), O_RDONLY | O_CLOEXEC);
      const ssize_t lu = ::read(d, tampon.data(), tampon.size());
      ::close(d);
      unsigned char somme[EVP_MAX_MD_SIZE];
      unsigned taille = 0;
      EVP_Digest(tampon.data(), static_cast<size_t>(lu), somme, &taille, EVP_md5(), nullptr);
      egaux += lu == static_cast<ssize_t>(kTaille) && Hexa(somme, taille) == j.Sommes[i];
    }
    if (egaux != kFichiers) state.SkipWithError("checksums differ");
  }
  state.SetBytesProcessed(state.iterations() * kFichiers * static_cast<int64_t>(kTaille));
}
BENCHMARK(BM_LireEtHacherAvecOpenSSL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
