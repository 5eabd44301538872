#pragma once
// Text forms of grades, coefficients, averages and rounding modes in the web
// client's XML. The web client always writes a comma as the decimal
// separator; these codecs convert between it and the separator of the core's
// number format settings, which the grade routines use.
#include "business/assessment/VlqCalcul.h"
#include "webserver/HttpChaine.h"

namespace business::assessment {

// What a grade field of the web client decodes to besides the marks.
inline constexpr TypeNote NoteHttpInterrogation = Marque(-101);  // "?&nbsp;&nbsp;" or "&nbsp;"
inline constexpr TypeNote NoteHttpBlanche = Marque(-102);        // "&nbsp;&nbsp;"

class THttpChaine : public webserver::_THttpChaine {
 public:
  THttpChaine() = delete;

  // A grade with a comma; a mark's long text; empty for -1 and -2.
  static core::String TypeNoteToString(TypeNote AValeur);
  // The first comma read as the decimal separator, then ChaineEnNote:
  // core::EConvertError when the text is neither a mark nor a number.
  static TypeNote StringToTypeNote(core::StringView AValeur);
  // ".00" (no digit forced before the comma) unless the low 16 bits are a mark.
  static core::String TypeLongNoteToString(TypeNoteLongue AValeur);
  static core::String TypeDoubleNoteToString(double AValeur);
  static core::String TypeArrondiToString(TypeArrondi AValeur);
  // The ordinal, unchecked; 0 when the text is not an integer.
  static TypeArrondi StringToTypeArrondi(core::StringView AValeur);

  // Each decoder takes the field before the first ASeparateur out of
  // ATexteADecoder, reads "." and "," as the decimal separator, and returns
  // false with its output unchanged when the field does not convert.
  static bool DecoderNote(core::String& ATexteADecoder, core::StringView ASeparateur, TypeNote& ANote);
  // An empty field fails too.
  static bool DecoderCoefficient(core::String& ATexteADecoder, core::StringView ASeparateur, TypeNote& ACoefficient);
  // An empty field is the weighting 1.00.
  static bool DecoderPonderation(core::String& ATexteADecoder, core::StringView ASeparateur, TypeNote& ANote);

 private:
  static core::String ChampNombre(core::String& ATexteADecoder, core::StringView ASeparateur);
  static bool LireNote(core::StringView AChamp, TypeNote& ANote);
};

}  // namespace business::assessment
