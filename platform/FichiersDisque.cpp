#include "platform/FichiersDisque.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <fstream>

#include "platform/Horloge.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

double DateLocale(time_t ASecondes, long ANanosecondes) {
  std::tm l{};
  localtime_r(&ASecondes, &l);
  return EncoderDate(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) +
         EncoderHeure(l.tm_hour, l.tm_min, l.tm_sec, static_cast<int>(ANanosecondes / 1000000));
}

// The mount table escapes blanks and the like as \ooo.
std::string DesEchapper(const std::string& s) {
  std::string r;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] >= '0' && s[i + 1] <= '7' && s[i + 2] >= '0' &&
        s[i + 2] <= '7' && s[i + 3] >= '0' && s[i + 3] <= '7') {
      r += static_cast<char>((s[i + 1] - '0') * 64 + (s[i + 2] - '0') * 8 + (s[i + 3] - '0'));
      i += 3;
      continue;
    }
    r += s[i];
  }
  return r;
}

fs::path PlusProcheExistant(fs::path p) {
  std::error_code ec;
  p = fs::absolute(p, ec);
  while (!p.empty() && !fs::exists(fs::symlink_status(p, ec))) {
    if (p == p.parent_path()) break;
    p = p.parent_path();
  }
  return p;
}

}  // namespace

bool DateCreationFichier(const fs::path& AFichier, double& ADate) {
  struct statx x{};
  if (::statx(AT_FDCWD, AFichier.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BTIME | STATX_MTIME, &x) == 0) {
    if (x.stx_mask & STATX_BTIME) {
      ADate = DateLocale(static_cast<time_t>(x.stx_btime.tv_sec), static_cast<long>(x.stx_btime.tv_nsec));
      return true;
    }
    ADate = DateLocale(static_cast<time_t>(x.stx_mtime.tv_sec), static_cast<long>(x.stx_mtime.tv_nsec));
    return true;
  }
  struct stat st{};
  if (::lstat(AFichier.c_str(), &st) != 0) return false;
  ADate = DateLocale(st.st_mtim.tv_sec, st.st_mtim.tv_nsec);
  return true;
}

bool EstSurDisqueAmovible(const fs::path& AChemin) {
  return EstSurDisqueAmovible(AChemin, "/proc/mounts", "/sys");
}

bool EstSurDisqueAmovible(const fs::path& AChemin, const fs::path& AMontages, const fs::path& ARacineSys) {
  const std::string cible = PlusProcheExistant(AChemin).native();
  std::ifstream f(AMontages);
  std::string dev, point, reste, peripherique;
  size_t longueur = 0;
  while (f >> dev >> point && std::getline(f, reste)) {
    point = DesEchapper(point);
    const bool dedans = cible == point || (cible.starts_with(point) && (point == "/" || (cible.size() > point.size() &&
                                                                                          cible[point.size()] == '/')));
    if (dedans && point.size() >= longueur) {
      longueur = point.size();
      peripherique = DesEchapper(dev);
    }
  }
  if (!peripherique.starts_with("/dev/")) return false;
  std::error_code ec;
  // /dev/disk/by-label/... and /dev/mapper/... are links to the device.
  const fs::path reel = fs::weakly_canonical(peripherique, ec);
  const std::string nom = (ec ? fs::path(peripherique) : reel).filename().native();
  if (nom.empty()) return false;
  fs::path bloc = fs::weakly_canonical(ARacineSys / "class" / "block" / nom, ec);
  if (ec) return false;
  // A partition's flag is its disk's: the folder above it.
  if (fs::exists(bloc / "partition", ec)) bloc = bloc.parent_path();
  std::ifstream drapeau(bloc / "removable");
  int valeur = 0;
  return drapeau >> valeur && valeur == 1;
}

}  // namespace platform
