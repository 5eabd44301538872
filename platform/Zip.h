#pragma once
// Zip archives over libzip: writing entries from files or memory, and
// reading them back. Entry names use '/' as libzip and every reader expects.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the central directory says of an entry, before anything is inflated.
struct InfoEntreeZip {
  uint64_t Index = 0;
  std::string Nom;
  uint64_t Taille = 0;            // announced inflated size
  uint64_t TailleCompressee = 0;
  bool EstDossier = false;        // name ending with '/'
  // A symbolic link, device, fifo or socket by its Unix attributes.
  bool EstSpecial = false;
};

class ArchiveZipEcriture {
 public:
  // Creates (or truncates) the archive; nullptr with the reason on failure.
  // A private archive is created, and stays, with mode 0600.
  static std::unique_ptr<ArchiveZipEcriture> Creer(const std::filesystem::path& chemin, std::string* raison = nullptr,
                                                   bool prive = false);
  // An archive kept in memory: FermerEnMemoire gives its bytes, nothing
  // touches the disk.
  static std::unique_ptr<ArchiveZipEcriture> CreerEnMemoire(std::string* raison = nullptr);
  ~ArchiveZipEcriture();

  bool AjouterFichier(const std::string& nomEntree, const std::filesystem::path& source);
  bool AjouterDonnees(const std::string& nomEntree, std::vector<uint8_t> donnees);
  // Gives the last added entry Unix attributes (type and permission bits).
  bool FixerModeUnix(const std::string& nomEntree, uint32_t mode);
  // Writes the archive to disk; false (and the file absent) on failure.
  bool Fermer();
  // The archive's bytes (an archive made by CreerEnMemoire); nullopt on failure.
  std::optional<std::string> FermerEnMemoire();

 private:
  ArchiveZipEcriture() = default;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

class ArchiveZipLecture {
 public:
  static std::unique_ptr<ArchiveZipLecture> Ouvrir(const std::filesystem::path& chemin, std::string* raison = nullptr);
  // Over a copy of the archive's bytes.
  static std::unique_ptr<ArchiveZipLecture> OuvrirEnMemoire(std::string_view octets, std::string* raison = nullptr);
  // Over bytes that the caller keeps alive as long as the reader.
  static std::unique_ptr<ArchiveZipLecture> OuvrirMemoire(const void* donnees, size_t taille,
                                                          std::string* raison = nullptr);
  ~ArchiveZipLecture();

  std::vector<std::string> Entrees() const;
  std::vector<InfoEntreeZip> InfosEntrees() const;
  // The entry's bytes; nullopt when absent, unreadable or larger than maxOctets.
  std::optional<std::vector<uint8_t>> Lire(const std::string& nomEntree, uint64_t maxOctets = 1ull << 31) const;

  enum class Extraction { Ok, Illisible, TropGrande, PlusQuAnnonce, EcritureImpossible };
  // Inflates an entry into an open file, counting the bytes as they come:
  // more than maxOctets gives TropGrande, more than the announced size
  // PlusQuAnnonce; ecrits says how many bytes were written.
  Extraction ExtraireVers(uint64_t index, int descripteur, uint64_t maxOctets, uint64_t& ecrits) const;

 private:
  ArchiveZipLecture() = default;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

// Creates (truncating) the file at the relative path `composants` beneath
// the folder `racine`, making the missing folders, never following a
// symbolic link below `racine` nor opening anything but a regular file;
// -1 with the reason otherwise. The caller closes the descriptor.
// `dernier` keeps the folder opened for the previous file: the next file of
// the same folder is created in it without walking the path again.
struct DossierOuvert {
  std::filesystem::path Racine;
  std::vector<std::string> Composants;
  int Descripteur = -1;
  DossierOuvert() = default;
  DossierOuvert(const DossierOuvert&) = delete;
  DossierOuvert& operator=(const DossierOuvert&) = delete;
  ~DossierOuvert();
};
int CreerFichierSousDossier(const std::filesystem::path& racine, const std::vector<std::string>& composants,
                            unsigned mode, std::string* raison = nullptr, DossierOuvert* dernier = nullptr);

}  // namespace platform
