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

class ArchiveZipEcriture {
 public:
  // Creates (or truncates) the archive; nullptr with the reason on failure.
  static std::unique_ptr<ArchiveZipEcriture> Creer(const std::filesystem::path& chemin, std::string* raison = nullptr);
  // An archive kept in memory: FermerEnMemoire gives its bytes, nothing
  // touches the disk.
  static std::unique_ptr<ArchiveZipEcriture> CreerEnMemoire(std::string* raison = nullptr);
  ~ArchiveZipEcriture();

  bool AjouterFichier(const std::string& nomEntree, const std::filesystem::path& source);
  bool AjouterDonnees(const std::string& nomEntree, std::vector<uint8_t> donnees);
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
  ~ArchiveZipLecture();

  std::vector<std::string> Entrees() const;
  // The entry's bytes; nullopt when absent, unreadable or larger than maxOctets.
  std::optional<std::vector<uint8_t>> Lire(const std::string& nomEntree, uint64_t maxOctets = 1ull << 31) const;

 private:
  ArchiveZipLecture() = default;
  struct Impl;
  std::unique_ptr<Impl> FImpl;
};

}  // namespace platform
