#include "business/assessment/VlqHttpChaine.h"

#include "core/ExceptionsRTL.h"
#include "core/FormatNombres.h"

namespace business::assessment {

using core::String;
using core::StringView;

namespace {

// The web client's decimal comma in place of the current separator.
String AvecVirgule(String ATexte) {
  const char16_t separateur = core::FormatNombres().SeparateurDecimal;
  for (auto& c : ATexte)
    if (c == separateur) c = u',';
  return ATexte;
}

}  // namespace

String THttpChaine::TypeNoteToString(TypeNote AValeur) {
  String texte = NoteEnChaine(AValeur, false, false);
  return EstUneNote(AValeur) ? AvecVirgule(std::move(texte)) : texte;
}

TypeNote THttpChaine::StringToTypeNote(StringView AValeur) {
  String texte(AValeur);
  const size_t virgule = texte.find(u',');
  if (virgule != String::npos) texte[virgule] = core::FormatNombres().SeparateurDecimal;
  return ChaineEnNote(texte);
}

String THttpChaine::TypeLongNoteToString(TypeNoteLongue AValeur) {
  const TypeNote basse = static_cast<TypeNote>(AValeur);
  if (!EstUneNote(basse)) return NoteEnChaine(basse, false, false);
  return AvecVirgule(core::FormaterReel(u".00", NoteLongueEnReel(AValeur)));
}

String THttpChaine::TypeDoubleNoteToString(double AValeur) { return AvecVirgule(core::FormaterReel(u".00", AValeur)); }

String THttpChaine::TypeArrondiToString(TypeArrondi AValeur) {
  return CardinalToString(static_cast<core::Byte>(AValeur));
}

TypeArrondi THttpChaine::StringToTypeArrondi(StringView AValeur) {
  return static_cast<TypeArrondi>(static_cast<core::Byte>(StringToCardinal(AValeur)));
}

String THttpChaine::ChampNombre(String& ATexteADecoder, StringView ASeparateur) {
  String champ;
  DecodageInformation(ATexteADecoder, ASeparateur, champ);
  return FormaterNombre(champ);
}

bool THttpChaine::LireNote(StringView AChamp, TypeNote& ANote) {
  try {
    ANote = ChaineEnNote(AChamp);
    return true;
  } catch (const core::EConvertError&) {
    return false;
  }
}

bool THttpChaine::DecoderNote(String& ATexteADecoder, StringView ASeparateur, TypeNote& ANote) {
  const String champ = ChampNombre(ATexteADecoder, ASeparateur);
  if (champ == u"?&nbsp;&nbsp;" || champ == u"&nbsp;") {
    ANote = NoteHttpInterrogation;
    return true;
  }
  if (champ == u"&nbsp;&nbsp;") {
    ANote = NoteHttpBlanche;
    return true;
  }
  return LireNote(champ, ANote);
}

bool THttpChaine::DecoderCoefficient(String& ATexteADecoder, StringView ASeparateur, TypeNote& ACoefficient) {
  const TypeNote v = ChaineEnCoefficient(ChampNombre(ATexteADecoder, ASeparateur));
  if (v == NoteSansValeur) return false;
  ACoefficient = v;
  return true;
}

bool THttpChaine::DecoderPonderation(String& ATexteADecoder, StringView ASeparateur, TypeNote& ANote) {
  String champ = ChampNombre(ATexteADecoder, ASeparateur);
  // The default goes through the same normalisation as a typed field, so it
  // reads as 1.00 whatever the current separator is.
  if (champ.empty()) champ = FormaterNombre(u"1,00");
  return LireNote(champ, ANote);
}

}  // namespace business::assessment
