// Storing external files: CreerFichier of 1 000 files of 100 KiB beside
// writing, syncing and hashing the same bytes by hand; and the antivirus
// scan of 1 MiB against a local fake scanner beside sending the same bytes
// over a plain loopback socket to that scanner.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/CryptageInternet.h"
#include "model/queries/BaseXiVlq.h"
#include "objectdb/ObjetsReseau.h"
#include "platform/ClientIcap.h"
#include "platform/FauxScannerIcap_test.h"
#include "platform/Fichiers.h"
#include "services/product/ServiceFichierExterneVlq.h"
#include "services/shared/ServiceInvocable.h"

namespace {

namespace fs = std::filesystem;
using core::String;

constexpr int kFichiers = 1000;
constexpr size_t kTaille = 100 * 1024;

fs::path Racine(const char* ANom) {
  const fs::path r = fs::temp_directory_path() / (std::string("quorvel-bench-") + ANom + "-" + std::to_string(::getpid()));
  fs::remove_all(r);
  fs::create_directories(r);
  return r;
}

class TConfiguration : public model::shared::TConfigurationFichierExterne {
 public:
  explicit TConfiguration(fs::path ARacine) : FRacine(std::move(ARacine)) {}
  String GetRepertoireRacinePourGenre(core::Cardinal) const override { return platform::DepuisChemin(FRacine); }

 private:
  fs::path FRacine;
};

std::string Contenu(size_t ATaille) {
  std::string c(ATaille, '\0');
  for (size_t i = 0; i < ATaille; ++i) c[i] = static_cast<char>((i * 131) ^ (i >> 7));
  return c;
}

void BM_CreerFichier(benchmark::State& state) {
  const fs::path racine = Racine("service");
  auto base = model::queries::TBaseXiVlq::Creer(0);
  base->XiFichierExterne()->SetInstanciateurConfiguration(
      [racine](const String&) { return std::make_unique<TConfiguration>(racine); });
  objectdb::TListeProxiesServicesInvocables liste{false};
  auto& service = *services::shared::CreerService<services::product::TServiceFichierExterne>(
      &liste, base.get(), static_cast<objectdb::IControleBase*>(nullptr), base->XiFichierExterne());
  const std::string contenu = Contenu(kTaille);
  auto flux = core::Creer<core::TFluxSerialisable>();
  flux->Write(contenu.data(), static_cast<int64_t>(contenu.size()));
  int tour = 0;
  for (auto _ : state) {
    for (int i = 0; i < kFichiers; ++i) {
      core::Cardinal n = 0;
      flux->SetPosition(0);
      service.CreerFichier(u"t" + core::FormaterMessage(u"%d", {core::Int64(tour)}) + u"\\f" +
                               core::FormaterMessage(u"%d", {core::Int64(i)}) + u".bin",
                           1, flux.get(), n);
      benchmark::DoNotOptimize(n);
    }
    ++tour;
  }
  state.SetBytesProcessed(state.iterations() * kFichiers * static_cast<int64_t>(kTaille));
  fs::remove_all(racine);
}
BENCHMARK(BM_CreerFichier)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_EcrireSynchroniserHacherALaMain(benchmark::State& state) {
  const fs::path racine = Racine("main");
  const std::string contenu = Contenu(kTaille);
  int tour = 0;
  for (auto _ : state) {
    const fs::path dossier = racine / ("t" + std::to_string(tour++));
    fs::create_directories(dossier);
    for (int i = 0; i < kFichiers; ++i) {
      const fs::path f = dossier / ("f" + std::to_string(i) + ".bin");
      const int d = ::open(f.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
      benchmark::DoNotOptimize(::write(d, contenu.data(), contenu.size()));
      ::fsync(d);
      ::close(d);
      benchmark::DoNotOptimize(core::TCryptageInternet::HashageMd5AnsiString(contenu));
    }
  }
  state.SetBytesProcessed(state.iterations() * kFichiers * static_cast<int64_t>(kTaille));
  fs::remove_all(racine);
}
BENCHMARK(BM_EcrireSynchroniserHacherALaMain)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AnalyserUnMio(benchmark::State& state) {
  platform::essai::TFauxScannerIcap scanner;
  scanner.GarderRequetes(false);
  services::product::TypeParametresSse p;
  p.FInterrogerServeur = true;
  p.FPortIpServeur = scanner.Port();
  p.FTypeDeClient = u"bench";
  const std::string contenu = Contenu(1 << 20);
  const std::vector<uint8_t> octets(contenu.begin(), contenu.end());
  for (auto _ : state) {
    core::TRef<services::product::IResultatSse> r;
    services::product::AnalyserFichierServeurSse(octets, u"un mio.bin", p, r);
    if (r) state.SkipWithError("scan refused");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(octets.size()));
}
BENCHMARK(BM_AnalyserUnMio)->Unit(benchmark::kMillisecond);

// The same bytes (and the end of chunks the scanner waits for) over a plain
// loopback socket, the answer read once.
void BM_EnvoyerUnMioEnBouclage(benchmark::State& state) {
  platform::essai::TFauxScannerIcap scanner;
  scanner.GarderRequetes(false);
  const std::string message = Contenu(1 << 20) + "\r\n0\r\n\r\n";
  for (auto _ : state) {
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(scanner.Port());
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof(a));
    for (size_t envoye = 0; envoye < message.size();) {
      const ssize_t n = ::send(s, message.data() + envoye, message.size() - envoye, MSG_NOSIGNAL);
      if (n <= 0) break;
      envoye += static_cast<size_t>(n);
    }
    char reponse[1024];
    benchmark::DoNotOptimize(::recv(s, reponse, sizeof(reponse), 0));
    ::close(s);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(message.size()));
}
BENCHMARK(BM_EnvoyerUnMioEnBouclage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
