// Draws the desktop's skin pictures and named images, every one of them
// here, in the "Olive" colours with fuchsia as the transparent colour (the
// main window's home picture in colours of its own), and
// writes:
//   - the skin file (desktop/rules/FichierSkin.h tells its layout);
//   - a C++ source holding the named images and cursors as PNG bytes, which
//     the desktop library compiles in as named resources of the program.
//   GenererSkin <skin file> <source file>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/KxGraphicType.h"
#include "platform/Png.h"
#include "desktop/rules/FichierSkin.h"

namespace {

using core::Integer;

constexpr Integer kFuchsia = 0xFF00FF;

// A picture under construction, pixels as Windows colours.
struct TDessin {
  int L, H;
  std::vector<Integer> P;
  TDessin(int l, int h) : L(l), H(h), P(static_cast<size_t>(l) * h, kFuchsia) {}
  void Point(int x, int y, Integer c) {
    if (x >= 0 && y >= 0 && x < L && y < H) P[static_cast<size_t>(y) * L + x] = c;
  }
  void Rect(int x, int y, int l, int h, Integer c) {
    for (int j = y; j < y + h; ++j)
      for (int i = x; i < x + l; ++i) Point(i, j, c);
  }
  // A framed box with rounded corners, its fill going from light to dark.
  void Boite(int x, int y, int l, int h, Integer cadre, Integer haut, Integer bas, int rayon = 2) {
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < l; ++i) {
        const int dx = i < rayon ? rayon - i : (i >= l - rayon ? i - (l - rayon - 1) : 0);
        const int dy = j < rayon ? rayon - j : (j >= h - rayon ? j - (h - rayon - 1) : 0);
        if (dx * dx + dy * dy > rayon * rayon) continue;
        const bool bord = i == 0 || j == 0 || i == l - 1 || j == h - 1 || dx * dx + dy * dy > (rayon - 1) * (rayon - 1);
        Point(x + i, y + j, bord ? cadre : (j * 2 < h ? haut : bas));
      }
  }
  std::string Png() const {
    std::vector<uint8_t> rgb;
    rgb.reserve(P.size() * 3);
    for (Integer c : P) {
      rgb.push_back(static_cast<uint8_t>(c & 0xFF));
      rgb.push_back(static_cast<uint8_t>((c >> 8) & 0xFF));
      rgb.push_back(static_cast<uint8_t>((c >> 16) & 0xFF));
    }
    return platform::EncoderPngRGB(L, H, rgb.data());
  }
  // With a palette: a picture of few colours decodes at a third of the cost.
  std::string PngPalette() const {
    std::vector<uint32_t> palette;
    std::vector<uint8_t> indices;
    indices.reserve(P.size());
    for (Integer c : P) {
      const uint32_t rgb = (static_cast<uint32_t>(c) & 0xFF) << 16 | (static_cast<uint32_t>(c) & 0xFF00) |
                           (static_cast<uint32_t>(c) >> 16 & 0xFF);
      auto it = std::find(palette.begin(), palette.end(), rgb);
      if (it == palette.end()) {
        if (palette.size() == 256) return Png();
        it = palette.insert(palette.end(), rgb);
      }
      indices.push_back(static_cast<uint8_t>(it - palette.begin()));
    }
    return platform::EncoderPngPalette(L, H, indices.data(), palette);
  }
};

const core::TJeuxCouleurs& O = core::kJeuxCouleursOlive;

// One control picture: four states side by side (normal, active, down,
// disabled), each l by h.
struct TControle {
  const char16_t* Nom;
  int L, H;
  int Ancre;
  desktop::rules::TModeRedimensionnement Mode;
};

TDessin DessinControle(const TControle& c) {
  TDessin d(c.L * 4, c.H);
  const Integer fonds[4][2] = {{O.CouleurLight, O.CouleurClaire},
                               {O.CouleurLegere, O.CouleurMoyen1},
                               {O.CouleurMoyen1, O.CouleurMoyen2},
                               {0xF0F0F0, 0xD8D8D8}};
  for (int e = 0; e < 4; ++e)
    d.Boite(e * c.L, 0, c.L, c.H, e == 3 ? 0xA0A0A0 : O.CouleurFoncee, fonds[e][0], fonds[e][1], c.Ancre > 2 ? 3 : 1);
  return d;
}

