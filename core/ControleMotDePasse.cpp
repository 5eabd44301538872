#include "core/ControleMotDePasse.h"

#include <algorithm>

#include "core/Encodage.h"
#include "platform/Crypto.h"

namespace core {

namespace {
constexpr size_t kCaracteres = kLongueurMaxMotDePasse;

// Zero-filled first: the decoder stops at the text's end, and the rest of
// the payload must compare equal too.
void Decoder(const TypeMotDePasseCrypte& AMotDePasse, char16_t (&ADestination)[kCaracteres]) {
  const auto& v = AMotDePasse.FValeurCryptee;
  if (std::all_of(v.begin(), v.end(), [](Byte b) { return b == 0; })) return;
  DecoderChaineDans(v.data(), kTailleMotDePasseCrypte, ADestination);
}
}  // namespace

bool MotsDePasseCryptesEgaux(const TypeMotDePasseCrypte& A, const TypeMotDePasseCrypte& B) {
  char16_t a[kCaracteres] = {};
  char16_t b[kCaracteres] = {};
  Decoder(A, a);
  Decoder(B, b);
  const bool r = platform::EgalTempsConstant(a, b, sizeof a);
  platform::EffacerSecret(a, sizeof a);
  platform::EffacerSecret(b, sizeof b);
  return r;
}

}  // namespace core
