// The altered-files check over the deployed web-client files (the 226
// stand-ins and one 1.4 MB script in place of the teacher space's), beside
// OpenSSL's MD5 of the same files read the same way. The check runs cold:
// each pass declares the files again, so no digest is remembered.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <filesystem>
#include <memory>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/BoucleEvenements.h"
#include "platform/Texte.h"
#include "serverlink/DeclarationsWWWROOT.h"
#include "webserver/AiguilleurHttp.h"
#include "webserver/FichiersPublies.h"
#include "webserver/ServeurHttp.h"

namespace {

namespace fs = std::filesystem;

struct TJeu {
  fs::path Racine;
  std::vector<fs::path> Fichiers;
  serverlink::TypeTableDeclarationsWWWROOT Table;
  std::u16string Gros = u"bench\\Gros-1.js";

  TJeu() {
    Racine = fs::temp_directory_path() / ("bench-wwwroot-" + std::to_string(std::random_device{}()));
    fs::copy(fs::path(QUORVEL_SOURCE_DIR) / "web" / "protocol" / "wwwroot", Racine,
             fs::copy_options::recursive);
    fs::create_directories(Racine / "bench");
    std::mt19937 alea(7);
    std::string octets(1400 * 1024, '\0');
    for (auto& c : octets) c = static_cast<char>(alea());
    std::ofstream(Racine / "bench" / "Gros-1.js", std::ios::binary) << octets;
    serverlink::CopierDeclarationsWWWROOT(Table);
    for (const auto& e : Table) Fichiers.push_back(Chemin(e.CheminVersionne));
    Fichiers.push_back(Chemin(Gros));
  }
  ~TJeu() {
    std::error_code ec;
    fs::remove_all(Racine, ec);
  }
  fs::path Chemin(const std::u16string& nom) const {
    std::string r = platform::U8(nom);
    for (char& c : r)
      if (c == '\\') c = '/';
    return Racine / r;
  }
};

TJeu& Jeu() {
  static TJeu j;
  return j;
}

void BM_ControleFichiersAlteres(benchmark::State& state) {
  TJeu& j = Jeu();
  platform::BoucleEvenements boucle;
  const std::string grosMd5 = webserver::Md5FichierHex(j.Chemin(j.Gros));
  for (auto _ : state) {
    // Declaring the files, and freeing them, is not part of the check.
    state.PauseTiming();
    auto serveur = std::make_unique<webserver::TKxServeurHttp>(&boucle);
    serveur->ListeChemins.Add(j.Racine);
    int rang = 0;
    for (const auto& e : j.Table)
      serveur->Aiguilleur().AjouterFichierPublie(std::make_unique<webserver::TInfosPublicationFichierEspaces>(
          e.CheminVersionne, u"", 0, e.CheckSum, ++rang, e.Media, e.Progression, webserver::TypeGenresEspace{}));
    serveur->Aiguilleur().AjouterFichierPublie(std::make_unique<webserver::TInfosPublicationFichierEspaces>(
        j.Gros, u"", 0, platform::U16(grosMd5), ++rang, u"", u"", webserver::TypeGenresEspace{}));
    state.ResumeTiming();
    core::String manquants, alteres;
    webserver::_THttpDeclarationsFichiersEspaces::GetFichiersAlteres(*serveur, manquants, alteres);
    state.PauseTiming();
    serveur.reset();
    state.ResumeTiming();
    if (!manquants.empty() || !alteres.empty()) state.SkipWithError("files reported altered or missing");
    benchmark::DoNotOptimize(alteres);
  }
}
BENCHMARK(BM_ControleFichiersAlteres)->Unit(benchmark::kMillisecond);

void BM_Md5OpenSSL(benchmark::State& state) {
  TJeu& j = Jeu();
  std::vector<char> bloc(65536);
  for (auto _ : state) {
    for (const auto& f : j.Fichiers) {
      std::ifstream in(f, std::ios::binary);
      EVP_MD_CTX* ctx = EVP_MD_CTX_new();
      EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
      while (in) {
        in.read(bloc.data(), static_cast<std::streamsize>(bloc.size()));
        if (in.gcount() > 0) EVP_DigestUpdate(ctx, bloc.data(), static_cast<size_t>(in.gcount()));
      }
      unsigned char md[EVP_MAX_MD_SIZE];
      unsigned int n = 0;
      EVP_DigestFinal_ex(ctx, md, &n);
      EVP_MD_CTX_free(ctx);
      benchmark::DoNotOptimize(md);
    }
  }
}
BENCHMARK(BM_Md5OpenSSL)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