// A 16 by 16 named image: a framed tile with a glyph chosen by the name.
TDessin DessinNomme(const std::u16string& nom) {
  TDessin d(16, 16);
  d.Boite(0, 0, 16, 16, O.CouleurFoncee, O.CouleurLight, O.CouleurClaire, 3);
  const Integer t = O.CouleurSombre;
  auto contient = [&](const char16_t* s) { return nom.find(s) != std::u16string::npos; };
  if (contient(u"+Ajout") || contient(u"Agrandissement") || contient(u"PleinEcran")) {
    d.Rect(4, 7, 8, 2, t);
    d.Rect(7, 4, 2, 8, t);
  } else if (contient(u"+Retrait")) {
    d.Rect(4, 7, 8, 2, t);
  } else if (contient(u"Haut")) {
    for (int i = 0; i < 5; ++i) d.Rect(8 - i, 5 + i, 2 * i, 1, t);
  } else if (contient(u"Bas") || contient(u"Deployer")) {
    for (int i = 0; i < 5; ++i) d.Rect(3 + i, 6 + i, 10 - 2 * i, 1, t);
  } else if (contient(u"3Points")) {
    for (int i = 0; i < 3; ++i) d.Rect(3 + 4 * i, 10, 2, 2, t);
  } else if (contient(u"crayon")) {
    for (int i = 0; i < 8; ++i) d.Rect(4 + i, 11 - i, 2, 2, t);
  } else if (contient(u"Croix")) {
    for (int i = 0; i < 8; ++i) {
      d.Point(4 + i, 4 + i, t);
      d.Point(11 - i, 4 + i, t);
    }
  } else if (contient(u"Imp")) {
    // Page layouts: one bar per page the name counts.
    int n = 1;
    for (char16_t ch : nom)
      if (ch >= u'1' && ch <= u'9') n = ch - u'0';
    const bool paysage = contient(u"Paysage");
    d.Rect(paysage ? 2 : 4, paysage ? 4 : 2, paysage ? 12 : 8, paysage ? 8 : 12, O.CouleurLight);
    for (int i = 0; i < n; ++i) d.Rect(5 + (i % 3) * 2, 4 + (i / 3) * 4, 1, 3, t);
  } else {
    // Any other: a dot whose place follows the name, so that no two
    // neighbours look the same.
    size_t h = 0;
    for (char16_t ch : nom) h = h * 31 + ch;
    d.Rect(4 + static_cast<int>(h % 6), 4 + static_cast<int>((h / 6) % 6), 3, 3, t);
  }
  return d;
}

// The skinned list's pictures. A tool or level button is a strip of six
// 15 by 15 frames (normal, disabled, pressed, down, under the mouse, down
// under the mouse) with its glyph; the sort cursor a small triangle
// pointing at its column; the plain sorted list's two cursors are drawn in
// greys, with one or two bars telling them apart (they are not recoloured).
const char16_t* const kImagesListe[] = {u"TriCurseur",      u"DeployerPourListe", u"ClefPourListe", u"CrayonPourListe",
                                        u"PoubellePourListe", u"BtnListeVide",    u"CumulLight",    u"CumulClair",
                                        u"CumulMoyen",      u"CumulFonce",        u"CumulSombre",   u"CumulSans",
                                        u"CURSEURTRI1",     u"CURSEURTRI2"};

void Triangle(TDessin& d, int x, int y, int l, Integer cadre, Integer fond) {
  for (int j = 0; j <= l / 2; ++j)
    for (int i = j; i < l - j; ++i) d.Point(x + i, y + j, (i == j || i == l - 1 - j || j == 0) ? cadre : fond);
}

