// Whole-process start-up (spawn to the first request answered) and shut-down
// (SIGTERM to exit) of the built program, several runs each; argument 0 runs
// it interactively, 1 as the service ("-svc", stop request taken by the
// service-control thread).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Guid.h"
#include "platform/FichiersParametres.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

struct Programme {
  fs::path Dossier;
  fs::path Exe;

  Programme() {
    Dossier = fs::temp_directory_path() / ("bench-demarrage-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(Dossier);
    const fs::path source = platform::RepertoireExecutable().parent_path() / "bin" / "serveurhttp";
    Exe = Dossier / "serveurhttp";
    std::error_code ec;
    fs::copy_file(source, Exe, ec);
    std::ofstream(Dossier / "serveurhttp.xcfg")
        << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION></CONFIGURATION>";
  }
  ~Programme() {
    std::error_code ec;
    fs::remove_all(Dossier, ec);
  }
  bool Present() const { return fs::exists(Exe); }
};

struct Processus {
  pid_t Pid = -1;
  int Sortie = -1;
  uint16_t Port = 0;

  bool Lancer(const Programme& p, bool service) {
    int tube[2];
    if (::pipe(tube) != 0) return false;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, tube[1], 1);
    posix_spawn_file_actions_addclose(&a, tube[0]);
    std::string exe = p.Exe.string(), donnees = (p.Dossier / "d").string();
    std::string s1 = "-donnees", s2 = "-svc";
    char* argv[] = {exe.data(), s1.data(), donnees.data(), service ? s2.data() : nullptr, nullptr};
    const int r = posix_spawn(&Pid, exe.c_str(), &a, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&a);
    ::close(tube[1]);
    Sortie = tube[0];
    if (r != 0) return false;
    std::string lu;
    while (lu.find("/  (") == std::string::npos) {
      pollfd f{Sortie, POLLIN, 0};
      if (::poll(&f, 1, 10000) <= 0) return false;
      char b[512];
      const ssize_t n = ::read(Sortie, b, sizeof b);
      if (n <= 0) return false;
      lu.append(b, static_cast<size_t>(n));
    }
    const size_t i = lu.find("127.0.0.1:");
    if (i == std::string::npos) return false;
    Port = static_cast<uint16_t>(std::stoi(lu.substr(i + 10)));
    return true;
  }
  bool PremiereRequete() const {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(Port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      const std::string req = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
      ::send(s, req.data(), req.size(), 0);
      char b[256];
      const ssize_t n = ::recv(s, b, sizeof b, 0);
      ok = n > 12 && std::string(b, static_cast<size_t>(n)).find("200") != std::string::npos;
    }
    ::close(s);
    return ok;
  }
  bool Arreter() {
    ::kill(Pid, SIGTERM);
    int statut = 0;
    const bool ok = ::waitpid(Pid, &statut, 0) == Pid && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
    Pid = -1;
    return ok;
  }
  ~Processus() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    if (Sortie >= 0) ::close(Sortie);
  }
};

void BM_DemarrageJusquALaPremiereRequete(benchmark::State& state) {
  Programme p;
  if (!p.Present()) return state.SkipWithError("serveurhttp not built next to the benchmarks");
  for (auto _ : state) {
    Processus pr;
    const auto debut = Horloge::now();
    if (!pr.Lancer(p, state.range(0) != 0) || !pr.PremiereRequete()) return state.SkipWithError("start-up failed");
    state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
    pr.Arreter();
  }
}
BENCHMARK(BM_DemarrageJusquALaPremiereRequete)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_Arret(benchmark::State& state) {
  Programme p;
  if (!p.Present()) return state.SkipWithError("serveurhttp not built next to the benchmarks");
  for (auto _ : state) {
    Processus pr;
    if (!pr.Lancer(p, state.range(0) != 0) || !pr.PremiereRequete()) return state.SkipWithError("start-up failed");
    const auto debut = Horloge::now();
    if (!pr.Arreter()) return state.SkipWithError("unclean stop");
    state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
  }
}
BENCHMARK(BM_Arret)->Arg(0)->Arg(1)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
