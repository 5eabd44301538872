#pragma once
// Files, folders and disks for the rest of the code base, over
// std::filesystem, statvfs and /proc/mounts. Names cross this API as UTF-16,
// the code base's text; the native separator is "/". Nothing here raises:
// failures answer false, 0 or an error text.
//
// Stored values (settings, base rows, requests) keep their Windows form with
// backslashes; CheminSousRacine is the one way to turn such a value into a
// path, and every path built from data or from a request goes through it.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The stored relative path (either separator) under `racine`. Refused
// (nullopt): an absolute path, a UNC path, a drive letter or any ':', a ".."
// component, a NUL character. "." and empty components are dropped, so an
// empty value names `racine` itself. The check is lexical: links inside the
// root are the installer's business.
std::optional<std::filesystem::path> CheminSousRacine(const std::filesystem::path& racine,
                                                      std::u16string_view cheminStocke);
std::optional<std::filesystem::path> CheminSousRacine(const std::filesystem::path& racine,
                                                      std::string_view cheminStockeUtf8);

// The one lexical test of a relative name (either separator) read under a
// root: no ".." component, and no ':' (a drive letter, a stream name) or NUL
// anywhere. A leading separator is the caller's to judge (CheminSousRacine
// refuses it, a request path has one).
bool NomSousRacine(std::u16string_view nom);
bool NomSousRacine(std::string_view nomUtf8);
// Whether the name (either separator) has a ".." component. The bytes of a
// UTF-8 name answer as its text: no byte of a longer sequence is ASCII.
bool AUnComposantParent(std::u16string_view nom);
bool AUnComposantParent(std::string_view nomUtf8);

// UTF-16 text <-> native path (UTF-8 bytes on disk).
std::filesystem::path VersChemin(std::u16string_view texte);
std::u16string DepuisChemin(const std::filesystem::path& chemin);

// Windows-style mask matching ("*", "?", "*.*" matching every name), ASCII
// case-insensitive as the stored masks expect.
bool CorrespondAuMasque(std::u16string_view nom, std::u16string_view masque);

struct TPath {
  static constexpr char16_t Delimiteur = u'/';
  // AFileName alone when ADirectory is empty or AFileName is absolute;
  // otherwise ADirectory, a delimiter when missing, then AFileName.
  static std::u16string Make(std::u16string_view ADirectory, std::u16string_view AFileName, bool AExpand = false);
  // A file or a folder.
  static bool Exists(std::u16string_view APath);
  static std::u16string AjouterDelimiteur(std::u16string_view APath);
};

struct TFile {
  static bool Exists(std::u16string_view APath);  // a file (not a folder)
  static std::u16string ExpandName(std::u16string_view ANom);
  static int64_t GetSize(std::u16string_view ANom);  // -1 when it cannot be read
  // Local date-time in days since 1899-12-30; 0 when it cannot be read.
  static double LastWriteTime(std::u16string_view ANom);
  // Creates and deletes a file with a fresh GUID name: the only sure test.
  static bool DroitReelDEcrireDansRepertoire(std::u16string_view ARepertoire);
};

struct TDirectory {
  static bool Exists(std::u16string_view APath);
  // With every missing parent; true when the folder exists afterwards.
  static bool CreateDirectory(std::u16string_view APath);
  // With ARecursive the content goes first. Links are removed, never followed.
  static bool Delete(std::u16string_view APath, bool ARecursive, std::u16string& AErreur);
  // Deletes the matching files of the folder and of its sub-folders; with a
  // match-all filter the emptied sub-folders go too. Stops at the first failure.
  static bool DeleteContent(std::u16string_view APath, std::u16string_view AFiltre, std::u16string& AErreur);
  static int FilesCount(std::u16string_view APath);
  static int AllFilesCount(std::u16string_view APath, std::u16string_view AMasque);
  // Matching names, sorted; without AQueLesFichiers folders are listed too,
  // except those whose name begins with ".".
  static std::vector<std::u16string> GetFiles(std::u16string_view APath, std::u16string_view AMasque,
                                              bool AQueLesFichiers);
};

struct TDisqueInfos {
  // Whether the file system holding the path (or its nearest existing
  // parent) answers; when not, a message for the user.
  static bool LeDisqueEstPret(std::u16string_view ANom, std::u16string& AMessage);
  // Free and total bytes of that file system; false when unknown.
  static bool Espace(std::u16string_view ANom, uint64_t& ALibre, uint64_t& ATotal);
  // The type of the file system holding the path, from /proc/mounts ("ext4", "nfs"...).
  static std::string TypeSystemeFichiers(std::u16string_view ANom);
  // nfs, cifs, smb, sshfs and the like.
  static bool EstDistant(std::u16string_view ANom);
  // The mount flags of that file system (statvfs's f_flag); 0 when unknown.
  static uint64_t DrapeauxMontage(std::u16string_view ANom);
};

}  // namespace platform