TDessin DessinListe(const std::u16string& nom) {
  if (nom == u"TriCurseur") {
    TDessin d(9, 9);
    Triangle(d, 0, 2, 9, O.CouleurSombre, O.CouleurMoyen1);
    return d;
  }
  if (nom == u"CURSEURTRI1" || nom == u"CURSEURTRI2") {
    TDessin d(12, 16);
    Triangle(d, 0, 8, 12, 0x000000, 0x808080);
    d.Rect(3, 1, 2, 6, 0x000000);
    if (nom == u"CURSEURTRI2") d.Rect(7, 1, 2, 6, 0x000000);
    return d;
  }
  TDessin d(6 * 15, 15);
  const Integer fonds[6] = {O.CouleurLight, 0xF0F0F0, O.CouleurMoyen1, O.CouleurClaire, O.CouleurLegere, O.CouleurMoyen2};
  Integer fondNiveau = -1;
  if (nom == u"CumulLight") fondNiveau = O.CouleurLight;
  if (nom == u"CumulClair") fondNiveau = O.CouleurClaire;
  if (nom == u"CumulMoyen") fondNiveau = O.CouleurMoyen2;
  if (nom == u"CumulFonce") fondNiveau = O.CouleurFoncee;
  if (nom == u"CumulSombre") fondNiveau = O.CouleurSombre;
  if (nom == u"CumulSans") fondNiveau = 0xFFFFFF;
  for (int k = 0; k < 6; ++k) {
    const int x = 15 * k;
    const bool inactif = k == 1;
    const Integer cadre = inactif ? 0xA0A0A0 : O.CouleurFoncee;
    const Integer fond = fondNiveau >= 0 && !inactif ? fondNiveau : fonds[k];
    d.Boite(x, 0, 15, 15, cadre, fond, fond, 2);
    const Integer t = inactif ? 0xA0A0A0 : O.CouleurSombre;
    const int e = (k == 2 || k == 3 || k == 5) ? 1 : 0;  // pressed: the glyph moves down
    if (nom == u"DeployerPourListe") {
      for (int i = 0; i < 4; ++i) d.Rect(x + 4 + i, 5 + i + e, 7 - 2 * i, 1, t);
    } else if (nom == u"ClefPourListe") {
      d.Rect(x + 3, 4 + e, 4, 4, t);
      d.Rect(x + 4, 5 + e, 2, 2, fond);
      d.Rect(x + 7, 5 + e, 5, 2, t);
      d.Rect(x + 10, 7 + e, 2, 2, t);
    } else if (nom == u"CrayonPourListe") {
      for (int i = 0; i < 7; ++i) d.Rect(x + 3 + i, 10 - i + e, 2, 2, t);
    } else if (nom == u"PoubellePourListe") {
      d.Rect(x + 4, 3 + e, 7, 1, t);
      d.Rect(x + 5, 5 + e, 5, 6, t);
      d.Rect(x + 7, 6 + e, 1, 4, fond);
    } else if (nom == u"CumulSans") {
      for (int i = 0; i < 9; ++i) d.Point(x + 3 + i, 11 - i + e, t);
    }
  }
  return d;
}

// The help character: six 18 by 18 images side by side (a strip of frames
// for the band's help button; the assistant sheet shows image 3).
TDessin DessinMonsieurFiche() {
  TDessin d(6 * 18, 18);
  for (int k = 0; k < 6; ++k) {
    const int x = 18 * k;
    d.Boite(x, 0, 18, 18, O.CouleurFoncee, O.CouleurLight, O.CouleurClaire, 3);
    d.Rect(x + 6, 3, 6, 6, O.CouleurMoyen2);   // head
    d.Rect(x + 5, 10, 8, 5, O.CouleurSombre);  // sheet held in front
    d.Rect(x + 3 + 2 * k, 15, 2, 1, O.CouleurSombre);
  }
  return d;
}

// The endless gauge's image: a 12 by 12 rounded block, its fill the
// dominant colour (the gauge recolours that one to its own).
TDessin DessinJaugeInfinie() {
  TDessin d(12, 12);
  d.Boite(0, 0, 12, 12, O.CouleurFoncee, O.CouleurMoyen1, O.CouleurMoyen1, 3);
  return d;
}

