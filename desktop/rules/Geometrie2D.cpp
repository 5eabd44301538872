#include "desktop/rules/Geometrie2D.h"

#include <cmath>

namespace desktop::rules {

namespace {
constexpr double kEpsilon = 1e-9;
}

TPoint2D TPoint2D::Divise(double AFacteur) const {
  if (AFacteur == 0) return *this;
  return {X() / AFacteur, Y() / AFacteur};
}

bool TPoint2D::EstEgalA(const TPoint2D& p) const {
  return std::fabs(X() - p.X()) <= kEpsilon && std::fabs(Y() - p.Y()) <= kEpsilon;
}

bool TPoint2D::GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
  if (EstVecteurNul() || AVecteurNormal == nullptr) return false;
  *AVecteurNormal = {Y(), -X()};
  if (ANorme) AVecteurNormal->Normalise();
  return true;
}

bool TPoint2D::GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const {
  if (EstVecteurNul() || AVecteurRotated == nullptr) return false;
  const double c = std::cos(AAngle), s = std::sin(AAngle);
  *AVecteurRotated = {X() * c - Y() * s, X() * s + Y() * c};
  return true;
}

double TPoint2D::Norme() const { return std::hypot(X(), Y()); }

bool TPoint2D::Normalise() {
  const double n = Norme();
  if (std::fabs(n) <= kEpsilon) return false;
  MultiplieEgale(1.0 / n);
  return true;
}

TDroite2D::TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur) {
  if (AEstVecteur)
    ConstructFromVecteurAndPoint(AVecteur, APoint);
  else
    ConstructFrom2Point(AVecteur, APoint);
}

void TDroite2D::ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2) {
  FVecteur = AP2.Moins(AP1);
  FPoint = AP1;
}

void TDroite2D::ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1) {
  FVecteur = AVecteur;
  FPoint = AP1;
}

bool TDroite2D::GetEquationForme(double& AA, double& AB, double& AC) const {
  AA = AB = AC = 0;
  if (FVecteur.EstVecteurNul()) return false;
  AA = FVecteur.Y();
  AB = -FVecteur.X();
  AC = FVecteur.X() * FPoint.Y() - FVecteur.Y() * FPoint.X();
  return true;
}

bool TDroite2D::CalcXFromY(double AY, double& AX) const {
  double a, b, c;
  GetEquationForme(a, b, c);
  if (a == 0) return false;
  AX = -(b * AY + c) / a;
  return true;
}

bool TDroite2D::CalcYFromX(double AX, double& AY) const {
  double a, b, c;
  GetEquationForme(a, b, c);
  if (b == 0) return false;
  AY = -(a * AX + c) / b;
  return true;
}

bool TDroite2D::GetOrd0(double& AOrd0) const {
  if (FVecteur.EstVecteurNul()) return false;
  if (FVecteur.X() != 0)
    AOrd0 = FPoint.Y() - (FVecteur.Y() / FVecteur.X()) * FPoint.X();
  else
    AOrd0 = FPoint.X();
  return true;
}

bool TDroite2D::EstParallele(const TDroite2D& ADroite) const {
  TPoint2D a = FVecteur, b = ADroite.FVecteur;
  if (a.EstVecteurNul() || b.EstVecteurNul() || !a.Normalise() || !b.Normalise()) return false;
  return a.EstEgalA(b);
}

bool TDroite2D::GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const {
  if (FVecteur.EstVecteurNul() || ADroite.FVecteur.EstVecteurNul() || EstParallele(ADroite)) return false;
  double a1, b1, c1, a2, b2, c2;
  if (!GetEquationForme(a1, b1, c1) || !ADroite.GetEquationForme(a2, b2, c2)) return false;
  const double d = a1 * b2 - a2 * b1;
  if (d == 0) return false;
  APt = {(b1 * c2 - c1 * b2) / d, (a2 * c1 - a1 * c2) / d};
  return true;
}

bool TDroite2D::IsPointBelongTo(const TPoint2D& APoint) const {
  double a, b, c;
  GetEquationForme(a, b, c);
  return std::fabs(a * APoint.X() + b * APoint.Y() + c) <= kEpsilon;
}

bool TDroite2D::DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite) const {
  TPoint2D normale;
  if (!GetVecteurNormal(&normale, true)) return false;
  const TDroite2D perpendiculaire(normale, APoint, true);
  TPoint2D pied;
  if (!GetPointIntersection(perpendiculaire, pied)) return false;
  ADistance = APoint.Moins(pied).Norme();
  if (APtOnDroite) *APtOnDroite = pied;
  return true;
}

}  // namespace desktop::rules
