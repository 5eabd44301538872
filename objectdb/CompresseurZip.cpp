#include "objectdb/CompresseurZip.h"

#include <algorithm>
#include <filesystem>

#include "platform/Texte.h"
#include "platform/Zip.h"

namespace objectdb {

void TCompresseurZip::AfterConstruction() {
  if (!FNomInitial.empty()) DefinirNomFichierZip(FNomInitial);
}

bool TCompresseurZip::AjouterFichierDepuisStream(const core::String&, core::TStream&, bool) { return false; }

namespace {
// Stored names keep their Windows form; entries use '/'.
std::string NomEntree(const core::String& ANom, bool AAvecBaseDirectory) {
  std::string n = platform::U8(ANom);
  std::replace(n.begin(), n.end(), '\\', '/');
  if (!AAvecBaseDirectory) {
    const auto p = n.find_last_of('/');
    if (p != std::string::npos) n = n.substr(p + 1);
  }
  while (!n.empty() && n.front() == '/') n.erase(0, 1);
  return n;
}
}  // namespace

TCompresseurAbZipper::~TCompresseurAbZipper() { Fermer(); }

void TCompresseurAbZipper::DefinirNomFichierZip(const core::String& ANomFichierZip) {
  Fermer();
  FNomFichierZip = ANomFichierZip;
  std::string ext = std::filesystem::path(platform::U8(ANomFichierZip)).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (ext != ".ZIP") FNomFichierZip += u".zip";
  FArchive = platform::ArchiveZipEcriture::Creer(platform::U8(FNomFichierZip));
}

bool TCompresseurAbZipper::AjouterFichier(const core::String& ANomFichier, bool AAvecBaseDirectory,
                                         const core::String& ANomFichierDisque) {
  return FArchive && FArchive->AjouterFichier(NomEntree(ANomFichier, AAvecBaseDirectory), platform::U8(ANomFichierDisque));
}

bool TCompresseurAbZipper::AjouterFichierDepuisStream(const core::String& ANomFichier, core::TStream& AStream,
                                                     bool AAvecBaseDirectory) {
  if (!FArchive) return false;
  std::vector<uint8_t> donnees(static_cast<size_t>(AStream.GetSize()));
  AStream.SetPosition(0);
  AStream.ReadBuffer(donnees.data(), static_cast<int64_t>(donnees.size()));
  return FArchive->AjouterDonnees(NomEntree(ANomFichier, AAvecBaseDirectory), std::move(donnees));
}

bool TCompresseurAbZipper::Fermer() {
  if (!FArchive) return false;
  const bool ok = FArchive->Fermer();
  FArchive.reset();
  return ok;
}

}  // namespace objectdb
