#pragma once
// The arithmetic of the desktop's drawing routines, title bands, balloon
// hints and drag ghost, without a toolkit: which pixels a hatching paints,
// where a gradient's vertices lie, how a text or a path is shortened to a
// width (measured by a function the caller gives), where a balloon or the
// ghost goes on a monitor and what shape it takes, and how a title band
// places its buttons and caption. The desktop library draws from these.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/Types.h"
#include "platform/Canvas.h"
#include "desktop/rules/FormesArrondies.h"

namespace desktop::rules {

// The width in pixels of a text, as the canvas measures it.
using TLargeurTexte = std::function<int32_t(core::StringView)>;

// Sizing to a text: a button following the house style is the text plus 30
// but at least 75 wide; otherwise exactly the text. A combo box is 25 more
// than its widest text.
int32_t LargeurBoutonPourTexte(int32_t ALargeurTexte, bool ASelonCharte);
inline constexpr int32_t kHauteurBoutonCharte = 26;
inline constexpr int32_t kHauteurComboCharte = 20;
int32_t LargeurComboPourTextes(int32_t ALargeurMaxTextes);

// A run of painted pixels of a row, from the row's left edge.
struct TSegment {
  int32_t Debut = 0, Longueur = 0;
  friend bool operator==(const TSegment&, const TSegment&) = default;
};
// Row k (from 0) of a diagonal hatching ALargeur wide: first
// ((k + 1) mod (AEspacement + 1)) pixels painted, then AEpaisseur blank and
// AEspacement painted pixels in turn. A negative spacing paints nothing.
std::vector<TSegment> SegmentsHachures(int32_t ALigne, int32_t ALargeur, int32_t AEspacement, int32_t AEpaisseur);

// The n vertices of an n-colour gradient over a w by h area (measured from
// the device origin): along x when horizontal, at round(w / (n - 1) * i)
// (halves to even), y 0 for even i and h for odd i; along y otherwise.
std::vector<platform::TPoint> SommetsDegrade(int32_t ALargeur, int32_t AHauteur, int32_t ANombreCouleurs,
                                             bool AHorizontal);

// Where a single-line text is drawn: asked centred and wider than the
// rectangle (text + 4 > rectangle + 1), the rectangle loses 3 pixels on
// each side and the centring goes (kept with word breaking when
// AGarderCentrageSiCoupure).
struct TPlacementTexte {
  platform::TRect Rect;
  bool Centre = false;
};
TPlacementTexte PlacerTexte(const platform::TRect& ARect, int32_t ALargeurTexte, bool ACentre, bool ACoupureMots,
                            bool AGarderCentrageSiCoupure);

// AChaine shortened, its last character at a time, with ASuffixe appended,
// until narrower than ATaille; unchanged when no form is; empty when
// ATaille is 0 or less.
void Truncate(core::String& AChaine, const TLargeurTexte& ALargeur, int32_t ATaille, core::StringView ASuffixe);
// A path narrower than ATaille: the drive (or the server of a network path)
// kept, "..." in place of the end of the folders before the last one, then
// those folders shortened down to the drive, then the tail from its start. A path at most ATaille wide, or that has not enough folders,
// comes back as it is. The widths are taken as growing with the text, so
// each shortening is found by a search from an estimate, not char by char.
core::String TruncatePath(core::StringView APath, const TLargeurTexte& ALargeur, int32_t ATaille);

// The corner of a balloon its pointer leaves from.
enum class TypePositionPointe : uint8_t { ppTopLeft, ppTopRight, ppBottomLeft, ppBottomRight };

// A balloon's rectangle (screen coordinates) put against its control (client
// area in screen coordinates) and inside the monitor's work area, and the
// corner it then points from.
struct TPlacementBulle {
  platform::TRect Rect;
  TypePositionPointe Pointe = TypePositionPointe::ppTopLeft;
};
TPlacementBulle PositionnerBulle(const platform::TRect& ARect, const platform::TRect& AControle,
                                 const platform::TRect& AMoniteur);
// The balloon's rectangle for a text rectangle: widened by twice the radius
// plus 10, heightened by 10; the radius the smallest of 8 and half each side.
struct TTailleBulle {
  platform::TRect Rect;
  int32_t Rayon = 8;
};
TTailleBulle CalculerRectBulle(const platform::TRect& ATexte, int32_t ARayonMax = 8);

// A rounded rectangle joined with a triangle (the pointer or callout).
struct TFormeBulle {
  TFormeArrondie Corps;
  platform::TPoint Triangle[3];
  bool Contient(int32_t x, int32_t y) const;
};
// The balloon hint's shape, W by H, radius r, with a 10-pixel margin on the
// pointer's sides.
TFormeBulle CreerRegionBulle(int32_t W, int32_t H, int32_t ARayon, TypePositionPointe APointe);
// The ghost's shape: a bubble with its callout at the bottom left (or right
// when turned), or a plain rounded rectangle for a drag ghost. Radius 16,
// or the smaller side when one is below 16.
TFormeBulle CalculerRegionFantome(int32_t W, int32_t H, bool ABulle, bool AInverserBulle);
// Where the ghost goes for a point on the monitor's work area (AMoniteur),
// skinned, with 3-pixel margins; ALargeurTexte is the caption's widest line.
struct TPlacementFantome {
  int32_t Left = 0, Top = 0, Width = 0;
  bool InverserBulle = false;
};
TPlacementFantome PositionnerFantome(platform::TPoint APoint, bool AAvecBulle, int32_t ALargeur, int32_t AHauteur,
                                     int32_t ALargeurTexte, const platform::TRect& AMoniteur);
// The classic ghost on the desktop's rectangle: offset 3, text width plus
// 10, a bubble kept 3 pixels inside every side without turning.
TPlacementFantome PositionnerFantomeClassique(platform::TPoint APoint, bool AAvecBulle, int32_t ALargeur,
                                              int32_t AHauteur, int32_t ALargeurTexte,
                                              const platform::TRect& ABureau);

// A title band's places: the buttons (18 by 18, from the right, 26 apart),
// the picture at left 8, the caption after it up to 8 pixels before the
// last button placed.
inline constexpr int32_t kCoteBoutonTitre = 18;
inline constexpr int32_t kHauteurTitreMin = 22;
struct TDispositionTitre {
  std::vector<int32_t> GaucheBoutons;  // in the order given
  int32_t GaucheLibelle = 8;
  int32_t LargeurMaxLibelle = 0;
};
TDispositionTitre DisposerTitre(int32_t ALargeur, int32_t ANombreBoutons, bool AAvecImage);
// The band's height following its caption: caption + 8, at least 22.
int32_t HauteurTitreAutomatique(int32_t AHauteurLibelle);
enum class TAlignementVertical : uint8_t { Haut, Centre, Bas };
struct TPlacesVerticalesTitre {
  int32_t HautLibelle = 0, HautBoutons = 0;
};
TPlacesVerticalesTitre PlacerTitreVerticalement(TAlignementVertical AAlignement, int32_t AHauteur,
                                               int32_t AHauteurLibelle);

}  // namespace desktop::rules