// The main window's home picture, 400 by 250: the server in the middle,
// linked to a browser's screen, a laptop and a phone, on a pale ground
// that darkens towards the bottom. Laid out on a 480 by 300 grid, scaled.
TDessin DessinAccueil() {
  constexpr int L = 400, H = 250;
  const auto k = [](int v) { return v * 5 / 6; };
  TDessin d(L, H);
  for (int y = 0; y < H; ++y) {
    const int v = 250 - y * 30 / H;
    d.Rect(0, y, L, 1, core::CouleurDepuisRRGGBB(static_cast<uint32_t>((v - 6) << 16 | (v - 2) << 8 | v)));
  }
  const Integer trait = core::CouleurDepuisRRGGBB(0x5A7394), sombre = core::CouleurDepuisRRGGBB(0x33445C);
  const Integer clair = core::CouleurDepuisRRGGBB(0xDCE6F2), ecran = core::CouleurDepuisRRGGBB(0x9CC3E6);
  const Integer blanc = core::CouleurDepuisRRGGBB(0xF4F7FB), vert = core::CouleurDepuisRRGGBB(0x3CB371);
  // Rectangles and boxes given on the grid.
  const auto rect = [&](int x, int y, int l, int h, Integer c) {
    d.Rect(k(x), k(y), k(x + l) - k(x), k(y + h) - k(y), c);
  };
  const auto boite = [&](int x, int y, int l, int h, Integer cadre, Integer haut, Integer bas, int rayon) {
    d.Boite(k(x), k(y), k(x + l) - k(x), k(y + h) - k(y), cadre, haut, bas, rayon);
  };
  // A line of the given thickness from (x0, y0) to (x1, y1).
  const auto ligne = [&](int x0, int y0, int x1, int y1, int e, Integer c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
      d.Rect(k(x0 + (x1 - x0) * i / std::max(n, 1)) - e / 2, k(y0 + (y1 - y0) * i / std::max(n, 1)) - e / 2, e, e, c);
  };
  // The links first, under the devices; a dot along each.
  const struct {
    int X, Y, PointX, PointY;
  } bouts[] = {{96, 118, 168, 128}, {384, 118, 312, 128}, {240, 250, 240, 212}};
  for (const auto& b : bouts) {
    ligne(240, 140, b.X, b.Y, 4, trait);
    boite(b.PointX - 6, b.PointY - 6, 12, 12, sombre, vert, vert, 4);
  }
  // The server: a tower with three drive bays and their lights.
  boite(206, 86, 68, 116, sombre, clair, core::CouleurDepuisRRGGBB(0xB8C7DA), 5);
  for (int n = 0; n < 3; ++n) {
    boite(216, 100 + 26 * n, 48, 18, trait, blanc, clair, 2);
    rect(254, 107 + 26 * n, 5, 5, vert);
  }
  // The browser's screen on its foot.
  boite(40, 70, 112, 80, sombre, sombre, sombre, 4);
  rect(46, 76, 100, 62, ecran);
  rect(46, 76, 100, 10, trait);
  for (int n = 0; n < 3; ++n) rect(54, 94 + 12 * n, 60 + 8 * (n % 2), 5, blanc);
  rect(88, 150, 16, 14, sombre);
  rect(70, 164, 52, 6, sombre);
  // The laptop: its screen and its keyboard.
  boite(340, 76, 90, 62, sombre, sombre, sombre, 4);
  rect(346, 82, 78, 50, ecran);
  boite(326, 138, 118, 12, sombre, trait, trait, 3);
  // The phone.
  boite(222, 222, 38, 64, sombre, sombre, sombre, 5);
  rect(226, 230, 30, 44, ecran);
  rect(237, 278, 8, 3, clair);
  return d;
}

// The named images of the skins and the common ones, each drawn once.
const char16_t* const kImagesNommees[] = {
    u"CroixPourFermetureFenetre", u"MonsieurFiche", u"OutilsPourBandeauTitre", u"PhotoPourBandeauTitre",
    u"ContactPourBandeauTitre", u"PunaisePourBandeauTitre", u"AssistantSaisieAppreciation",
    u"PleinEcranPourBandeauTitre", u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points",
    u"ModifEnMultiSelection", u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon",
    u"DeployerDetailLigne", u"SystemeListe", u"SystemeParametres", u"AgrandissementFicheCours",
    u"Impportrait1ZKT", u"Impportrait2ZKTHorizontal", u"Impportrait2ZKTVertical", u"Impportrait3ZKTHorizontal",
    u"Impportrait3ZKTVertical", u"Impportrait4ZKT", u"Impportrait6ZKTHorizontal", u"Impportrait6ZKTVertical",
    u"ImpPaysage1ZKT", u"ImpPaysage2ZKTHorizontal", u"ImpPaysage2ZKTVertical", u"ImpPaysage3ZKTHorizontal",
    u"ImpPaysage3ZKTVertical", u"ImpPaysage4ZKT", u"ImpPaysage6ZKTHorizontal", u"ImpPaysage6ZKTVertical",
    u"choixFamille", u"MessageInformationIcone", u"MessageConfirmationIcone",
    u"LogoQuorvelFairePatienter"};

