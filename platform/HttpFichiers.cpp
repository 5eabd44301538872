#include "platform/HttpFichiers.h"

#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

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

}  // namespace

ResultatFichierHttp LireFichierSousRacine(const std::filesystem::path& ARacine, std::string_view ANom,
                                          std::string* AContenu, InfosFichierHttp& AInfos) {
  std::string relatif;
  if (!NomAcceptable(ANom, relatif)) return ResultatFichierHttp::Refuse;
  Descripteur racine{::open(ARacine.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)};
  if (racine.Fd < 0) return ResultatFichierHttp::Absent;
  Descripteur f{OuvrirSousRacine(racine.Fd, relatif)};
  if (f.Fd < 0) return (errno == EXDEV || errno == ELOOP) ? ResultatFichierHttp::Refuse : ResultatFichierHttp::Absent;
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

}  // namespace platform
