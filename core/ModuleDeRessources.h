#pragma once
// A language module file owned by its user (see core/Langue.h), apart so that
// Langue.h's many includers need not parse <filesystem>.
#include <filesystem>

#include "core/Langue.h"

namespace core {

// One module file; unloads the module it still owns when freed.
class TModuleDeRessources {
 public:
  explicit TModuleDeRessources(std::filesystem::path ANomFichier) : FNomFichier(std::move(ANomFichier)) {}
  ~TModuleDeRessources();
  TModuleDeRessources(const TModuleDeRessources&) = delete;
  TModuleDeRessources& operator=(const TModuleDeRessources&) = delete;

  // Loads the file when no handle is owned; with AAppelantProprietaire the
  // caller takes the handle (the next call loads again).
  THandleModule Handle(bool AAppelantProprietaire);
  void AttacherATousLesModules();
  // Brings the file up to date from a folder holding newer module files and
  // their ".md5" companions. Web locations are not reachable here: false.
  bool MettreAJour(const String& ACheminMiseAJour);

 private:
  std::filesystem::path FNomFichier;
  THandleModule FDernierHandle = 0;
};

}  // namespace core
