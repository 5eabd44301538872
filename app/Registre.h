#pragma once
// The registry of the program, as settings files: the user part under the
// configuration folder ("registre", private to the user), the machine part
// read-only under /etc/quorvel. Keys are paths under the product's root
// "Software\Quorvel\"; each write is saved at once, atomically.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "core/Types.h"

namespace platform {
class FichierRegistre;
}

namespace app {

inline constexpr char16_t kRacineRegistre[] = u"Software\\Quorvel\\";
inline constexpr int kNombreBasesRecentes = 20;

struct TypePlacementFenetre {
  bool Maximisee = false;
  core::Integer Haut = 0, Gauche = 0, Bas = 0, Droite = 0;
};

class TRegistre {
 public:
  TRegistre(std::filesystem::path AFichierUtilisateur, std::filesystem::path AFichierMachine);
  ~TRegistre();

  // The process-wide registry (nullptr until OuvrirRegistre).
  static TRegistre* Instance();
  static void OuvrirRegistre(const std::filesystem::path& AFichierUtilisateur, const std::filesystem::path& AFichierMachine);
  static void FermerRegistre();

  // A value of a user key below the root; nullopt when missing.
  std::optional<core::String> LireUtilisateur(core::StringView ACle, core::StringView ANom) const;
  bool EcrireUtilisateur(core::StringView ACle, core::StringView ANom, core::StringView AValeur);
  // A value read under the user key followed by "Client"; empty when missing.
  core::String LireUserClef(core::StringView ANom) const;
  // An integer of a machine key below the root, with a default.
  core::Integer LireEntierMachine(core::StringView ACle, core::StringView ANom, core::Integer ADefaut) const;
  std::optional<core::String> LireMachine(core::StringView ACle, core::StringView ANom) const;

  // Recent bases: "Base 1" (the latest) to "Base 20".
  bool MemoriserBaseRecente(core::StringView ANomFichier);
  std::vector<core::String> BasesRecentes() const;

  // Window placements under "Windows" and the path parts, named by the
  // window's class and a suffix: "maximised;top;left;bottom;right".
  bool SauverPlacementFenetre(core::StringView ANomClasse, const std::vector<core::String>& AChemin,
                              core::StringView ASuffixe, const TypePlacementFenetre& APlacement);
  // The stored placement when it has its five integer fields.
  std::optional<TypePlacementFenetre> LirePlacementFenetre(core::StringView ANomClasse,
                                                           const std::vector<core::String>& AChemin,
                                                           core::StringView ASuffixe) const;
  const core::String& DerniereErreur() const { return FDerniereErreur; }

 private:
  std::unique_ptr<platform::FichierRegistre> FUtilisateur, FMachine;
  core::String FDerniereErreur;
};

// A value of the "Session" sub-key of the user key; empty when missing or
// when there is no registry.
core::String LireValeurSession(core::StringView ANom);
bool MemoriserBaseRecenteRegistre(core::StringView ANomFichier);
// The maker's internal menu shows when its check is off, or when the machine
// key "UsageInterne" holds "MenuQuorvel" = "1".
bool MenuQuorvelEstVisible(bool AVerifierRegistre);

}  // namespace app
