#include "platform/FichierVerrouille.h"

#include "platform/ContexteProcessus.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

namespace platform {

namespace {

std::function<void(const char*)>& Sonde() {
  static EtatProcessus<std::function<void(const char*)>> s("platform.FichierVerrouille.Sonde");
  return *s;
}
void Signaler(const char* AEtape) {
  if (Sonde()) Sonde()(AEtape);
}

// The folder a file's replacement is made in and flushed.
std::filesystem::path DossierDe(const std::filesystem::path& AFichier) {
  return AFichier.has_parent_path() ? AFichier.parent_path() : std::filesystem::path(".");
}

std::string TexteErreur(const std::string& AQuoi, const std::string& AChemin, int AErrno) {
  return AQuoi + " " + AChemin + " : " + std::strerror(AErrno);
}

// The sharing slots, one byte each, far past any content.
enum TCase : off_t { kLit, kEcrit, kInterditEcriture, kInterditLecture };
constexpr off_t kBaseCases = static_cast<off_t>(0x7FFF000000000000LL);

bool CaseTenueParUnAutre(int AFd, TCase ACase) {
  struct flock f {};
  f.l_type = F_WRLCK;
  f.l_whence = SEEK_SET;
  f.l_start = kBaseCases + ACase;
  f.l_len = 1;
  if (fcntl(AFd, F_OFD_GETLK, &f) != 0) return true;
  return f.l_type != F_UNLCK;
}

bool MarquerCase(int AFd, TCase ACase) {
  struct flock f {};
  f.l_type = F_RDLCK;
  f.l_whence = SEEK_SET;
  f.l_start = kBaseCases + ACase;
  f.l_len = 1;
  return fcntl(AFd, F_OFD_SETLK, &f) == 0;
}

// Marks what this open does and forbids, unless another holder is in its way.
bool PoserPartage(int AFd, TAccesFichier AAcces, TPartageFichier APartage) {
  const bool ecrit = AAcces == TAccesFichier::LectureEcriture;
  const bool interditEcriture = APartage != TPartageFichier::LectureEcriture;
  const bool interditLecture = APartage == TPartageFichier::Aucun;
  if (CaseTenueParUnAutre(AFd, kInterditLecture)) return false;
  if (ecrit && CaseTenueParUnAutre(AFd, kInterditEcriture)) return false;
  if (interditEcriture && CaseTenueParUnAutre(AFd, kEcrit)) return false;
  if (interditLecture && CaseTenueParUnAutre(AFd, kLit)) return false;
  return MarquerCase(AFd, kLit) && (!ecrit || MarquerCase(AFd, kEcrit)) &&
         (!interditEcriture || MarquerCase(AFd, kInterditEcriture)) &&
         (!interditLecture || MarquerCase(AFd, kInterditLecture));
}

}  // namespace

TFichierVerrouille::~TFichierVerrouille() { Fermer(); }

bool TFichierVerrouille::Ouvrir(const std::string& AChemin, TAccesFichier AAcces, TPartageFichier APartage, bool ACreer,
                                int AAttenteMs, std::string& AErreur) {
  Fermer();
  int drapeaux = (AAcces == TAccesFichier::Lecture ? O_RDONLY : O_RDWR) | O_CLOEXEC;
  if (ACreer) drapeaux |= O_CREAT;
  const int fd = ::open(AChemin.c_str(), drapeaux, 0644);
  if (fd < 0) {
    AErreur = TexteErreur("Ouverture impossible", AChemin, errno);
    return false;
  }
  auto pause = std::chrono::milliseconds(1);
  const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(AAttenteMs);
  while (!PoserPartage(fd, AAcces, APartage)) {
    if (std::chrono::steady_clock::now() >= limite) {
      ::close(fd);
      AErreur = "Fichier en cours d'utilisation " + AChemin;
      return false;
    }
    std::this_thread::sleep_for(pause);
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  FDescripteur = fd;
  FPosition = 0;
  FChemin = AChemin;
  return true;
}

void TFichierVerrouille::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
  FPosition = 0;
}

bool TFichierVerrouille::EstValide() const {
  struct stat s {};
  return FDescripteur >= 0 && ::fstat(FDescripteur, &s) == 0 && s.st_nlink > 0;
}

int64_t TFichierVerrouille::Lire(void* ABuffer, int64_t ACompte) {
  if (FDescripteur < 0 || ACompte <= 0) return 0;
  int64_t lu = 0;
  auto p = static_cast<uint8_t*>(ABuffer);
  while (lu < ACompte) {
    const ssize_t n = ::pread(FDescripteur, p + lu, static_cast<size_t>(ACompte - lu), FPosition + lu);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    lu += n;
  }
  FPosition += lu;
  return lu;
}

int64_t TFichierVerrouille::Ecrire(const void* ABuffer, int64_t ACompte) {
  if (FDescripteur < 0 || ACompte <= 0) return 0;
  int64_t ecrit = 0;
  auto p = static_cast<const uint8_t*>(ABuffer);
  FErreurEcriture = 0;
  while (ecrit < ACompte) {
    const ssize_t n = ::pwrite(FDescripteur, p + ecrit, static_cast<size_t>(ACompte - ecrit), FPosition + ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write of nothing without an error is a full device too.
      FErreurEcriture = n < 0 ? errno : ENOSPC;
      break;
    }
    ecrit += n;
  }
  FPosition += ecrit;
  return ecrit;
}

std::string TexteErreurEcriture(int AErreur) {
  switch (AErreur) {
    case 0: return "erreur inconnue";
    case ENOSPC: return "disque plein";
    case EDQUOT: return "quota du disque d\xC3\xA9pass\xC3\xA9";
    case EFBIG: return "fichier trop grand";
    case EROFS: return "disque en lecture seule";
    case EIO:
      return "erreur d'entr\xC3\xA9"
             "e-sortie du disque";
    default: return std::strerror(AErreur);
  }
}

int64_t TFichierVerrouille::Taille() const {
  struct stat s {};
  if (FDescripteur < 0 || ::fstat(FDescripteur, &s) != 0) return 0;
  return s.st_size;
}

bool TFichierVerrouille::Tronquer(int64_t ATaille) { return FDescripteur >= 0 && ::ftruncate(FDescripteur, ATaille) == 0; }

bool TFichierVerrouille::Synchroniser() { return FDescripteur >= 0 && ::fsync(FDescripteur) == 0; }

TRemplacementAtomique::TRemplacementAtomique(std::string ACible) : FCible(std::move(ACible)) {}

TRemplacementAtomique::~TRemplacementAtomique() {
  if (FTemporaire.EstOuvert()) FTemporaire.Fermer();
  if (!FFait && !FTemporaireChemin.empty()) ::unlink(FTemporaireChemin.c_str());
}

bool TRemplacementAtomique::Commencer(std::string& AErreur) {
  const std::filesystem::path cible(FCible);
  std::random_device alea;
  const auto temporaire = DossierDe(cible) / ("." + cible.filename().string() + "." + std::to_string(alea()) +
                                              std::to_string(::getpid()) + ".tmp");
  const int fd = ::open(temporaire.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    AErreur = TexteErreur("Création impossible", temporaire.native(), errno);
    return false;
  }
  FTemporaireChemin = temporaire.native();
  FTemporaire.FDescripteur = fd;
  FTemporaire.FPosition = 0;
  FTemporaire.FChemin = FTemporaireChemin;
  // The new file keeps the mode of the one it replaces.
  struct stat s {};
  if (::stat(FCible.c_str(), &s) == 0) ::fchmod(fd, s.st_mode & 07777);
  return true;
}

bool TRemplacementAtomique::Abandonner(const char* AQuoi, int AErrno, std::string& AErreur) {
  FTemporaire.Fermer();
  ::unlink(FTemporaireChemin.c_str());
  FTemporaireChemin.clear();
  AErreur = TexteErreur(AQuoi, FCible, AErrno);
  return false;
}

bool TRemplacementAtomique::Terminer(std::string& AErreur, int AErreurEcriture) {
  if (!FTemporaire.EstOuvert()) {
    AErreur = "Ecriture impossible " + FCible;
    return false;
  }
  if (AErreurEcriture != 0) return Abandonner("Ecriture impossible", AErreurEcriture, AErreur);
  Signaler("ecrit");
  if (::fsync(FTemporaire.FDescripteur) != 0) return Abandonner("Synchronisation impossible", errno, AErreur);
  Signaler("synchronise");
  const int fd = FTemporaire.FDescripteur;
  FTemporaire.FDescripteur = -1;
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(FTemporaireChemin.c_str());
    AErreur = TexteErreur("Fermeture impossible", FTemporaireChemin, e);
    FTemporaireChemin.clear();
    return false;
  }
  if (::rename(FTemporaireChemin.c_str(), FCible.c_str()) != 0)
    return Abandonner("Renommage impossible", errno, AErreur);
  FFait = true;
  Signaler("renomme");
  const int fdDossier = ::open(DossierDe(FCible).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fdDossier >= 0) {
    ::fsync(fdDossier);
    ::close(fdDossier);
  }
  return true;
}

bool RemplacerAtomiquement(const std::string& ACible, const void* AOctets, int64_t ATaille, std::string& AErreur) {
  TRemplacementAtomique remplacement(ACible);
  if (!remplacement.Commencer(AErreur)) return false;
  TFichierVerrouille& f = remplacement.Fichier();
  const bool complet = ATaille <= 0 || f.Ecrire(AOctets, ATaille) == ATaille;
  return remplacement.Terminer(AErreur, complet ? 0 : f.DerniereErreurEcriture());
}

void DefinirSondeRemplacement(std::function<void(const char*)> ASonde) { Sonde() = std::move(ASonde); }

}  // namespace platform
