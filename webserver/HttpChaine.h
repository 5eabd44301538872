#pragma once
// Text forms of the values exchanged with the browser and stored in the
// publication settings: class operations only, no state. Every reader is
// total: unreadable text gives the type's zero value, never an exception.
#include <vector>

#include "core/Domaine.h"
#include "core/Ensemble.h"
#include "core/Types.h"

namespace webserver {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = core::TEnsemble<TFontStyle, 0, 3>;
// A colour as 0x00BBGGRR.
using TColor = core::Cardinal;
// The generic set of small ordinals exchanged as a string of "1" and "0".
using TypeEnsemble = core::TEnsemble<int, 0, 87>;

class _THttpChaine {
 public:
  static core::String BooleanToString(bool AValeur);
  static bool StringToBoolean(core::StringView ATexte);

  static core::String CardinalToString(core::Cardinal AValeur, core::Integer ALargeur = 0);
  static core::Cardinal StringToCardinal(core::StringView ATexte);

  static core::String TColorToString(TColor ACouleur);
  static TColor StringToTColor(core::StringView ATexte);

  // "dd/mm/yyyy", then " hh:nn:ss" when asked and the time of day is not midnight.
  static core::String TDateTimeToString(bool AAvecHeure, core::TDateTime ADate);
  // The same text written into ATexte, for a caller that only reads it; its end.
  using TTexteDate = char16_t[80];
  static char16_t* EcrireTDateTime(bool AAvecHeure, core::TDateTime ADate, TTexteDate& ATexte);
  // "/" or "." between day, month, year; 0 for anything that is not a valid date.
  static core::TDateTime StringToTDateTime(core::StringView ATexte, bool AAvecHeure = true);

  static core::String TAlignmentToString(TAlignment A);
  static TAlignment StringToTAlignment(core::StringView ATexte);
  static core::String TFontStylesToString(const TFontStyles& A);
  static TFontStyles StringToTFontStyles(core::StringView ATexte);

  // 52 characters "1" or "0", week 1 first.
  static core::String TypeDomaineToString(const core::TypeDomaine& ADomaine);
  static core::TypeDomaine StringToTypeDomaine(core::StringView ATexte);
  // The bracketed week-set form ("[1..5,7]"); the empty set on error.
  static core::String TypeDomaineToStringCourte(const core::TypeDomaine& ADomaine);
  static core::TypeDomaine StringCourteToTypeDomaine(core::StringView ATexte);

  // One "1" or "0" per element 1 to ACount (element 1 first).
  static core::String TypeEnsembleToString(const TypeEnsemble& AEnsemble, core::Integer ACount);
  static TypeEnsemble StringToTypeEnsemble(core::StringView ATexte);
  static core::String TypeChampsDeBitsToString(const std::vector<bool>& AChamps);

  // General format, 15 significant digits, the decimal separator below.
  static core::String DoubleToString(double AValeur);
  static double StringToDouble(core::StringView ATexte);
  // Every "." and "," replaced by the decimal separator.
  static core::String FormaterNombre(core::StringView AChaine);
  // The decimal separator of the core's number format settings.
  static char16_t SeparateurDecimal();
  static void SetSeparateurDecimal(char16_t ASeparateur);

  // AInfo: the text before the first separator; ATexte: what follows it
  // (no separator: AInfo takes everything, ATexte becomes empty).
  static void DecodageInformation(core::String& ATexteADecoder, core::StringView ASeparateur, core::String& AInfo);
  static core::String DecoderString(core::String& ATexte, core::StringView ASeparateur);
  static core::Cardinal DecoderCardinal(core::String& ATexte, core::StringView ASeparateur);
};

}  // namespace webserver
