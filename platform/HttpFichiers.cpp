#include "platform/HttpFichiers.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <mutex>
#include <utility>
#include <unordered_map>

#include "platform/Fichiers.h"
#include "platform/Texte.h"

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
  if (!NomSousRacine(nom)) return false;
  const size_t debut = nom.find_first_not_of("/\\");
  if (debut == std::string_view::npos) return false;
  relatif.assign(nom.substr(debut));
  std::replace(relatif.begin(), relatif.end(), '\\', '/');
  return true;
}

bool RessourcesEpuisees(int e) { return e == EMFILE || e == ENFILE || e == ENOMEM; }

// AMode: the final name's opening flags, O_RDONLY | O_NONBLOCK or O_PATH.
int OuvrirSousRacine(int racine, const std::string& relatif, int AMode = O_RDONLY | O_NONBLOCK) {
  // Without O_NONBLOCK, opening a FIFO left in a served folder would wait
  // for a writer and hold the whole event loop; regular files ignore it.
  open_how how{};
  how.flags = static_cast<uint64_t>(AMode | O_CLOEXEC);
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
                                 (fin == std::string::npos ? AMode : O_PATH | O_DIRECTORY) | O_NOFOLLOW | O_CLOEXEC);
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
// A small file's bytes as last read beneath its root, with what identifies
// that version of it: the same inode, size, modification and change times.
struct CorpsGarde {
  InfosFichierHttp Infos;
  std::string Contenu;
};

struct RacineOuverte {
  int Fd = -1;
  dev_t Peripherique = 0;
  ino_t Inode = 0;
  std::chrono::steady_clock::time_point Verifiee;
  std::unordered_map<std::string, CorpsGarde> Corps;  // by name relative to the folder
  size_t TailleCorps = 0;
};

constexpr size_t kTailleMaxCorpsGarde = kTailleMaxFichierEnMemoire;
constexpr size_t kTailleMaxCorpsGardes = 16 * 1024 * 1024;  // per folder

int64_t Ns(const timespec& t) { return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec; }

InfosFichierHttp InfosDe(const struct stat& st) {
  InfosFichierHttp i;
  i.Taille = static_cast<uint64_t>(st.st_size);
  i.DateNs = Ns(st.st_mtim);
  i.Peripherique = st.st_dev;
  i.Inode = st.st_ino;
  i.ChangementNs = Ns(st.st_ctim);
  return i;
}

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

// Whether ARelatif still leads, beneath the root, to the version AInfos.
// A name in the folder itself is looked at without following it: one stat.
// A name through sub-folders is resolved beneath the root again, as an open
// would be: a folder on the way may have become a link that leaves the
// root since, and a plain stat would follow it to the same file outside.
bool MemeVersionSousRacine(int ARacine, const std::string& ARelatif, const InfosFichierHttp& AInfos) {
  struct stat st{};
  if (ARelatif.find('/') == std::string::npos) {
    if (::fstatat(ARacine, ARelatif.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) return false;
  } else {
    const Descripteur chemin{OuvrirSousRacine(ARacine, ARelatif, O_PATH)};
    if (chemin.Fd < 0 || ::fstat(chemin.Fd, &st) != 0) return false;
  }
  return S_ISREG(st.st_mode) && InfosDe(st).MemeVersion(AInfos);
}

// A small file served again costs a stat (and, below a sub-folder, a path
// resolution) instead of an open, a stat, a read and a close. The bytes come
// from the cache only when the name still leads beneath the root to the very
// version read before (same inode, size and times, the change time being out
// of a writer's reach); otherwise the file is opened beneath the root as on
// a first request.
bool LireCorpsGarde(RacineOuverte& ARacine, const std::string& ARelatif, std::string& AContenu, InfosFichierHttp& AInfos) {
  const auto it = ARacine.Corps.find(ARelatif);
  if (it == ARacine.Corps.end()) return false;
  const CorpsGarde& g = it->second;
  if (!MemeVersionSousRacine(ARacine.Fd, ARelatif, g.Infos)) {
    ARacine.TailleCorps -= g.Contenu.size();
    ARacine.Corps.erase(it);
    return false;
  }
  AContenu = g.Contenu;
  AInfos = g.Infos;
  return true;
}

void GarderCorps(RacineOuverte& ARacine, const std::string& ARelatif, const std::string& AContenu,
                 const InfosFichierHttp& AInfos) {
  if (AContenu.size() > kTailleMaxCorpsGarde || AContenu.size() != AInfos.Taille) return;
  if (AInfos.Recente()) return;
  if (ARacine.TailleCorps + AContenu.size() > kTailleMaxCorpsGardes || ARacine.Corps.size() >= 4096) {
    ARacine.Corps.clear();
    ARacine.TailleCorps = 0;
  }
  auto& g = ARacine.Corps[ARelatif];
  ARacine.TailleCorps += AContenu.size() - g.Contenu.size();
  g = CorpsGarde{AInfos, AContenu};
}

// Reads from the start, as far as the file goes; the bytes read.
size_t LireTout(int fd, std::string& AContenu) {
  size_t lu = 0;
  while (lu < AContenu.size()) {
    const ssize_t n = ::pread(fd, AContenu.data() + lu, AContenu.size() - lu, static_cast<off_t>(lu));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lu += static_cast<size_t>(n);
  }
  return lu;
}

ResultatFichierHttp LireSousDossier(RacineOuverte& ARacineOuverte, const std::string& ARelatif, std::string* AContenu,
                                    InfosFichierHttp& AInfos, std::shared_ptr<const FichierOuvertHttp>* AOuvert) {
  if (AContenu && LireCorpsGarde(ARacineOuverte, ARelatif, *AContenu, AInfos)) return ResultatFichierHttp::Ok;
  const int ARacine = ARacineOuverte.Fd;
  Descripteur f{OuvrirSousRacine(ARacine, ARelatif)};
  if (f.Fd < 0) {
    if (errno == EXDEV || errno == ELOOP) return ResultatFichierHttp::Refuse;
    return RessourcesEpuisees(errno) ? ResultatFichierHttp::Indisponible : ResultatFichierHttp::Absent;
  }
  struct stat st{};
  if (::fstat(f.Fd, &st) != 0 || !S_ISREG(st.st_mode)) return ResultatFichierHttp::Absent;
  AInfos = InfosDe(st);
  if (!AContenu) return ResultatFichierHttp::Ok;
  if (AOuvert && AInfos.Taille > kTailleMaxFichierEnMemoire) {
    AContenu->clear();
    *AOuvert = std::make_shared<const FichierOuvertHttp>(std::exchange(f.Fd, -1), AInfos);
    return ResultatFichierHttp::Ok;
  }
  AContenu->resize(AInfos.Taille);
  AContenu->resize(LireTout(f.Fd, *AContenu));
  GarderCorps(ARacineOuverte, ARelatif, *AContenu, AInfos);
  return ResultatFichierHttp::Ok;
}

}  // namespace