// The program's named cursors, 32 by 32: an arrow whose tip (1, 1) is the
// hot spot, and a mark chosen by the name (a brush of its colour for the
// paint brushes).
const char16_t* const kCurseursNommes[] = {
    u"CurseurClicDroit", u"CurseurDoubleClic", u"CurseurFlecheAvecPoigneeVersLeBas",
    u"CurseurFlecheAvecPoigneeVersLeHaut", u"CurseurFlecheAvecPoigneeDoubleVerticale",
    u"CurseurFlecheAvecPoigneeVersLaDroite", u"CurseurFlecheAvecPoigneeVersLaGauche",
    u"CurseurFlecheAvecPoigneeDoubleHorizontale", u"CurDeplacerFichier", u"CurRangerFichier", u"CurDetruireFichier",
    u"CurseurAbsence", u"CurseurRetard", u"CurseurEclusion", u"CurseurSensInterdit", u"CurseurPinceau",
    u"CurseurPinceauBleu", u"CurseurPinceauBleuClair", u"CurseurPinceauMagenta", u"CurseurPinceauViolet",
    u"CurseurPinceauOrange", u"CurseurPinceauRouge", u"CurseurPinceauVert", u"CurseurCliclong",
    u"CurseurMainOuverte", u"CurseurCreationCours", u"CurseurInfirmerie", u"CurseurClic", u"CurseurPinceauGris",
    u"CurseurAssistantActive", u"CurseurPeriodeCloturee"};

// The list's creation-row pictures, 12 by 12 on silver (their transparent
// colour): a left and a right pointer, and a plus.
const char16_t* const kImagesCreation[] = {u"CREATIONGAUCHE", u"CREATIONDROITE", u"CREATIONPLUS"};

TDessin DessinCreation(const std::u16string& nom) {
  TDessin d(12, 12);
  d.Rect(0, 0, 12, 12, 0xC0C0C0);
  if (nom == u"CREATIONPLUS") {
    d.Rect(2, 5, 8, 2, 0x000000);
    d.Rect(5, 2, 2, 8, 0x000000);
  } else {
    const bool gauche = nom == u"CREATIONGAUCHE";
    for (int i = 0; i < 5; ++i) d.Rect(gauche ? 3 + i : 8 - i, 1 + i, 1, 10 - 2 * i, 0x000000);
  }
  return d;
}

TDessin DessinCurseur(const std::u16string& nom) {
  TDessin d(32, 32);
  // The arrow: black outline, white inside.
  for (int y = 1; y <= 16; ++y)
    for (int x = 1; x <= 1 + (y < 12 ? y - 1 : 10 - (y - 12) * 2); ++x) {
      const bool bord = x == 1 || x == 1 + (y < 12 ? y - 1 : 10 - (y - 12) * 2) || y == 16;
      d.Point(x, y, bord ? 0 : 0xFFFFFF);
    }
  auto contient = [&](const char16_t* s) { return nom.find(s) != std::u16string::npos; };
  Integer marque = 0;
  if (contient(u"Pinceau")) {
    const struct {
      const char16_t* Suffixe;
      Integer Couleur;
    } couleurs[] = {{u"BleuClair", 0xFFC080}, {u"Bleu", 0xFF0000}, {u"Magenta", 0xFF00C0}, {u"Violet", 0x800080},
                    {u"Orange", 0x0080FF},    {u"Rouge", 0x0000FF}, {u"Vert", 0x00A000},    {u"Gris", 0x808080}};
    for (const auto& c : couleurs)
      if (contient(c.Suffixe)) {
        marque = c.Couleur;
        break;
      }
    d.Rect(16, 16, 10, 10, 0);
    d.Rect(17, 17, 8, 8, marque);
    return d;
  }
  size_t h = 0;
  for (char16_t ch : nom) h = h * 31 + ch;
  d.Rect(14 + static_cast<int>(h % 8), 14 + static_cast<int>((h / 8) % 8), 8, 8, 0);
  d.Rect(15 + static_cast<int>(h % 8), 15 + static_cast<int>((h / 8) % 8), 6, 6, 0xFFFFFF);
  return d;
}

std::string Ascii(const std::u16string& s) { return std::string(s.begin(), s.end()); }

