#pragma once
// The contract through which base files and their companions go into a zip
// archive; TCompresseurAbZipper is the concrete compressor over platform/Zip.
#include <memory>

#include "core/Flux.h"
#include "core/ObjetInterfacable.h"

namespace platform {
class ArchiveZipEcriture;
}

namespace objectdb {

class TCompresseurZip : public core::TObject {
 public:
  // Build with core::Creer<T>(ANomFichierZip): a given name reaches
  // DefinirNomFichierZip once the object is complete.
  explicit TCompresseurZip(core::String ANomFichierZip = {}) : FNomInitial(std::move(ANomFichierZip)) {}

  void AfterConstruction() override;

  virtual void DefinirNomFichierZip(const core::String& ANomFichierZip) = 0;
  virtual bool AjouterFichier(const core::String& ANomFichier, bool AAvecBaseDirectory,
                              const core::String& ANomFichierDisque) = 0;
  virtual bool AjouterFichierDepuisStream(const core::String& ANomFichier, core::TStream& AStream,
                                          bool AAvecBaseDirectory);

 private:
  core::String FNomInitial;
};

// Entries are named by ANomFichier; without AAvecBaseDirectory only its last
// component is kept. The archive is written when the compressor is closed or
// freed.
class TCompresseurAbZipper : public TCompresseurZip {
 public:
  using TCompresseurZip::TCompresseurZip;
  ~TCompresseurAbZipper() override;

  void DefinirNomFichierZip(const core::String& ANomFichierZip) override;
  bool AjouterFichier(const core::String& ANomFichier, bool AAvecBaseDirectory,
                      const core::String& ANomFichierDisque) override;
  bool AjouterFichierDepuisStream(const core::String& ANomFichier, core::TStream& AStream,
                                  bool AAvecBaseDirectory) override;
  // Writes the archive; false when it could not be written.
  bool Fermer();
  const core::String& NomFichierZip() const { return FNomFichierZip; }

 private:
  core::String FNomFichierZip;
  std::unique_ptr<platform::ArchiveZipEcriture> FArchive;
};

}  // namespace objectdb
