#include "core/Encodage.h"


#include <algorithm>
#include <iterator>

#include "core/ConstantesCryptage.h"
#include "core/SourcePrefixesCodage.h"
#include "core/ExceptionsRTL.h"
#include "core/Listes.h"
#include "platform/Aleatoire.h"
#include "platform/Collation.h"
#include "platform/PagesCode.h"
#include "platform/Hexa.h"

namespace core {

namespace {

constexpr char16_t kMajuscules[] = u"ABCDEFHJKMNPQRSTUVWXYZ";
constexpr char16_t kChiffres[] = u"2345789";
constexpr char16_t kMinuscules[] = u"abcdefhjkmnpqrstuvwxyz";

const char* const kMessageTaillePaire = "La mémoire tampon de cryptage doit être de taille paire";
const char* const kMessageHexa = "Valeur héxadécimale incorrecte";

// One step of the keystream's generator (xorshift32).
constexpr uint32_t Pas(uint32_t AEtat) {
  AEtat ^= AEtat << 13;
  AEtat ^= AEtat >> 17;
  AEtat ^= AEtat << 5;
  return AEtat;
}

// The generator's first state for a buffer's prefix (its first four bytes,
// little-endian).
uint32_t EtatInitial(uint32_t APrefixe) {
  const uint32_t e = APrefixe ^ ConstantesCryptage::kGraineFluxCodage;
  return e != 0 ? e : ConstantesCryptage::kGraineFluxCodage;
}
uint32_t PrefixeDe(const Byte* ABuffer) {
  return uint32_t(ABuffer[0]) | (uint32_t(ABuffer[1]) << 8) | (uint32_t(ABuffer[2]) << 16) |
         (uint32_t(ABuffer[3]) << 24);
}

// Keystream of the encoded buffers; see ConstantesCryptage.h.
class FluxCodage {
 public:
  explicit FluxCodage(const Byte* prefixe) : FEtat(EtatInitial(PrefixeDe(prefixe))) {}
  uint16_t Suivant() {
    FEtat = Pas(FEtat);
    return static_cast<uint16_t>(FEtat >> 16);
  }