desktop::rules::TFichierSkin Skin() {
  using M = desktop::rules::TModeRedimensionnement;
  const TControle controles[] = {
      {u"button", 24, 21, 4, M::Etirer},
      {u"edit", 24, 21, 3, M::Etirer},
      {u"combobox", 24, 21, 3, M::Etirer},
      {u"panel", 24, 24, 4, M::Etirer},
      {u"gauge", 24, 16, 2, M::Repeter},
      {u"vscrollbar", 16, 48, 6, M::EtirerVertical},
      {u"hscrollbar", 48, 16, 6, M::EtirerHorizontal},
      {u"buttonedit", 24, 21, 3, M::Etirer},
      {u"Calendar", 32, 32, 4, M::Etirer},
      {u"puce", 12, 12, 0, M::Fixe},
      {u"tab", 32, 22, 4, M::Etirer},
      {u"activetab", 32, 22, 4, M::Etirer},
  };
  desktop::rules::TFichierSkin s;
  for (const auto& c : controles) {
    const int n = static_cast<int>(s.Images.size());
    s.Images.push_back({c.Nom, Ascii(c.Nom) + ".png", DessinControle(c).Png()});
    desktop::rules::TEntreeSkin e;
    e.Nom = c.Nom;
    e.Image = n;
    e.Normal = {0, 0, c.L, c.H};
    e.Actif = {c.L, 0, c.L, c.H};
    e.Enfonce = {2 * c.L, 0, c.L, c.H};
    e.Desactive = {3 * c.L, 0, c.L, c.H};
    e.AncreGauche = e.AncreHaut = e.AncreDroite = e.AncreBas = c.Ancre;
    e.Mode = c.Mode;
    // The disabled picture's fixed ends are the normal one's.
    e.DesactiveLT = {c.Ancre, c.Ancre};
    e.DesactiveRT = {c.L - c.Ancre, c.Ancre};
    e.DesactiveLB = {c.Ancre, c.H - c.Ancre};
    e.DesactiveRB = {c.L - c.Ancre, c.H - c.Ancre};
    e.Polices = {{u"Arial", 8, false, false, 0}};
    e.Couleurs = {{u"texte", 0}, {u"fond", O.CouleurLight}};
    s.Entrees.push_back(std::move(e));
  }
  // The buttons' mask, black on white: recolouring leaves it alone.
  TDessin masque(24, 21);
  masque.Rect(0, 0, 24, 21, 0xFFFFFF);
  masque.Rect(1, 1, 22, 19, 0);
  s.Images.push_back({u"BtnMask", "BtnMask.png", masque.Png()});
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: GenererSkin <skin file> <source file>\n");
    return 2;
  }
  const auto octets = desktop::rules::EcrireFichierSkin(Skin());
  if (!octets) {
    std::fprintf(stderr, "GenererSkin: the skin file cannot be made\n");
    return 1;
  }
  std::ofstream skin(argv[1], std::ios::binary);
  skin.write(octets->data(), static_cast<std::streamsize>(octets->size()));
  std::ofstream cpp(argv[2]);
  cpp << "// Made by tools/skin/GenererSkin.cpp: the named images as PNG files.\n"
         "#include <string>\n#include <utility>\n#include <vector>\n\n"
         "namespace desktop::widgets {\n\nstd::vector<std::pair<std::string, std::string>> ImagesNommeesCompilees() {\n"
         "  return {\n";
  auto ecrire = [&cpp](const char16_t* nom, const std::string& png) {
    cpp << "    {\"" << Ascii(nom) << "\", std::string(\"";
    for (unsigned char ch : png) {
      char t[5];
      std::snprintf(t, sizeof t, "\\%03o", ch);
      cpp << t;
    }
    cpp << "\", " << png.size() << ")},\n";
  };
  for (const char16_t* nom : kImagesNommees)
    ecrire(nom, (std::u16string_view(nom) == u"MonsieurFiche" ? DessinMonsieurFiche() : DessinNomme(nom)).Png());
  ecrire(u"ImageJaugeInfinie", DessinJaugeInfinie().Png());
  ecrire(u"AccueilReseauNet", DessinAccueil().PngPalette());
  for (const char16_t* nom : kImagesListe) ecrire(nom, DessinListe(nom).Png());
  for (const char16_t* nom : kCurseursNommes) ecrire(nom, DessinCurseur(nom).Png());
  for (const char16_t* nom : kImagesCreation) ecrire(nom, DessinCreation(nom).Png());
  cpp << "  };\n}\n\n}  // namespace desktop::widgets\n";
  if (!skin || !cpp) {
    std::fprintf(stderr, "GenererSkin: cannot write the output\n");
    return 1;
  }
  return 0;
}
