#pragma once
// Lengths between inches, centimetres, millimetres, picas (1/72 inch, the
// font point) and the pixels of the output device and of the screen.
// Rounding is to the nearest integer with halves to even, unless an
// operation says floor.
//
// The engine's two process-wide values live in one context object: the
// converter of the running generation and the simulated-output switch,
// with the screen resolution (96 headless; the interactive program sets its
// own). A reset of the process context puts all three back.
#include <memory>

#include "core/Types.h"

namespace print {

using core::Integer;

// An output device as the engine sees it: its logical resolution.
struct TPeripherique {
  Integer PixelsParPouceX = 96, PixelsParPouceY = 96;
};

struct TPointReel {
  double X = 0, Y = 0;
};

class TConvertisseurUnitesImp {
 public:
  // With the simulated output: 600 on both axes; else the device's, or the
  // screen's without one.
  explicit TConvertisseurUnitesImp(const TPeripherique* AHandleSortie = nullptr);
  TConvertisseurUnitesImp(Integer APpiX, Integer APpiY, Integer APpiEcranX, Integer APpiEcranY);
  ~TConvertisseurUnitesImp();

  static Integer PixelsPerInchScreen();
  static constexpr Integer PixelsPerInchSimule() { return 600; }

  Integer PpiX() const { return FPpiX; }
  Integer PpiY() const { return FPpiY; }

  Integer InchesEnPixelsX(double AInches) const;
  Integer InchesEnPixelsY(double AInches) const;
  Integer CentimetresEnPixelsX(double ACm) const;
  Integer CentimetresEnPixelsY(double ACm) const;
  Integer PicasEnPixelsY(double APicas) const;
  double PixelsYEnPicas(Integer APixels) const;
  // Tenths of a millimetre.
  double PixelsEnMillimetresX(Integer APixels) const;
  double PixelsEnMillimetresY(Integer APixels) const;
  Integer MillimetresEnPixelsEcranX(double AMm) const;
  Integer MillimetresEnPixelsEcranY(double AMm) const;
  // Millimetres.
  double PixelsEcranXEnMillimetres(Integer APixels) const;
  double PixelsEcranYEnMillimetres(Integer APixels) const;
  Integer PixelsEnPixelsEcranX(Integer APixels) const;
  Integer PixelsEnPixelsEcranY(Integer APixels) const;
  Integer PixelsEcranEnPixelsX(Integer APixels) const;
  Integer PixelsEcranEnPixelsY(Integer APixels) const;

 private:
  Integer FPpiX, FPpiY, FPpiEcranX, FPpiEcranY;
};

struct TContexteImpression {
  std::unique_ptr<TConvertisseurUnitesImp> ConvertisseurCourant;
  bool ImpressionSimulee = false;
  Integer PixelsParPouceEcran = 96;
};

TContexteImpression& ContexteImpression();
// The current converter; a screen one is made when none runs, so that option
// code outside a generation still converts.
TConvertisseurUnitesImp& ConvertisseurCourant();
void ReinitialiserContexteImpression();

// Round to the nearest, halves to even.
Integer Arrondir(double AValeur);

}  // namespace print
