#include "platform/HttpFichiers.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <mutex>
#include <utility>
#include <unordered_map>

namespace platform {

namespace {

// Closes on scope exit.
struct Descripteur {
  int Fd = -1;
  ~Descripteur() {
    if (Fd >= 0) ::close(Fd);
  }
};

bool NomAcceptable(std::string_view nom, std::string& relatif) {
  relatif.clear();
  for (char c : nom) {
    if (c == '\0' || c == ':') return false;
    relatif.push_back(c == '\\' ? '/' : c);
  }
  while (!relatif.empty() && relatif.front() == '/') relatif.erase(0, 1);
  size_t debut = 0;
  for (size_t i = 0; i <= relatif.size(); ++i) {
    if (i < relatif.size() && relatif[i] != '/') continue;
    if (relatif.compare(debut, i - debut, "..") == 0 && i - debut == 2) return false;
    debut = i + 1;
  }
  return !relatif.empty();
}

bool RessourcesEpuisees(int e) { return e == EMFILE || e == ENFILE || e == ENOMEM; }

int OuvrirSousRacine(int racine, const std::string& relatif) {
  // Without O_NONBLOCK, opening a FIFO left in a served folder would wait
  // for a writer and hold the whole event loop; regular files ignore it.
  open_how how{};
  how.flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS;
  const long fd = ::syscall(SYS_openat2, racine, relatif.c_str(), &how, sizeof how);
  if (fd >= 0 || errno != ENOSYS) return static_cast<int>(fd);
  // Kernels before 5.6: refuse every symbolic link on the way instead.
  how.resolve = 0;
  int courant = ::dup(racine);
  size_t debut = 0;
  while (courant >= 0) {
    const size_t fin = relatif.find('/', debut);
    const std::string morceau = relatif.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    const int suivant = ::openat(courant, morceau.c_str(),
                                 (fin == std::string::npos ? O_RDONLY | O_NONBLOCK : O_PATH | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
    ::close(courant);
    if (fin == std::string::npos) return suivant;
    courant = suivant;
    debut = fin + 1;
  }
  return -1;
}


// Served folders stay open between requests, which spares two system calls
// per file. An open folder is checked against its path (device and inode)
// on every miss and at least once a second, so a folder replaced or removed
// at its path is followed within a second. Guarded by a mutex: the event
// loop is the only caller in practice.
struct RacineOuverte {
  int Fd = -1;
  dev_t Peripherique = 0;
  ino_t Inode = 0;
  std::chrono::steady_clock::time_point Verifiee;
};

class RacinesOuvertes {
 public:
  ~RacinesOuvertes() { Vider(); }

  // The open folder, checked when due (or when AForcer); nullptr when the
  // path names no folder now.
  RacineOuverte* Obtenir(const std::filesystem::path& ARacine, bool AForcer) {
    const auto maintenant = std::chrono::steady_clock::now();
    auto it = FRacines.find(ARacine.native());
    if (it != FRacines.end()) {
      if (!AForcer && maintenant - it->second.Verifiee < std::chrono::seconds(1)) return &it->second;
      struct stat st{};
      if (::stat(ARacine.c_str(), &st) == 0 && st.st_dev == it->second.Peripherique && st.st_ino == it->second.Inode) {
        it->second.Verifiee = maintenant;
        return &it->second;
      }
      ::close(it->second.Fd);
      FRacines.erase(it);
    }
    RacineOuverte r;
    r.Fd = ::open(ARacine.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (r.Fd < 0) return nullptr;
    struct stat st{};
    if (::fstat(r.Fd, &st) != 0) {
      ::close(r.Fd);
      return nullptr;
    }
    r.Peripherique = st.st_dev;
    r.Inode = st.st_ino;
    r.Verifiee = maintenant;
    if (FRacines.size() >= 64) Vider();  // folders come from settings: a handful
    return &FRacines.emplace(ARacine.native(), r).first->second;
  }

  std::mutex Verrou;

 private:
  void Vider() {
    for (const auto& [chemin, r] : FRacines) ::close(r.Fd);
    FRacines.clear();
  }
  std::unordered_map<std::string, RacineOuverte> FRacines;
};

RacinesOuvertes& Racines() {
  static RacinesOuvertes r;
  return r;
}

ResultatFichierHttp LireSousDossier(int ARacine, const std::string& ARelatif, std::string* AContenu,
                                    InfosFichierHttp& AInfos) {
  Descripteur f{OuvrirSousRacine(ARacine, ARelatif)};
  if (f.Fd < 0) {
    if (errno == EXDEV || errno == ELOOP) return ResultatFichierHttp::Refuse;
    return RessourcesEpuisees(errno) ? ResultatFichierHttp::Indisponible : ResultatFichierHttp::Absent;
  }
  struct stat st{};
  if (::fstat(f.Fd, &st) != 0 || !S_ISREG(st.st_mode)) return ResultatFichierHttp::Absent;
  AInfos.Taille = static_cast<uint64_t>(st.st_size);
  AInfos.DateNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  if (!AContenu) return ResultatFichierHttp::Ok;
  AContenu->resize(AInfos.Taille);
  size_t lu = 0;
  while (lu < AContenu->size()) {
    const ssize_t n = ::read(f.Fd, AContenu->data() + lu, AContenu->size() - lu);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lu += static_cast<size_t>(n);
  }
  AContenu->resize(lu);
  return ResultatFichierHttp::Ok;
}

}  // namespace

ResultatFichierHttp LireFichierSousRacine(const std::filesystem::path& ARacine, std::string_view ANom,
                                          std::string* AContenu, InfosFichierHttp& AInfos) {
  std::string relatif;
  if (!NomAcceptable(ANom, relatif)) return ResultatFichierHttp::Refuse;
  auto& racines = Racines();
  std::lock_guard verrou(racines.Verrou);
  const RacineOuverte* racine = racines.Obtenir(ARacine, false);
  if (!racine) return RessourcesEpuisees(errno) ? ResultatFichierHttp::Indisponible : ResultatFichierHttp::Absent;
  const auto r = LireSousDossier(racine->Fd, relatif, AContenu, AInfos);
  if (r != ResultatFichierHttp::Absent) return r;
  // A miss: the folder may have been replaced since it was opened.
  const auto avant = std::make_pair(racine->Peripherique, racine->Inode);
  racine = racines.Obtenir(ARacine, true);
  if (!racine && RessourcesEpuisees(errno)) return ResultatFichierHttp::Indisponible;
  if (!racine || std::make_pair(racine->Peripherique, racine->Inode) == avant) return ResultatFichierHttp::Absent;
  return LireSousDossier(racine->Fd, relatif, AContenu, AInfos);
}

}  // namespace platform
