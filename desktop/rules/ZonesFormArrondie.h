#pragma once
// Toolkit-free geometry of the rounded forms: which zone of the window a
// point falls in (the window system's hit-test codes), the border-width rule
// and the scale that fits a form into the work area.
//
// Coordinates are the form's client coordinates: x from the window's left,
// y from the top of the client area, which starts below the title band
// (title height + 4) when the title is shown.
#include <cstdint>

#include "platform/Canvas.h"

namespace desktop::rules {

enum class TZoneForme : int32_t {
  Client = 1,       // HTCLIENT
  Gauche = 10,      // HTLEFT
  Droite = 11,      // HTRIGHT
  Haut = 12,        // HTTOP
  Bas = 15,         // HTBOTTOM
  BasDroite = 17,   // HTBOTTOMRIGHT
  BoutonTitre = 18, // HTBORDER: a title button
  Titre = 19,       // HTOBJECT: the rest of the title, which drags the form
};

struct TGeometrieForme {
  int32_t Largeur = 0, Hauteur = 0;  // the whole form
  bool TitreVisible = true;
  int32_t HauteurTitre = 0;
  platform::TRect RectTitre;    // where the title sits (client coordinates)
  platform::TRect RectPoignee;  // the size grip (client coordinates)
  bool Redimensionnable = false;
};

// The zone of a client point. ABoutonTitre: whether a visible title button
// stands at that point (asked only inside the title).
TZoneForme ZoneForme(const TGeometrieForme& AForme, int32_t x, int32_t y, bool ABoutonTitre);

// Writing BorderWidth: at least the outline's border plus 0.3 of its radius
// (rounded to the nearest, ties to even); the value itself without outline.
int32_t LargeurBordureForme(int32_t AValeur, bool AAvecContour, int32_t ALargeurBordureContour, int32_t ARayon);

// The percentage that fits a form into the work area (100 or more: it fits).
int32_t EchelleAjustement(int32_t ALargeurTravail, int32_t AHauteurTravail, int32_t ALargeurForme,
                          int32_t AHauteurForme);

}  // namespace desktop::rules