bool InfosFichierHttp::Recente() const {
  timespec maintenant{};
  ::clock_gettime(CLOCK_REALTIME, &maintenant);
  return Ns(maintenant) - ChangementNs < 1000000000;
}

FichierOuvertHttp::~FichierOuvertHttp() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

bool FichierOuvertHttp::Inchange() const {
  struct stat st{};
  return ::fstat(FDescripteur, &st) == 0 && InfosDe(st).MemeVersion(FInfos);
}

bool FichierOuvertHttp::Lire(std::string& AContenu) const {
  AContenu.resize(FInfos.Taille);
  return LireTout(FDescripteur, AContenu) == FInfos.Taille && Inchange();
}

std::filesystem::path JoindreSousRacine(const std::filesystem::path& ARacine, std::u16string_view ANom) {
  std::string r = ARacine.native();
  r.reserve(r.size() + ANom.size() + 8);
  size_t debut = 0;
  for (size_t i = 0; i <= ANom.size(); ++i) {
    if (i < ANom.size() && ANom[i] != u'/' && ANom[i] != u'\\') continue;
    const std::u16string_view composant = ANom.substr(debut, i - debut);
    debut = i + 1;
    if (composant.empty() || composant == u".") continue;
    // As path::operator/=: a separator unless the path is empty or ends with one.
    if (!r.empty() && r.back() != '/') r += '/';
    AjouterUtf16VersUtf8(composant, r);
  }
  return std::filesystem::path(std::move(r));
}

ResultatFichierHttp LireFichierSousRacine(const std::filesystem::path& ARacine, std::string_view ANom,
                                          std::string* AContenu, InfosFichierHttp& AInfos,
                                          std::shared_ptr<const FichierOuvertHttp>* AOuvert) {
  std::string relatif;
  if (!NomAcceptable(ANom, relatif)) return ResultatFichierHttp::Refuse;
  auto& racines = Racines();
  std::lock_guard verrou(racines.Verrou);
  RacineOuverte* racine = racines.Obtenir(ARacine, false);
  if (!racine) return RessourcesEpuisees(errno) ? ResultatFichierHttp::Indisponible : ResultatFichierHttp::Absent;
  if (AOuvert) AOuvert->reset();
  const auto r = LireSousDossier(*racine, relatif, AContenu, AInfos, AOuvert);
  if (r != ResultatFichierHttp::Absent) return r;
  // A miss: the folder may have been replaced since it was opened.
  const auto avant = std::make_pair(racine->Peripherique, racine->Inode);
  racine = racines.Obtenir(ARacine, true);
  if (!racine && RessourcesEpuisees(errno)) return ResultatFichierHttp::Indisponible;
  if (!racine || std::make_pair(racine->Peripherique, racine->Inode) == avant) return ResultatFichierHttp::Absent;
  return LireSousDossier(*racine, relatif, AContenu, AInfos, AOuvert);
}

}  // namespace platform
