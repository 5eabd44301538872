#include "print/engine/ConvertisseurUnitesImp.h"

#include <cmath>

#include "platform/ContexteProcessus.h"

namespace print {

namespace {
constexpr double kPoucesParCm = 0.39370078740157480316;
constexpr double kPoucesParPica = 0.013888888888888888889;
}  // namespace

Integer Arrondir(double AValeur) { return static_cast<Integer>(std::nearbyint(AValeur)); }

TContexteImpression& ContexteImpression() {
  static TContexteImpression contexte;
  static platform::EnregistrementEtat enregistrement("print.ContexteImpression",
                                                      [] { contexte = TContexteImpression{}; });
  return contexte;
}

void ReinitialiserContexteImpression() { ContexteImpression() = TContexteImpression{}; }

TConvertisseurUnitesImp& ConvertisseurCourant() {
  auto& c = ContexteImpression().ConvertisseurCourant;
  if (!c) c = std::make_unique<TConvertisseurUnitesImp>();
  return *c;
}

Integer TConvertisseurUnitesImp::PixelsPerInchScreen() { return ContexteImpression().PixelsParPouceEcran; }

TConvertisseurUnitesImp::TConvertisseurUnitesImp(const TPeripherique* AHandleSortie) {
  const Integer s = PixelsPerInchScreen();
  FPpiEcranX = FPpiEcranY = s;
  if (ContexteImpression().ImpressionSimulee) {
    FPpiX = FPpiY = PixelsPerInchSimule();
  } else if (AHandleSortie) {
    FPpiX = AHandleSortie->PixelsParPouceX;
    FPpiY = AHandleSortie->PixelsParPouceY;
  } else {
    FPpiX = FPpiY = s;
  }
}

TConvertisseurUnitesImp::TConvertisseurUnitesImp(Integer APpiX, Integer APpiY, Integer APpiEcranX, Integer APpiEcranY)
    : FPpiX(APpiX), FPpiY(APpiY), FPpiEcranX(APpiEcranX), FPpiEcranY(APpiEcranY) {}

TConvertisseurUnitesImp::~TConvertisseurUnitesImp() { FPpiX = FPpiY = FPpiEcranX = FPpiEcranY = 0; }

Integer TConvertisseurUnitesImp::InchesEnPixelsX(double AInches) const { return Arrondir(AInches * FPpiX); }
Integer TConvertisseurUnitesImp::InchesEnPixelsY(double AInches) const { return Arrondir(AInches * FPpiY); }
Integer TConvertisseurUnitesImp::CentimetresEnPixelsX(double ACm) const { return Arrondir(ACm * FPpiX * kPoucesParCm); }
Integer TConvertisseurUnitesImp::CentimetresEnPixelsY(double ACm) const { return Arrondir(ACm * FPpiY * kPoucesParCm); }
Integer TConvertisseurUnitesImp::PicasEnPixelsY(double APicas) const { return Arrondir(APicas * kPoucesParPica * FPpiY); }
double TConvertisseurUnitesImp::PixelsYEnPicas(Integer APixels) const { return APixels / (FPpiY * kPoucesParPica); }
double TConvertisseurUnitesImp::PixelsEnMillimetresX(Integer APixels) const { return APixels * 2.54 * 100 / FPpiX; }
double TConvertisseurUnitesImp::PixelsEnMillimetresY(Integer APixels) const { return APixels * 2.54 * 100 / FPpiY; }
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranX(double AMm) const {
  return Arrondir(AMm * 0.1 * FPpiEcranX * kPoucesParCm);
}
Integer TConvertisseurUnitesImp::MillimetresEnPixelsEcranY(double AMm) const {
  return Arrondir(AMm * 0.1 * FPpiEcranY * kPoucesParCm);
}
double TConvertisseurUnitesImp::PixelsEcranXEnMillimetres(Integer APixels) const {
  return APixels * 10 / kPoucesParCm / FPpiEcranX;
}
double TConvertisseurUnitesImp::PixelsEcranYEnMillimetres(Integer APixels) const {
  return APixels * 10 / kPoucesParCm / FPpiEcranY;
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranX(Integer APixels) const {
  return Arrondir(static_cast<double>(APixels) * FPpiEcranX / FPpiX);
}
Integer TConvertisseurUnitesImp::PixelsEnPixelsEcranY(Integer APixels) const {
  return Arrondir(static_cast<double>(APixels) * FPpiEcranY / FPpiY);
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsX(Integer APixels) const {
  return static_cast<Integer>(std::floor(static_cast<double>(APixels) * FPpiX / FPpiEcranX));
}
Integer TConvertisseurUnitesImp::PixelsEcranEnPixelsY(Integer APixels) const {
  return static_cast<Integer>(std::floor(static_cast<double>(APixels) * FPpiY / FPpiEcranY));
}

}  // namespace print
