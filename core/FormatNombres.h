#pragma once
// The number format settings of the program: every text that shows or reads
// a decimal number goes through them, never through the C locale, so the
// server writes the same texts whatever the machine's locale is. Process-wide,
// read and written on the main thread only.
#include "core/Types.h"

namespace core {

struct TypeFormatNombres {
  // The French default of the product's users.
  char16_t SeparateurDecimal = u',';
};

// The process-wide settings.
TypeFormatNombres& FormatNombres();
// Back to the defaults (tests).
void ReinitialiserFormatNombres();

// AValeur written by a pattern of '0' (a digit always written), '#' (a digit
// written only when significant) and at most one '.' (where the current
// decimal separator goes): "0.00", "00.00", "000.0", ".00", "0". The last
// decimal is rounded half away from zero on the value's 15 significant digits,
// so 105.35 gives "105.4" with "000.0" although its binary form is below it.
// A minus sign is written only when a written digit is not 0.
String FormaterReel(StringView AMotif, double AValeur);

// A decimal number with the current separator: blanks around it, an optional
// sign, digits with at most one separator, an optional exponent ("E-3").
// EConvertError for anything else, and for a value out of the double range.
double ChaineEnReel(StringView ATexte);
// The same without the exception: false, AValeur unchanged.
bool EssayerChaineEnReel(StringView ATexte, double& AValeur);

}  // namespace core
