#pragma once
// Files served over HTTP, opened beneath a root folder by the kernel itself
// (openat2 with RESOLVE_BENEATH): a name can never reach outside the root,
// neither by "..", nor by an absolute name, nor through a symbolic link,
// even one swapped in between a check and the open. Root folders are kept
// open between calls; one replaced or removed at its path is followed on the
// next miss and within a second in any case.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

struct InfosFichierHttp {
  uint64_t Taille = 0;
  int64_t DateNs = 0;  // modification time
  // With the size and the modification time, what tells this version of the
  // file from any other: a file replaced or written to changes one of them,
  // the change time being out of a writer's reach.
  uint64_t Peripherique = 0;
  uint64_t Inode = 0;
  int64_t ChangementNs = 0;

  bool MemeVersion(const InfosFichierHttp& AAutre) const {
    return Taille == AAutre.Taille && DateNs == AAutre.DateNs && Peripherique == AAutre.Peripherique &&
           Inode == AAutre.Inode && ChangementNs == AAutre.ChangementNs;
  }
  // Changed within the last second: the file system's clock may not yet
  // tell the next write from this one, so no later look can trust the
  // version without reading it.
  bool Recente() const;
};

// A file left open beneath its root, to be sent from its descriptor; closed
// with its last holder. Infos are those of the descriptor's own fstat.
class FichierOuvertHttp {
 public:
  FichierOuvertHttp(int ADescripteur, const InfosFichierHttp& AInfos) : FDescripteur(ADescripteur), FInfos(AInfos) {}
  ~FichierOuvertHttp();
  FichierOuvertHttp(const FichierOuvertHttp&) = delete;
  FichierOuvertHttp& operator=(const FichierOuvertHttp&) = delete;

  int Descripteur() const { return FDescripteur; }
  const InfosFichierHttp& Infos() const { return FInfos; }
  // True while the descriptor's file is still the version of Infos().
  bool Inchange() const;
  // Its whole content; false when it was cut short or changed meanwhile.
  bool Lire(std::string& AContenu) const;

 private:
  int FDescripteur;
  InfosFichierHttp FInfos;
};

// Files above this size are not kept in memory: with AOuvert they are left
// open to be sent from their descriptor.
constexpr uint64_t kTailleMaxFichierEnMemoire = 64 * 1024;

// Indisponible: the kernel could not open it for want of descriptors or
// memory; the file may well exist, so this is never to be read as Absent.
enum class ResultatFichierHttp { Ok, Absent, Refuse, Indisponible };

// ANom: UTF-8, "/" or "\" separated, relative to ARacine (a leading separator
// is ignored). A NUL, a drive letter or a name that leaves the root is
// Refuse; a missing file or a folder is Absent. AContenu may be null to only
// check the file. With AOuvert, a file over kTailleMaxFichierEnMemoire is
// not read: it is left open in *AOuvert and AContenu is emptied.
ResultatFichierHttp LireFichierSousRacine(const std::filesystem::path& ARacine, std::string_view ANom,
                                          std::string* AContenu, InfosFichierHttp& AInfos,
                                          std::shared_ptr<const FichierOuvertHttp>* AOuvert = nullptr);

// The path CheminSousRacine gives for a name it accepts (no leading
// separator, checked by NomSousRacine), joined as one string: a served
// file's path is built for every request, and std::filesystem::path splits
// the whole path again at each component it appends.
std::filesystem::path JoindreSousRacine(const std::filesystem::path& ARacine, std::u16string_view ANom);

}  // namespace platform
