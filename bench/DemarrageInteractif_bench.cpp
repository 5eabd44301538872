// Start-up of the interactive program against the headless one, several runs
// each, alternated: from the spawn to the first request answered over
// loopback. The interactive program shows its main window before its loop
// runs, so its time covers the window shown (offscreen). Argument 0 runs
// serveurhttp, 1 interactif; both in place in the build's bin/, on the same
// settings (port 0) in a fresh HOME, given as their database server one that
// accepts and never answers: the link keeps connecting, and the interactive
// program shows its main window (without a server it shows the server
// choice screen in its place). The counter "cpu_ms" is the program's own
// processor time (user and system, all its threads) up to the answer: it is
// stopped as soon as the answer is read, then reaped.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Guid.h"
#include "platform/FichiersParametres.h"

namespace {

namespace fs = std::filesystem;
using Horloge = std::chrono::steady_clock;

// Listens on loopback and never answers: a connection waits in its backlog.
struct ServeurMuet {
  int Socket = ::socket(AF_INET, SOCK_STREAM, 0);
  std::string Port;
  ServeurMuet() {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t l = sizeof a;
    if (::bind(Socket, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && ::listen(Socket, 64) == 0 &&
        ::getsockname(Socket, reinterpret_cast<sockaddr*>(&a), &l) == 0)
      Port = std::to_string(ntohs(a.sin_port));
  }
  ~ServeurMuet() { ::close(Socket); }
};

struct Essai {
  fs::path Home;
  pid_t Pid = -1;
  int Sortie = -1;

  Essai() {
    Home = fs::temp_directory_path() / ("bench-interactif-" + platform::Guid::Nouveau().EnTexte());
    fs::create_directories(Home / ".config" / "quorvel");
    std::ofstream(Home / ".config" / "quorvel" / "serveurhttp.xcfg")
        << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>0</PORT></PARAMETRESPUBLICATION>"
           "</CONFIGURATION>";
  }
  // Stops the program and answers the processor time it used, in ms.
  double Arreter() {
    if (Pid <= 0) return 0;
    ::kill(Pid, SIGSTOP);
    ::kill(Pid, SIGKILL);
    rusage r{};
    const pid_t p = ::wait4(Pid, nullptr, 0, &r);
    Pid = -1;
    if (p <= 0) return 0;
    return (static_cast<double>(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 +
            static_cast<double>(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3);
  }
  ~Essai() {
    if (Pid > 0) {
      ::kill(Pid, SIGKILL);
      ::waitpid(Pid, nullptr, 0);
    }
    if (Sortie >= 0) ::close(Sortie);
    std::error_code ec;
    fs::remove_all(Home, ec);
  }
  // Spawned with its own environment; answers the port it prints.
  int Lancer(const fs::path& AExe, const std::string& APortServeur) {
    int tube[2];
    if (::pipe(tube) != 0) return 0;
    posix_spawn_file_actions_t a;
    posix_spawn_file_actions_init(&a);
    posix_spawn_file_actions_adddup2(&a, tube[1], 1);
    posix_spawn_file_actions_addclose(&a, tube[0]);
    std::string exe = AExe.string(), s1 = "-donnees", donnees = (Home / "d").string(), hote = "127.0.0.1",
                port = APortServeur;
    char* argv[] = {exe.data(), s1.data(), donnees.data(), hote.data(), port.data(), nullptr};
    std::vector<std::string> env{"HOME=" + Home.string(), "QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    const int r = posix_spawn(&Pid, exe.c_str(), &a, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&a);
    ::close(tube[1]);
    Sortie = tube[0];
    if (r != 0) return 0;
    std::string lu;
    while (lu.find("/  (") == std::string::npos) {
      pollfd f{Sortie, POLLIN, 0};
      if (::poll(&f, 1, 20000) <= 0) return 0;
      char b[512];
      const ssize_t n = ::read(Sortie, b, sizeof b);
      if (n <= 0) return 0;
      lu.append(b, static_cast<size_t>(n));
    }
    const size_t i = lu.find("127.0.0.1:");
    return i == std::string::npos ? 0 : std::stoi(lu.substr(i + 10));
  }
  static bool Requete(int APort) {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(APort));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = false;
    if (::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
      const std::string req = "GET / HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
      if (::send(s, req.data(), req.size(), 0) > 0) {
        char b[256];
        const ssize_t n = ::recv(s, b, sizeof b, 0);
        ok = n > 12 && std::string(b, static_cast<size_t>(n)).find("200") != std::string::npos;
      }
    }
    ::close(s);
    return ok;
  }
};

void BM_DemarrageJusquAuServiceRendu(benchmark::State& state) {
  const fs::path exe =
      platform::RepertoireExecutable().parent_path() / "bin" / (state.range(0) ? "interactif" : "serveurhttp");
  if (!fs::exists(exe)) return state.SkipWithError("program not built in bin/");
  const ServeurMuet serveur;
  if (serveur.Port.empty()) return state.SkipWithError("no loopback listener");
  double cpu = 0;
  for (auto _ : state) {
    Essai e;
    const auto debut = Horloge::now();
    const int port = e.Lancer(exe, serveur.Port);
    if (port == 0 || !Essai::Requete(port)) return state.SkipWithError("start-up failed");
    state.SetIterationTime(std::chrono::duration<double>(Horloge::now() - debut).count());
    cpu += e.Arreter();
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
// Alternated by the runner script's repetitions (--benchmark_repetitions).
BENCHMARK(BM_DemarrageJusquAuServiceRendu)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
