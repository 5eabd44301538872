#include "desktop/rules/OutilsDessin.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace desktop::rules {

namespace {

// The smallest n in [ADebut, AFin] for which AVrai(n) holds, AFin + 1 when
// none: AVrai is taken as false then true along the range. The search starts
// at AEstimation and widens from it, so that a good estimate costs two calls.
template <class F>
int32_t PremierVrai(int32_t ADebut, int32_t AFin, int32_t AEstimation, F AVrai) {
  if (ADebut > AFin) return AFin + 1;
  int32_t bas = ADebut, haut = AFin + 1;  // the answer lies in [bas, haut]
  const int32_t g = std::clamp(AEstimation, ADebut, AFin);
  // Steps of 1, 1, 2, 4... from the estimate, then halving.
  auto suivant = [](int32_t pas, int32_t essai) { return essai < 1 ? 1 : pas * 2; };
  if (AVrai(g)) {
    haut = g;
    for (int32_t pas = 1, essai = 0; haut - pas >= bas; pas = suivant(pas, essai++)) {
      const int32_t c = haut - pas;
      if (!AVrai(c)) {
        bas = c + 1;
        break;
      }
      haut = c;
    }
  } else {
    bas = g + 1;
    for (int32_t pas = 1, essai = 0; bas + pas - 1 <= AFin; pas = suivant(pas, essai++)) {
      const int32_t c = bas + pas - 1;
      if (AVrai(c)) {
        haut = c;
        break;
      }
      bas = c + 1;
    }
  }
  while (bas < haut) {
    const int32_t m = bas + (haut - bas) / 2;
    if (AVrai(m))
      haut = m;
    else
      bas = m + 1;
  }
  return bas;
}

// How many characters of about AMoyenne pixels take ALargeur below ATaille.
int32_t CaracteresEnTrop(int32_t ALargeur, int32_t ATaille, double AMoyenne) {
  if (AMoyenne <= 0) return 1;
  return static_cast<int32_t>(std::ceil((ALargeur - ATaille + 1) / AMoyenne));
}

// a / b to the nearest integer, halves to even (b > 0).
int32_t DiviserArrondi(int64_t a, int64_t b) {
  int64_t q = a / b, r = a % b;
  if (r < 0) {
    r += b;
    --q;
  }
  if (2 * r > b || (2 * r == b && (q & 1))) ++q;
  return static_cast<int32_t>(q);
}

bool DansTriangle(const platform::TPoint (&t)[3], int32_t x, int32_t y) {
  // The pixel's centre against the three edges, either orientation.
  const int64_t px = 2 * int64_t{x} + 1, py = 2 * int64_t{y} + 1;
  auto cote = [&](const platform::TPoint& a, const platform::TPoint& b) {
    return (2 * int64_t{b.X} - 2 * a.X) * (py - 2 * int64_t{a.Y}) - (2 * int64_t{b.Y} - 2 * a.Y) * (px - 2 * int64_t{a.X});
  };
  const int64_t c1 = cote(t[0], t[1]), c2 = cote(t[1], t[2]), c3 = cote(t[2], t[0]);
  return (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
}

TFormeBulle Forme(platform::TRect ARect, int32_t AEllipse, platform::TPoint a, platform::TPoint b,
                  platform::TPoint c, bool AAvecTriangle) {
  TFormeBulle f;
  f.Corps.Valide = !ARect.Vide();
  f.Corps.Rect = ARect;
  f.Corps.Ellipse = AEllipse;
  if (AAvecTriangle) {
    f.Triangle[0] = a;
    f.Triangle[1] = b;
    f.Triangle[2] = c;
  }
  return f;
}

}  // namespace

int32_t LargeurBoutonPourTexte(int32_t ALargeurTexte, bool ASelonCharte) {
  return ASelonCharte ? std::max(ALargeurTexte + 30, 75) : ALargeurTexte;
}

int32_t LargeurComboPourTextes(int32_t ALargeurMaxTextes) { return 25 + ALargeurMaxTextes; }

std::vector<TSegment> SegmentsHachures(int32_t ALigne, int32_t ALargeur, int32_t AEspacement, int32_t AEpaisseur) {
  std::vector<TSegment> s;
  if (AEspacement < 0 || ALargeur <= 0 || ALigne < 0) return s;
  const int32_t epaisseur = std::max(AEpaisseur, 0);
  const int32_t tete = std::min((ALigne + 1) % (AEspacement + 1), ALargeur);
  if (tete > 0) s.push_back({0, tete});
  if (AEspacement == 0) return s;
  for (int32_t x = tete + epaisseur; x < ALargeur; x += epaisseur + AEspacement)
    s.push_back({x, std::min(AEspacement, ALargeur - x)});
  return s;
}

std::vector<platform::TPoint> SommetsDegrade(int32_t ALargeur, int32_t AHauteur, int32_t ANombreCouleurs,
                                             bool AHorizontal) {
  std::vector<platform::TPoint> v;
  if (ANombreCouleurs <= 0) return v;
  if (ANombreCouleurs == 1) return {platform::TPoint{0, 0}};
  for (int32_t i = 0; i < ANombreCouleurs; ++i) {
    const int32_t pair = i % 2 == 0 ? 0 : 1;
    if (AHorizontal)
      v.push_back({DiviserArrondi(int64_t{ALargeur} * i, ANombreCouleurs - 1), pair * AHauteur});
    else
      v.push_back({pair * ALargeur, DiviserArrondi(int64_t{AHauteur} * i, ANombreCouleurs - 1)});
  }
  return v;
}

TPlacementTexte PlacerTexte(const platform::TRect& ARect, int32_t ALargeurTexte, bool ACentre, bool ACoupureMots,
                            bool AGarderCentrageSiCoupure) {
  TPlacementTexte p{ARect, ACentre};
  if (ACentre && ARect.Width() + 1 < ALargeurTexte + 4) {
    p.Rect.Left += 3;
    p.Rect.Right -= 3;
    p.Centre = AGarderCentrageSiCoupure && ACoupureMots;
  }
  return p;
}

void Truncate(core::String& AChaine, const TLargeurTexte& ALargeur, int32_t ATaille, core::StringView ASuffixe) {
  if (AChaine.empty() || !ALargeur) return;
  if (ATaille <= 0) {
    AChaine.clear();
    return;
  }
  const int32_t n = static_cast<int32_t>(AChaine.size());
  const int32_t largeur = ALargeur(AChaine);
  if (largeur < ATaille) return;
  // Candidate k (1 to n): the first n - k characters and the suffix.
  core::String candidat;
  auto forme = [&](int32_t k) -> const core::String& {
    candidat.assign(AChaine, 0, static_cast<size_t>(n - k));
    candidat.append(ASuffixe);
    return candidat;
  };
  const double moyenne = static_cast<double>(largeur) / n;
  const int32_t estimation = CaracteresEnTrop(largeur, ATaille, moyenne) +
                             static_cast<int32_t>(ASuffixe.size());
  const int32_t k = PremierVrai(1, n, estimation, [&](int32_t m) { return ALargeur(forme(m)) < ATaille; });
  if (k <= n) AChaine = forme(k);
}

core::String TruncatePath(core::StringView APath, const TLargeurTexte& ALargeur, int32_t ATaille) {
  core::String chemin(APath);
  if (!ALargeur) return chemin;
  const int32_t largeur = ALargeur(chemin);
  if (largeur <= ATaille) return chemin;
  const int32_t n = static_cast<int32_t>(chemin.size());
  // The head: up to the first backslash, the third for a network path.
  int32_t tete = 0;
  {
    int32_t vus = 0;
    const int32_t voulus = !chemin.empty() && chemin[0] == u'\\' ? 3 : 1;
    for (int32_t j = 0; j < n; ++j)
      if (chemin[j] == u'\\' && ++vus == voulus) {
        tete = j + 1;
        break;
      }
  }
  int32_t dernier = -1, avantDernier = -1;
  for (int32_t j = n - 1; j >= 0; --j)
    if (chemin[j] == u'\\') {
      if (dernier < 0)
        dernier = j;
      else {
        avantDernier = j;
        break;
      }
    }
  if (dernier < 0) return chemin;
  int32_t coupe = avantDernier;
  if (tete + 4 >= coupe) coupe = dernier;
  if (tete + 4 >= coupe) return chemin;
  static constexpr core::StringView kPoints = u"...";
  const core::StringView source(chemin);
  core::String r;
  auto former = [&](int32_t ALongueurDebut, int32_t ADebutFin) -> const core::String& {
    r.assign(source.substr(0, static_cast<size_t>(ALongueurDebut)));
    r.append(kPoints);
    r.append(source.substr(static_cast<size_t>(ADebutFin)));
    return r;
  };
  const int32_t debutMax = coupe - 3;
  const double moyenne = static_cast<double>(largeur) / n;
  const int32_t retiresMax = debutMax - tete;
  // The first part loses its end, down to the head; when even the head
  // alone is too wide, the tail loses its start. The width of the head
  // alone is measured once, by the first search or on its own.
  std::optional<int32_t> sansDebut;
  auto assezEtroit = [&](int32_t k) {
    const int32_t l = ALargeur(former(debutMax - k, coupe));
    if (k == retiresMax) sansDebut = l;
    return l < ATaille;
  };
  // "..." is narrower than the three characters it replaces: one less.
  const int32_t estimation = CaracteresEnTrop(largeur, ATaille, moyenne) - 1;
  if (estimation <= retiresMax) {
    const int32_t retires = PremierVrai(0, retiresMax, estimation, assezEtroit);
    if (retires <= retiresMax) return former(debutMax - retires, coupe);
  } else if (assezEtroit(retiresMax)) {
    const int32_t retires = PremierVrai(0, retiresMax, retiresMax, assezEtroit);
    return former(debutMax - retires, coupe);
  }
  const int32_t finRetires = PremierVrai(1, n - coupe, CaracteresEnTrop(*sansDebut, ATaille, moyenne),
                                         [&](int32_t k) { return ALargeur(former(tete, coupe + k)) < ATaille; });
  return former(tete, coupe + std::min(finRetires, n - coupe));
}

TPlacementBulle PositionnerBulle(const platform::TRect& ARect, const platform::TRect& AControle,
                                 const platform::TRect& AMoniteur) {
  platform::TRect r = ARect;
  auto decaler = [&r](int32_t dx, int32_t dy) {
    r.Left += dx;
    r.Right += dx;
    r.Top += dy;
    r.Bottom += dy;
  };
  const platform::TPoint T{AControle.Left, AControle.Top}, B{AControle.Right, AControle.Bottom};
  if (B.Y < r.Top)
    decaler(0, B.Y - r.Top);
  else if (r.Bottom < T.Y)
    decaler(0, T.Y - r.Bottom);
  if (r.Bottom > AMoniteur.Bottom) decaler(0, AMoniteur.Bottom - r.Bottom);
  if (r.Right > AMoniteur.Right) decaler(AMoniteur.Right - r.Right, 0);
  if (r.Left < AMoniteur.Left) decaler(AMoniteur.Left - r.Left, 0);
  if (r.Top < AMoniteur.Top) decaler(0, AMoniteur.Top - r.Top);
  if (r.Left < T.X && r.Right > B.X) decaler((T.X + B.X) / 2 - r.Right, 0);
  const bool gauche = r.Left >= T.X;
  bool haut = false;
  if (r.Top >= T.Y)
    haut = true;
  else if (r.Bottom > B.Y)
    decaler(0, (T.Y + B.Y) / 2 - r.Bottom);
  using P = TypePositionPointe;
  return {r, haut ? (gauche ? P::ppTopLeft : P::ppTopRight) : (gauche ? P::ppBottomLeft : P::ppBottomRight)};
}

TTailleBulle CalculerRectBulle(const platform::TRect& ATexte, int32_t ARayonMax) {
  TTailleBulle t{ATexte, std::min({ATexte.Width() / 2, ATexte.Height() / 2, ARayonMax})};
  t.Rect.Right += 2 * t.Rayon + 10;
  t.Rect.Bottom += 10;
  return t;
}

bool TFormeBulle::Contient(int32_t x, int32_t y) const {
  const bool triangle = !(Triangle[0] == Triangle[1] && Triangle[1] == Triangle[2]);
  return Corps.Contient(x, y) || (triangle && DansTriangle(Triangle, x, y));
}

TFormeBulle CreerRegionBulle(int32_t W, int32_t H, int32_t r, TypePositionPointe APointe) {
  using P = TypePositionPointe;
  switch (APointe) {
    case P::ppTopLeft:
      return Forme({10, 10, W + 1, H + 1}, 2 * r, {10, r + 10}, {0, 0}, {r + 10, 10}, true);
    case P::ppTopRight:
      return Forme({0, 10, W - 9, H + 1}, 2 * r, {W - r - 10, 10}, {W, 0}, {W - 10, r + 10}, true);
    case P::ppBottomLeft:
      return Forme({10, 0, W + 1, H - 9}, 2 * r, {10, H - r - 10}, {0, H}, {r + 10, H - 10}, true);
    case P::ppBottomRight:
    default:
      return Forme({0, 0, W - 9, H - 9}, 2 * r, {W - 10, H - r - 10}, {W, H}, {W - r - 10, H - 10}, true);
  }
}

TFormeBulle CalculerRegionFantome(int32_t W, int32_t H, bool ABulle, bool AInverserBulle) {
  const int32_t rayon = W < 16 || H < 16 ? std::min(W, H) : 16;
  if (!ABulle) return Forme({0, 0, W + 1, H + 1}, rayon, {}, {}, {}, false);
  if (AInverserBulle)
    return Forme({0, 0, W - 4, H - 4}, rayon, {W - 5, H - 13}, {W, H}, {W - 13, H - 5}, true);
  return Forme({5, 0, W + 1, H - 4}, rayon, {5, H - 13}, {0, H}, {13, H - 5}, true);
}

TPlacementFantome PositionnerFantome(platform::TPoint APoint, bool AAvecBulle, int32_t ALargeur, int32_t AHauteur,
                                     int32_t ALargeurTexte, const platform::TRect& M) {
  constexpr int32_t kMarge = 3;
  platform::TPoint p = APoint;
  if (AAvecBulle) p.Y += 5;
  TPlacementFantome f;
  if (p.X < M.Left)
    f.Left = M.Left + kMarge;
  else if (p.X + ALargeur <= M.Right - kMarge || AAvecBulle)
    f.Left = p.X;
  else
    f.Left = M.Right - ALargeur - kMarge;
  if (p.Y < M.Top)
    f.Top = M.Top + kMarge;
  else if (p.Y + AHauteur > M.Bottom - kMarge)
    f.Top = M.Bottom - AHauteur - kMarge;
  else
    f.Top = p.Y;
  f.Width = ALargeurTexte + 26;
  if (AAvecBulle) {
    f.InverserBulle = f.Left + f.Width > M.Right - kMarge;
    if (f.InverserBulle) f.Left -= f.Width;
    f.Left = std::max(f.Left, M.Left + kMarge);
    f.Top = std::max(f.Top, M.Top + kMarge);
    if (f.Top + AHauteur > M.Bottom - kMarge) f.Top = M.Bottom - kMarge - AHauteur;
  }
  return f;
}

TPlacementFantome PositionnerFantomeClassique(platform::TPoint APoint, bool AAvecBulle, int32_t ALargeur,
                                              int32_t AHauteur, int32_t ALargeurTexte, const platform::TRect& D) {
  constexpr int32_t kMarge = 3;
  TPlacementFantome f;
  if (APoint.X < D.Left)
    f.Left = D.Left + kMarge;
  else if (APoint.X + kMarge + ALargeur <= D.Right - kMarge || AAvecBulle)
    f.Left = APoint.X + kMarge;
  else
    f.Left = D.Right - ALargeur - kMarge;
  if (APoint.Y < D.Top)
    f.Top = D.Top + kMarge;
  else if (APoint.Y + kMarge + AHauteur > D.Bottom - kMarge)
    f.Top = D.Bottom - AHauteur - kMarge;
  else
    f.Top = APoint.Y + kMarge;
  f.Width = ALargeurTexte + 10;
  if (AAvecBulle) {
    f.Left = std::clamp(f.Left, D.Left + kMarge, std::max(D.Left + kMarge, D.Right - kMarge - f.Width));
    f.Top = std::clamp(f.Top, D.Top + kMarge, std::max(D.Top + kMarge, D.Bottom - kMarge - AHauteur));
  }
  return f;
}

TDispositionTitre DisposerTitre(int32_t ALargeur, int32_t ANombreBoutons, bool AAvecImage) {
  TDispositionTitre d;
  int32_t x = ALargeur;
  for (int32_t i = 0; i < ANombreBoutons; ++i) {
    x -= 26;
    d.GaucheBoutons.push_back(x);
  }
  const int32_t c = AAvecImage ? 8 + kCoteBoutonTitre : 0;
  d.GaucheLibelle = c + 8;
  d.LargeurMaxLibelle = std::max(x - c - 8, 0);
  return d;
}

int32_t HauteurTitreAutomatique(int32_t AHauteurLibelle) { return std::max(AHauteurLibelle + 8, kHauteurTitreMin); }

TPlacesVerticalesTitre PlacerTitreVerticalement(TAlignementVertical AAlignement, int32_t H, int32_t h) {
  switch (AAlignement) {
    case TAlignementVertical::Centre:
      return {(H - h) / 2, (H - kCoteBoutonTitre) / 2};
    case TAlignementVertical::Bas:
      return {std::max(H - h - 4, 0), std::max(H - 20, 0)};
    case TAlignementVertical::Haut:
    default:
      return {std::min(H, 4), std::min(H, 2)};
  }
}

}  // namespace desktop::rules