 private:
  uint32_t FEtat;
};

// The generator's state eight steps on. A step is linear over the state's
// bits, so eight are too: one table per byte of the state, each entry the
// sum of the images of the byte's bits.
constexpr int kPasSaut = 8;
struct TSaut {
  uint32_t T[4][256];
};
constexpr TSaut kSaut = [] {
  TSaut r{};
  for (int b = 0; b < 32; ++b) {
    uint32_t image = uint32_t{1} << b;
    for (int k = 0; k < kPasSaut; ++k) image = Pas(image);
    for (int v = 0; v < 256; ++v)
      if ((v >> (b % 8)) & 1) r.T[b / 8][v] ^= image;
  }
  return r;
}();
inline uint32_t Sauter(uint32_t AEtat) {
  return kSaut.T[0][AEtat & 0xFF] ^ kSaut.T[1][(AEtat >> 8) & 0xFF] ^ kSaut.T[2][(AEtat >> 16) & 0xFF] ^
         kSaut.T[3][AEtat >> 24];
}

// Gives AFaire(k, mask) for the ANombre words of the keystream from AEtat,
// in an order of its own. Each step waits on the one before: a login's 32
// words go as four stretches of eight from states eight steps apart, four
// chains side by side where one ran alone.
template <class F>
inline void PourChaqueMasque(uint32_t AEtat, size_t ANombre, F AFaire) {
  constexpr size_t kBloc = 4 * kPasSaut;
  size_t k = 0;
  for (; k + kBloc <= ANombre; k += kBloc) {
    uint32_t e0 = AEtat;
    uint32_t e1 = Sauter(e0);
    uint32_t e2 = Sauter(e1);
    uint32_t e3 = Sauter(e2);
    for (size_t j = 0; j < kPasSaut; ++j) {
      e0 = Pas(e0);
      e1 = Pas(e1);
      e2 = Pas(e2);
      e3 = Pas(e3);
      AFaire(k + j, static_cast<uint16_t>(e0 >> 16));
      AFaire(k + j + kPasSaut, static_cast<uint16_t>(e1 >> 16));
      AFaire(k + j + 2 * kPasSaut, static_cast<uint16_t>(e2 >> 16));
      AFaire(k + j + 3 * kPasSaut, static_cast<uint16_t>(e3 >> 16));
    }
    AEtat = e3;
  }
  for (; k < ANombre; ++k) {
    AEtat = Pas(AEtat);
    AFaire(k, static_cast<uint16_t>(AEtat >> 16));
  }
}

// Bytes 2k and 2k+1 of a payload hold its word k, low byte first.
inline void EcrireMot(Byte* AMot, uint16_t AValeur) {
  AMot[0] = static_cast<Byte>(AValeur & 0xFF);
  AMot[1] = static_cast<Byte>(AValeur >> 8);
}
inline uint16_t LireMot(const Byte* AMot) { return static_cast<uint16_t>(AMot[0] | (AMot[1] << 8)); }

// XORs bytes 4 .. ATaille-1 with the keystream, word by word; an odd last
// byte is left as it is.
void Brouiller(Byte* buffer, Integer taille) {
  Byte* charge = buffer + 4;
  PourChaqueMasque(EtatInitial(PrefixeDe(buffer)), static_cast<size_t>(taille - 4) / 2,
                   [charge](size_t k, uint16_t m) { EcrireMot(charge + 2 * k, LireMot(charge + 2 * k) ^ m); });
}

void VerifierTaillePaire(Integer taille) {
  if (taille < 4 || (taille - 4) % 2 != 0) throw ERangeError(kMessageTaillePaire);
}

// Upper-case digits only.
int ValeurHexa(char16_t c) { return (c >= u'a' && c <= u'f') ? -1 : platform::ValeurChiffreHexa(c); }

}  // namespace

namespace {
template <class Tirage>
String TirerTexte(Integer ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres, bool AMelangerMinEtMaj,
                  Tirage ATirage) {
  if (ANombreCaracteres <= 0) return {};
  // On the stack: every generated login draws from a fresh alphabet.
  char16_t alphabet[std::size(kMajuscules) + std::size(kChiffres) + std::size(kMinuscules)];
  size_t taille = 0;
  const auto ajouter = [&](const auto& AChars) {
    for (size_t k = 0; k + 1 < std::size(AChars); ++k) alphabet[taille++] = AChars[k];
  };
  ajouter(kMajuscules);
  if (AAvecChiffres) ajouter(kChiffres);
  if (AMelangerMinEtMaj) ajouter(kMinuscules);
  const bool unique = ASansRepetition && static_cast<size_t>(ANombreCaracteres) < taille;
  String r(static_cast<size_t>(ANombreCaracteres), u'\0');
  // Without repetition a drawn character leaves the alphabet, so every draw
  // counts and a poor source cannot make the loop spin.
  for (char16_t& c : r) {
    const size_t i = ATirage(static_cast<uint32_t>(taille));
    c = alphabet[i];
    if (unique) {
      std::copy(alphabet + i + 1, alphabet + taille, alphabet + i);
      --taille;
    }
  }
  return r;
}
}  // namespace

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                      bool AMelangerMinEtMaj) {
  // From the generator's buffered values, without modulo bias: one generator
  // call per character cost more than the cipher a completion pads.
  return TirerTexte(ANombreCaracteres, ASansRepetition, AAvecChiffres, AMelangerMinEtMaj, [](uint32_t n) {
    const uint32_t limite = UINT32_MAX - (UINT32_MAX % n);
    uint32_t v;
    do {
      v = GenererValeurAleatoire();
    } while (v >= limite);
    return v % n;
  });
}

String TCustomCodage::GetRandomString(Integer ANombreCaracteres, bool ASansRepetition, bool AAvecChiffres,
                                      bool AMelangerMinEtMaj, platform::SourceAleatoire& ASource) {
  // A source that answers out of range must not index past the alphabet.
  return TirerTexte(ANombreCaracteres, ASansRepetition, AAvecChiffres, AMelangerMinEtMaj,
                    [&ASource](uint32_t n) { return ASource.Suivant(n) % n; });
}

Cardinal GenererValeurAleatoire() { return platform::ValeurAleatoireCrypto(); }

namespace {
TSourcePrefixesCodage& SourcePrefixes() {
  static TSourcePrefixesCodage s;
  return s;
}
}  // namespace

