#include "tests/route/BancRoute.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/Texte.h"
#include "tools/serveurbd/ServeurBaseDonneesSimule.h"

extern char** environ;

namespace tests::route {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TBancRoute::TBancRoute(fs::path ADossier, fs::path ASource, fs::path AProgramme, core::Cardinal AElevesDemo)
    : FDossier(std::move(ADossier)),
      FProgramme(std::move(AProgramme)),
      FLien(FDossier, std::move(ASource), AElevesDemo) {}

TBancRoute::~TBancRoute() {
  if (FPid > 0 && !ArreterServeurWeb()) {
    ::kill(FPid, SIGKILL);
    int statut = 0;
    ::waitpid(FPid, &statut, 0);
  }
}

pid_t TBancRoute::Lancer(const std::vector<std::string>& AArguments, const fs::path& ASortie) {
  // The program's folders are the bench's: its own HOME, no XDG folders of
  // the user's, its own system root.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string v = *e;
    if (v.rfind("HOME=", 0) == 0 || v.rfind("XDG_", 0) == 0 || v.rfind("QUORVEL_", 0) == 0) continue;
    env.push_back(v);
  }
  env.push_back("HOME=" + (FDossier / "home").string());
  env.push_back("QUORVEL_RACINE_SYSTEME=" + (FDossier / "systeme").string());
  env.push_back("QUORVEL_ADRESSE_SERVICE=127.0.0.1");
  std::vector<std::string> args{FProgramme.string()};
  args.insert(args.end(), AArguments.begin(), AArguments.end());
  std::vector<char*> argv, envp;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, ASortie.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  if (posix_spawn(&pid, FProgramme.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

bool TBancRoute::AttendreFin(pid_t APid, std::chrono::seconds ADelai, int& AStatut) {
  return Attendre([&] { return ::waitpid(APid, &AStatut, WNOHANG) == APid; }, ADelai);
}

bool TBancRoute::Attendre(const std::function<bool()>& AFait, std::chrono::milliseconds ADelai) {
  return FLien.Pomper(AFait, ADelai);
}

bool TBancRoute::Demarrer(std::string& AErreur, const std::string& APublication) {
  if (!FLien.DemarrerServeur(AErreur)) return false;
  FPortHttp = tests::lien::PortLibre();
  const fs::path donnees = FDossier / "donnees";
  const fs::path configuration = FDossier / "systeme" / "etc" / "quorvel";
  fs::create_directories(configuration);
  fs::create_directories(FDossier / "home");
  fs::create_directories(donnees);
  std::ofstream(configuration / "serveurhttp.xcfg")
      << "<?xml version=\"1.0\"?><CONFIGURATION><PARAMETRESPUBLICATION><PORT>" << FPortHttp
      << "</PORT><PUBLIER><ELEVE>1</ELEVE>" << FEspacesPublies << "</PUBLIER>" << APublication
      << "</PARAMETRESPUBLICATION><PARAMETRESSERVICENT><FICHIERCLELIEN>" << Serveur().CheminCleLien().string()
      << "</FICHIERCLELIEN></PARAMETRESSERVICENT>" << FSectionsParametres << "</CONFIGURATION>";
  const fs::path sortie = FDossier / "programme.sortie";
  const pid_t installation =
      Lancer({"-install", "-sprpass", platform::U8(FLien.MotDePasseSuperviseur()), "-adrsrv", "127.0.0.1", "-portsrv",
              std::to_string(Serveur().PortTcp()), "-donnees", donnees.string()},
             sortie);
  int statut = 0;
  if (installation < 0 || !AttendreFin(installation, 60s, statut) || !WIFEXITED(statut) || WEXITSTATUS(statut) != 0) {
    AErreur = "installation du service : " + SortieProgramme();
    return false;
  }
  FPid = Lancer({"-svc", "-donnees", donnees.string()}, sortie);
  if (FPid < 0) {
    AErreur = "le programme ne démarre pas";
    return false;
  }
  // The base is published once the link reaches edition and the publication
  // that follows has opened the site: a login in between would find the
  // input buffer stopped, and its connection would never reach the server.
  auto prochaineLecture = std::chrono::steady_clock::now();
  const bool publie = Attendre(
      [&] {
        if (std::chrono::steady_clock::now() < prochaineLecture) return false;
        prochaineLecture = std::chrono::steady_clock::now() + 200ms;
        if (::waitpid(FPid, &statut, WNOHANG) == FPid) {
          FPid = -1;
          return true;
        }
        const std::string trace = Journal("TraceApplication");
        const size_t edition = trace.find("EPS_PublierBase -> EPS_EnEdition");
        return edition != std::string::npos && trace.find("Démarrage OK.", edition) != std::string::npos;
      },
      180s);
  if (!publie || FPid < 0) {
    AErreur = "la base n'est pas publiée :\n" + SortieProgramme() + "\n" + Journal("TraceApplication");
    return false;
  }
  return true;
}

bool TBancRoute::ArreterServeurWeb() {
  if (FPid <= 0) return true;
  ::kill(FPid, SIGTERM);
  int statut = 0;
  if (!AttendreFin(FPid, 30s, statut)) return false;
  FPid = -1;
  return true;
}

bool TBancRoute::Client(const std::function<void()>& AClient, std::chrono::seconds ADelai) {
  std::atomic<bool> fini = false;
  std::thread t([&] {
    AClient();
    fini = true;
  });
  const bool fait = Attendre([&] { return fini.load(); }, ADelai);
  // The client's reads are bounded: it ends even when the wait did not.
  Attendre([&] { return fini.load(); }, 30s);
  t.join();
  return fait;
}

TCompteDemo TBancRoute::Compte(const std::string& AEspace) const {
  return LireCompteDemo(FDossier / "serveur" / "demo.identifiants", AEspace);
}

TCompteDemo LireCompteDemo(const fs::path& AIdentifiants, const std::string& AEspace) {
  std::istringstream lignes(Lire(AIdentifiants));
  std::string ligne;
  while (std::getline(lignes, ligne)) {
    if (ligne.empty() || ligne[0] == '#') continue;
    std::vector<std::string> champs;
    std::istringstream l(ligne);
    for (std::string c; std::getline(l, c, '\t');) champs.push_back(c);
    if (champs.size() >= 3 && champs[0] == AEspace) return {platform::U16(champs[1]), platform::U16(champs[2])};
  }
  return {};
}

std::string TBancRoute::Journal(const std::string& ANom) const {
  std::string r;
  std::error_code ec;
  const fs::path dossier = FDossier / "donnees" / "Journaux";
  if (!fs::exists(dossier, ec)) return r;
  for (const auto& f : fs::recursive_directory_iterator(dossier, ec))
    if (f.is_regular_file(ec) && f.path().filename().string().find(ANom) != std::string::npos) r += Lire(f.path());
  return r;
}

std::string TBancRoute::SortieProgramme() const { return Lire(FDossier / "programme.sortie"); }

}  // namespace tests::route
