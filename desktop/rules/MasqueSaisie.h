#pragma once
// The picture masks of the numeric entry fields: '#' (or '9') stands for a
// digit, the first ',' or '.' for the decimal separator, so "######,####"
// takes up to six digits before the separator and four after. Text fields
// take no mask.
#include <cstdint>

#include "core/Types.h"

namespace desktop::rules {

// The kinds of value the entry fields take. The integer kinds take no
// separator, the unsigned ones no sign, and each keeps to its range; a
// character field takes at most one character; a boolean field "V" (vrai)
// or "F" (faux), a yes/no field "O" (oui) or "N" (non), in capitals.
enum class TSimpleDataType : uint8_t {
  sftString,
  sftChar,
  sftByte,
  sftShortInt,
  sftWord,
  sftInteger,
  sftLongInt,
  sftReal,
  sftBoolean,
  sftYesNo
};
// The two letters of a boolean or yes/no kind, true first; none for the others.
bool LettresBooleennes(TSimpleDataType AType, char16_t& AVrai, char16_t& AFaux);
enum class TNumericDataType : uint8_t { nftByte, nftShortInt, nftWord, nftInteger, nftLongInt, nftReal };

// Whether ATexte, as typed so far, may become a value of the kind: a lone
// '-' or a trailing separator are accepted on the way. ANegatif: whether
// the field lets a signed kind take a sign.
bool TexteConformeType(TNumericDataType AType, const core::String& ATexte, char16_t ASeparateur, bool ANegatif);
bool TexteConformeType(TSimpleDataType AType, const core::String& ATexte, char16_t ASeparateur);

struct TMasqueNumerique {
  int Entiers = 0;
  int Decimales = 0;
  bool AvecSeparateur = false;
};

TMasqueNumerique LireMasqueNumerique(const core::String& AMasque);
// Whether ATexte, as typed so far, fits the mask: an optional leading '-'
// when ANegatif, digits, and at most one ASeparateur. An empty mask only
// limits the characters.
bool TexteConformeMasque(const TMasqueNumerique& AMasque, const core::String& ATexte, char16_t ASeparateur,
                         bool ANegatif);
// The first ',' of ATexte replaced by ASeparateur.
core::String SeparateurLocal(core::String ATexte, char16_t ASeparateur);

}  // namespace desktop::rules
