#pragma once
// Plane geometry for the recolouring curves: points (or vectors) and lines
// given by a direction and a point. Degenerate cases answer false.
namespace desktop::rules {

class TPoint2D {
 public:
  TPoint2D() = default;
  TPoint2D(double AX, double AY) : FCoord{AX, AY} {}

  double X() const { return FCoord[0]; }
  double Y() const { return FCoord[1]; }
  void SetX(double v) { FCoord[0] = v; }
  void SetY(double v) { FCoord[1] = v; }
  void Assign(const TPoint2D& p) { *this = p; }

  TPoint2D Plus(const TPoint2D& p) const { return {X() + p.X(), Y() + p.Y()}; }
  TPoint2D Moins(const TPoint2D& p) const { return {X() - p.X(), Y() - p.Y()}; }
  void PlusEgale(const TPoint2D& p) { *this = Plus(p); }
  void MoinsEgale(const TPoint2D& p) { *this = Moins(p); }
  double ProduitScalaire(const TPoint2D& p) const { return X() * p.X() + Y() * p.Y(); }
  TPoint2D Multiplie(double AFacteur) const { return {X() * AFacteur, Y() * AFacteur}; }
  void MultiplieEgale(double AFacteur) { *this = Multiplie(AFacteur); }
  // Division by 0 leaves the point as it is.
  TPoint2D Divise(double AFacteur) const;
  void DiviseEgale(double AFacteur) { *this = Divise(AFacteur); }
  // Both coordinates within 1e-9.
  bool EstEgalA(const TPoint2D& p) const;
  void SetNull() { *this = {}; }
  bool EstVecteurNul() const { return X() == 0 && Y() == 0; }
  // (y, -x), normalised when ANorme; false for a null vector or no output.
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const;
  bool GetVecteurRotated(TPoint2D* AVecteurRotated, double AAngle) const;
  double Norme() const;
  // False when the norm is 0 within 1e-9.
  bool Normalise();
  static double Determinant(double x1, double y1, double x2, double y2) { return x1 * y2 - y1 * x2; }
  static double Determinant(const TPoint2D& a, const TPoint2D& b) { return Determinant(a.X(), a.Y(), b.X(), b.Y()); }

 private:
  double FCoord[2] = {0, 0};
};

class TDroite2D {
 public:
  TDroite2D() = default;
  // AEstVecteur: direction AVecteur through APoint; otherwise the line
  // through the two points (from AVecteur to APoint).
  TDroite2D(const TPoint2D& AVecteur, const TPoint2D& APoint, bool AEstVecteur);

  const TPoint2D& Vecteur() const { return FVecteur; }
  const TPoint2D& Point() const { return FPoint; }
  void SetVecteur(const TPoint2D& v) { FVecteur = v; }
  void SetPoint(const TPoint2D& p) { FPoint = p; }
  void Assign(const TDroite2D& d) { *this = d; }
  void ConstructFrom2Point(const TPoint2D& AP1, const TPoint2D& AP2);
  void ConstructFromVecteurAndPoint(const TPoint2D& AVecteur, const TPoint2D& AP1);

  // AA x + AB y + AC = 0; false (and zeros) for a null direction.
  bool GetEquationForme(double& AA, double& AB, double& AC) const;
  bool CalcXFromY(double AY, double& AX) const;
  bool CalcYFromX(double AX, double& AY) const;
  bool GetOrd0(double& AOrd0) const;
  // Same orientation only.
  bool EstParallele(const TDroite2D& ADroite) const;
  bool GetPointIntersection(const TDroite2D& ADroite, TPoint2D& APt) const;
  bool GetVecteurNormal(TPoint2D* AVecteurNormal, bool ANorme) const {
    return FVecteur.GetVecteurNormal(AVecteurNormal, ANorme);
  }
  bool IsPointBelongTo(const TPoint2D& APoint) const;
  bool DistancePoint(const TPoint2D& APoint, double& ADistance, TPoint2D* APtOnDroite = nullptr) const;

 private:
  TPoint2D FVecteur;
  TPoint2D FPoint;
};

}  // namespace desktop::rules
