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
// Where a window may go, in pixels, for RestaurerPlacementFenetre. A
// rectangle is left, top, right, bottom as TypePlacementFenetre keeps them.
struct TypeRectangleFenetre {
  core::Integer Gauche = 0, Haut = 0, Droite = 0, Bas = 0;
  core::Integer Largeur() const { return Droite - Gauche; }
  core::Integer Hauteur() const { return Bas - Haut; }
};
struct TypeCadrePlacement {
  TypeRectangleFenetre Bureau;  // the whole desktop
  TypeRectangleFenetre Ecran;   // the screen the window is on
  std::optional<TypeRectangleFenetre> FichePrincipale;
  std::optional<TypeRectangleFenetre> Proprietaire;  // set when the owner is a form
};
// The form positions 0 (as designed) to 7 (centred on the owning form).
enum class TypePositionFenetre : core::Integer {
  Concue = 0, ParDefaut = 1, PositionParDefaut = 2, TailleParDefaut = 3,
  CentreEcran = 4, CentreBureau = 5, CentreFichePrincipale = 6, CentreProprietaire = 7
};
// Applies the placement SauverPlacementFenetre stored when it has its five
// fields and the window was maximised or lies wholly within the desktop:
// AFenetre and AMaximisee take it and the answer is true. Otherwise the
// answer is false and AFenetre (its size kept) is moved by APosition;
// halves are rounded toward zero. Needs no registry to move the window.
bool RestaurerPlacementFenetre(core::StringView ANomClasse, TypePositionFenetre APosition,
                               const std::vector<core::String>& AChemin, core::StringView ASuffixe,
                               const TypeCadrePlacement& ACadre, TypeRectangleFenetre& AFenetre, bool& AMaximisee);

// The maker's internal menu shows when its check is off, or when the machine
// key "UsageInterne" holds "MenuQuorvel" = "1".
bool MenuQuorvelEstVisible(bool AVerifierRegistre);

}  // namespace app