void InstallerSourcePrefixesCodage(TSourcePrefixesCodage ASource) { SourcePrefixes() = std::move(ASource); }

void CoderChaine(StringView AChaine, Byte* ADestination, Integer ATaille) {
  VerifierTaillePaire(ATaille);
  const Cardinal prefixe = SourcePrefixes() ? SourcePrefixes()() : GenererValeurAleatoire();
  for (int i = 0; i < 4; ++i) ADestination[i] = static_cast<Byte>(prefixe >> (8 * i));
  // Each word written once, scrambled: the clear text is never laid in the
  // buffer, nor read back from it.
  Byte* charge = ADestination + 4;
  const size_t capacite = static_cast<size_t>(ATaille - 4) / 2;
  const size_t n = std::min(AChaine.size(), capacite);
  PourChaqueMasque(EtatInitial(prefixe), capacite, [charge, n, AChaine](size_t k, uint16_t m) {
    EcrireMot(charge + 2 * k, static_cast<uint16_t>((k < n ? AChaine[k] : 0) ^ m));
  });
}

size_t DecoderChaineDans(const Byte* ABuffer, Integer ATaille, char16_t* ADestination) {
  VerifierTaillePaire(ATaille);
  // Unscrambled word by word as it is read: no copy of the buffer.
  FluxCodage flux(ABuffer);
  size_t n = 0;
  for (Integer i = 4; i + 1 < ATaille; i += 2) {
    const char16_t c = static_cast<char16_t>((ABuffer[i] | (ABuffer[i + 1] << 8)) ^ flux.Suivant());
    if (c == 0) break;
    ADestination[n++] = c;
  }
  return n;
}

String DecoderChaine(const Byte* ABuffer, Integer ATaille) {
  VerifierTaillePaire(ATaille);
  String r(static_cast<size_t>(ATaille - 4) / 2, u'\0');
  r.resize(DecoderChaineDans(ABuffer, ATaille, r.data()));
  return r;
}

String DecoderChaineAnsi(const Byte* ABuffer, Integer ATaille) {
  if (ATaille < 4) throw ERangeError(kMessageTaillePaire);
  std::basic_string<Byte> copie(ABuffer, ABuffer + ATaille);
  Brouiller(copie.data(), ATaille);
  std::string octets;
  for (Integer i = 4; i < ATaille && copie[i] != 0; ++i) octets += static_cast<char>(copie[i]);
  return AnsiVersChaine(octets);
}

Integer ComparerChainesCodees(const Byte* ABuffer1, const Byte* ABuffer2, Integer ATaille) {
  if (std::equal(ABuffer1, ABuffer1 + ATaille, ABuffer2)) return 0;
  return platform::ComparerSansCasse(DecoderChaine(ABuffer1, ATaille), DecoderChaine(ABuffer2, ATaille));
}

String BinaireVersHexadecimal(const void* AOctets, Integer ANombre) {
  if (ANombre <= 0) return {};
  String r(2 * static_cast<size_t>(ANombre), u'\0');
  platform::EcrireHexa(AOctets, static_cast<size_t>(ANombre), true, r.data());
  return r;
}

bool EssayerHexadecimalVersBinaire(StringView ATexte, void* ADestination, size_t ANombre) {
  if (ATexte.size() != 2 * ANombre) return false;
  auto* d = static_cast<Byte*>(ADestination);
  for (size_t i = 0; i < ANombre; ++i) {
    const int h = ValeurHexa(ATexte[2 * i]);
    const int l = ValeurHexa(ATexte[2 * i + 1]);
    if (h < 0 || l < 0) return false;
    d[i] = static_cast<Byte>((h << 4) | l);
  }
  return true;
}

void HexadecimalVersBinaire(StringView ATexte, void* ADestination, Integer ANombre) {
  if (ANombre < 0 || !EssayerHexadecimalVersBinaire(ATexte, ADestination, static_cast<size_t>(ANombre)))
    throw EConvertError(kMessageHexa);
}

std::string ChaineVersAnsi(StringView AChaine) {
  return platform::EncoderPageCode(AChaine, platform::PageCode::Ansi1252);
}

String AnsiVersChaine(std::string_view AOctets) {
  return platform::DecoderPageCode(AOctets, platform::PageCode::Ansi1252);
}

}  // namespace core
