// Grade fields come from the web client: decoding them must never crash and
// must leave the output untouched when it fails, whatever the text and the
// decimal separator in force.
#include <cstddef>
#include <cstdint>

#include "business/assessment/VlqHttpChaine.h"
#include "core/ExceptionsRTL.h"
#include "core/FormatNombres.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace business::assessment;
  if (size == 0) return 0;
  core::FormatNombres().SeparateurDecimal = (data[0] & 1) ? u'.' : u',';
  core::String texte;
  for (size_t i = 1; i + 1 < size; i += 2) texte.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
  using Decodeur = bool (*)(core::String&, core::StringView, TypeNote&);
  for (Decodeur decoder : {Decodeur(THttpChaine::DecoderNote), Decodeur(THttpChaine::DecoderCoefficient),
                           Decodeur(THttpChaine::DecoderPonderation)}) {
    core::String reste = texte;
    TypeNote note = 4242;
    if (!decoder(reste, u"|", note) && note != 4242) __builtin_trap();
    if (reste.size() > texte.size()) __builtin_trap();
  }
  try {
    const TypeNote note = THttpChaine::StringToTypeNote(texte);
    (void)THttpChaine::TypeNoteToString(note);
  } catch (const core::EConvertError&) {
  }
  (void)THttpChaine::TypeArrondiToString(THttpChaine::StringToTypeArrondi(texte));
  return 0;
}
