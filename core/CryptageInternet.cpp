#include "core/CryptageInternet.h"

#include "platform/ContexteProcessus.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/ConstantesCryptage.h"
#include "core/FluxFichier.h"
#include "core/Encodage.h"
#include "platform/Aleatoire.h"
#include "platform/Crypto.h"
#include "platform/Hexa.h"
#include "platform/Texte.h"

namespace core {

namespace {

constexpr size_t kTailleEntete = 42;
constexpr size_t kTailleBloc = 16;
constexpr size_t kChiffresBloc = 32;
constexpr char16_t kLettresEtChiffres[] = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// Upper-cases ASCII letters only, as the run-time's UpperCase does.
char16_t MajusculeAscii(char16_t c) { return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c; }

// A digest's upper-case digits against a received text, read as upper case.
bool EgalAuxMajuscules(StringView AMajuscules, StringView ATexte) {
  if (AMajuscules.size() != ATexte.size()) return false;
  for (size_t i = 0; i < ATexte.size(); ++i)
    if (MajusculeAscii(ATexte[i]) != AMajuscules[i]) return false;
  return true;
}

String VersMajuscules(StringView v) {
  String s(v);
  for (char16_t& c : s) c = MajusculeAscii(c);
  return s;
}

// The digest's 32 digits, written in the case asked for straight after the
// text's end: digits have no other letters to change.
void AjouterMd5Texte(std::string_view octets, bool minuscules, String& r) {
  const auto m = platform::Md5(octets);
  char16_t h[2 * sizeof(platform::Bloc16)];
  platform::EcrireHexa(m.data(), m.size(), !minuscules, h);
  r.append(h, std::size(h));
}

String Md5Texte(std::string_view octets, bool minuscules = false) {
  String r;
  AjouterMd5Texte(octets, minuscules, r);
  return r;
}

String Md5Ansi(StringView texte, StringView cle) {
  String t(texte);
  t += cle;
  return Md5Texte(ChaineVersAnsi(t));
}

void AjouterMd5Utf8(StringView texte, StringView cle, String& r) {
  // Converted one after the other, but for a pair of units they would split.
  if (!texte.empty() && !cle.empty() && texte.back() >= 0xD800 && texte.back() <= 0xDBFF && cle.front() >= 0xDC00 &&
      cle.front() <= 0xDFFF) {
    String t(texte);
    t += cle;
    return AjouterMd5Texte(platform::Utf16VersUtf8(t), false, r);
  }
  // Most texts digested (an answer, an order number) fit a buffer on the
  // stack: converted there at their bound, without a string grown for them.
  constexpr size_t kUnitesPile = 4096;
  if (texte.size() + cle.size() <= kUnitesPile) {
    char pile[platform::TailleMaxUtf8(kUnitesPile)];
    const size_t n = platform::Utf16VersUtf8Dans(texte, pile);
    return AjouterMd5Texte(std::string_view(pile, n + platform::Utf16VersUtf8Dans(cle, pile + n)), false, r);
  }
  std::string u = platform::Utf16VersUtf8(texte);
  platform::AjouterUtf16VersUtf8(cle, u);
  AjouterMd5Texte(u, false, r);
}

String Md5Utf8(StringView texte, StringView cle) {
  String r;
  AjouterMd5Utf8(texte, cle, r);
  return r;
}

// n in decimal, "0"-completed to the width (never cut when longer),
// appended: the field is written in place, digit by digit.
void AjouterChampLongueur(size_t n, size_t chiffres, String& s) {
  char16_t d[20];
  size_t k = std::size(d);
  do {
    d[--k] = static_cast<char16_t>(u'0' + n % 10);
    n /= 10;
  } while (n != 0);
  const size_t longueur = std::size(d) - k;
  if (longueur < chiffres) s.append(chiffres - longueur, u'0');
  s.append(d + k, longueur);
}

String ChampLongueur(size_t n, size_t chiffres) {
  String s;
  AjouterChampLongueur(n, chiffres, s);
  return s;
}

// Decimal digits only; anything else (or an overflow) reads as 0.
size_t LireNombre(StringView s) {
  if (s.empty()) return 0;
  size_t n = 0;
  for (char16_t c : s) {
    if (c < u'0' || c > u'9') return 0;
    n = n * 10 + static_cast<size_t>(c - u'0');
    if (n > 0x7FFFFFFF) return 0;
  }
  return n;
}

platform::Bloc16 CleAnsi(StringView cle) { return platform::Md5(ChaineVersAnsi(cle)); }
// Kept for the last text asked on each thread: a session ciphers its order
// numbers under the same key call after call.
platform::Bloc16 CleUtf8(StringView cle) {
  struct Derniere {
    String Texte;
    platform::Bloc16 Cle{};
    bool Valide = false;
  };
  thread_local Derniere d;
  if (!d.Valide || d.Texte != cle) {
    d.Cle = platform::Md5(platform::Utf16VersUtf8(cle));
    d.Texte = cle;
    d.Valide = true;
  }
  return d.Cle;
}

// The text blocks of a text: 16 ANSI bytes each, "0"-completed.
std::string BlocsTexte(StringView texte) {
  std::string octets = ChaineVersAnsi(texte);
  if (octets.size() % kTailleBloc != 0) octets.append(kTailleBloc - octets.size() % kTailleBloc, '0');
  return octets;
}

// The cipher of the last key used on each thread, kept keyed: a session
// ciphers and deciphers under one key call after call.
platform::Aes128& AesDeCle(const platform::Bloc16& cle) {
  struct Dernier {
    platform::Bloc16 Cle{};
    std::unique_ptr<platform::Aes128> Aes;
    ~Dernier() { platform::EffacerSecret(Cle.data(), Cle.size()); }
  };
  thread_local Dernier d;
  if (!d.Aes || d.Cle != cle) {
    d.Aes = std::make_unique<platform::Aes128>(cle.data());
    d.Cle = cle;
  }
  return *d.Aes;
}

// Each block's cipher in upper-case digits, appended.
void AjouterChiffreEnHexa(const std::string& blocs, const platform::Bloc16& cle, String& r) {
  platform::Aes128& aes = AesDeCle(cle);
  Byte sortie[16];
  char16_t hexa[2 * sizeof sortie];
  for (size_t i = 0; i + kTailleBloc <= blocs.size(); i += kTailleBloc) {
    aes.ChiffrerBloc(reinterpret_cast<const Byte*>(blocs.data() + i), sortie);
    platform::EcrireHexa(sortie, sizeof sortie, true, hexa);
    r.append(hexa, std::size(hexa));
  }
}

String ChiffrerEnHexa(const std::string& blocs, const platform::Bloc16& cle) {
  String r;
  r.reserve(blocs.size() * 2);
  AjouterChiffreEnHexa(blocs, cle, r);
  return r;
}

std::string Chiffrer(const std::string& blocs, const platform::Bloc16& cle) {
  platform::Aes128& aes = AesDeCle(cle);
  std::string r(blocs.size(), '\0');
  for (size_t i = 0; i < blocs.size(); i += kTailleBloc)
    aes.ChiffrerBloc(reinterpret_cast<const Byte*>(blocs.data() + i), reinterpret_cast<Byte*>(r.data() + i));
  return r;
}

// Deciphers groups of 32 hexadecimal digits; false on a bad digit. Read as
// upper case (AEnMajuscules), each group is upper-cased on the stack, not
// the whole text first.
bool DechiffrerHexa(StringView hexa, const platform::Bloc16& cle, std::string& clair, bool AEnMajuscules = false) {
  platform::Aes128& aes = AesDeCle(cle);
  clair.clear();
  Byte bloc[16], sortie[16];
  char16_t majuscules[kChiffresBloc];
  for (size_t i = 0; i + kChiffresBloc <= hexa.size(); i += kChiffresBloc) {
    StringView groupe = hexa.substr(i, kChiffresBloc);
    if (AEnMajuscules) {
      for (size_t k = 0; k < kChiffresBloc; ++k) majuscules[k] = MajusculeAscii(groupe[k]);
      groupe = StringView(majuscules, kChiffresBloc);
    }
    if (!EssayerHexadecimalVersBinaire(groupe, bloc, 16)) return false;
    aes.DechiffrerBloc(bloc, sortie);
    clair.append(reinterpret_cast<const char*>(sortie), 16);
  }
  return true;
}

bool FormeAvecEntete(StringView texte) {
  return texte.size() > kTailleEntete && (texte.size() - kTailleEntete) % kChiffresBloc == 0;
}

String Gauche(String s, size_t n) {
  if (s.size() > n) s.resize(n);
  return s;
}

template <class Tirage>
String Aleas(Integer n, Tirage tirage) {
  String r;
  for (Integer i = 0; i < n; ++i) r += tirage();
  return r;
}

char16_t CaractereAlea() {
  return kLettresEtChiffres[platform::EntierAleatoireCrypto(62)];
}

// Reads the whole stream from its start into the digest, leaving it at its
// end; on a short read the position is put back and ok is false.
std::vector<uint8_t> CondenserFlux(TStream& flux, platform::Condensat::Algorithme algo, bool& ok) {
  ok = false;
  platform::Condensat condensat(algo);
  const int64_t positionAvant = flux.Position();
  const int64_t taille = flux.GetSize();
  flux.SetPosition(0);
  std::vector<uint8_t> tampon(102400);
  int64_t lus = 0;
  while (lus < taille) {
    const int64_t n = flux.Read(tampon.data(), std::min<int64_t>(static_cast<int64_t>(tampon.size()), taille - lus));
    if (n <= 0) {
      flux.SetPosition(positionAvant);
      return {};
    }
    condensat.Ajouter(tampon.data(), static_cast<size_t>(n));
    lus += n;
  }
  ok = true;
  return condensat.Terminer();
}

std::mutex& VerrouCleBase() {
  static std::mutex m;
  return m;
}
String& CleBase() {
  static String cle = ConstantesCryptage::kCleBaseServiceParDefaut;
  static const platform::EnregistrementEtat enregistrement("core.CryptageInternet.CleBase", [] {
    std::lock_guard<std::mutex> verrou(VerrouCleBase());
    cle = ConstantesCryptage::kCleBaseServiceParDefaut;
  });
  return cle;
}

// Round keys of the service strings: key 0 is the base key; key n+1 is the MD5
// text of key n, the round character of n+1 and the base key.
std::vector<String> ClesDesTours(const String& base) {
  std::vector<String> cles;
  cles.reserve(ConstantesCryptage::kNombreToursService + 1);
  cles.push_back(base);
  for (int n = 0; n < ConstantesCryptage::kNombreToursService; ++n) {
    const auto rang = static_cast<uint16_t>((n + 1) % ConstantesCryptage::kNombreCaracteresTour);
    String t = cles.back();
    t += static_cast<char16_t>(ConstantesCryptage::kPremierCaractereTour + rang);
    t += base;
    cles.push_back(Md5Texte(ChaineVersAnsi(t)));
  }
  return cles;
}

}  // namespace

bool DefinirCleBaseService(StringView ACle) {
  if (ACle.size() != static_cast<size_t>(ConstantesCryptage::kLongueurCleBaseService) ||
      !std::all_of(ACle.begin(), ACle.end(), [](char16_t c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }))
    return false;
  std::lock_guard<std::mutex> verrou(VerrouCleBase());
  CleBase() = String(ACle);
  return true;
}

String CleBaseService() {
  std::lock_guard<std::mutex> verrou(VerrouCleBase());
  return CleBase();
}

// --- Enciphered form with MD5 header -------------------------------------

String TCryptageInternet::FluxCrypteString(StringView ATexte, StringView AClef) {
  return Md5Ansi(ATexte, AClef) + ChampLongueur(ATexte.size(), 10) + ChiffrerEnHexa(BlocsTexte(ATexte), CleAnsi(AClef));
}

String TCryptageInternet::FluxDecrypteString(StringView ATexte, StringView AClef) {
  try {
    if (!FormeAvecEntete(ATexte)) return {};
    const String texte = VersMajuscules(ATexte);
    const StringView v(texte);
    const size_t longueur = LireNombre(v.substr(32, 10));
    if (longueur == 0) return {};
    std::string clair;
    if (!DechiffrerHexa(v.substr(kTailleEntete), CleUtf8(AClef), clair)) return {};
    const String resultat = Gauche(AnsiVersChaine(clair), longueur);
    return Md5Ansi(resultat, AClef) == v.substr(0, 32) ? resultat : String();
  } catch (...) {
    return {};
  }
}

String TCryptageInternet::FluxCrypteStringUtf8(StringView ATexte, StringView AClef) {
  std::string octets = platform::Utf16VersUtf8(ATexte);
  if (octets.size() % kTailleBloc != 0) octets.append(kTailleBloc - octets.size() % kTailleBloc, '\0');
  String r;
  r.reserve(kTailleEntete + 2 * octets.size());
  AjouterMd5Utf8(ATexte, AClef, r);
  AjouterChampLongueur(ATexte.size(), 10, r);
  AjouterChiffreEnHexa(octets, CleUtf8(AClef), r);
  return r;
}

String TCryptageInternet::FluxDecrypteStringUtf8(StringView ATexte, StringView AClef) {
  try {
    if (!FormeAvecEntete(ATexte)) return {};
    // Read as upper case where it is read, without an upper-cased copy: the
    // length's digits have no case.
    const size_t longueur = LireNombre(ATexte.substr(32, 10));
    if (longueur == 0) return {};
    std::string clair;
    if (!DechiffrerHexa(ATexte.substr(kTailleEntete), CleUtf8(AClef), clair, true)) return {};
    const String resultat = Gauche(platform::Utf8VersUtf16(clair), longueur);
    return EgalAuxMajuscules(Md5Utf8(resultat, AClef), ATexte.substr(0, 32)) ? resultat : String();
  } catch (...) {
    return {};
  }
}

// --- Plain hexadecimal form ------------------------------------------------

String TCryptageInternet::FluxStringToHexadecimal(StringView ATexte, StringView AClef) {
  const std::string blocs = BlocsTexte(ATexte);
  return Md5Ansi(ATexte, AClef) + ChampLongueur(ATexte.size(), 10) +
         BinaireVersHexadecimal(blocs.data(), static_cast<Integer>(blocs.size()));
}

String TCryptageInternet::FluxHexadecimalToString(StringView ATexte, StringView AClef) {
  if (!FormeAvecEntete(ATexte)) return {};
  const size_t longueur = LireNombre(ATexte.substr(32, 10));
  String resultat;
  Byte bloc[16];
  for (size_t i = kTailleEntete; i + kChiffresBloc <= ATexte.size(); i += kChiffresBloc) {
    // Not upper-cased: a group with lower-case digits contributes nothing.
    if (EssayerHexadecimalVersBinaire(ATexte.substr(i, kChiffresBloc), bloc, 16))
      resultat += AnsiVersChaine(std::string_view(reinterpret_cast<const char*>(bloc), 16));
  }
  resultat = Gauche(std::move(resultat), longueur);
  return Md5Ansi(resultat, AClef) == VersMajuscules(ATexte.substr(0, 32)) ? resultat : String();
}

// --- Shifted-character form ------------------------------------------------

namespace {

// The n units from s, at positions 0 to n - 1, shifted toward the light
// client (AVersClient) or back, written at d. Eight units at a time, the
// even ones by one step and the odd ones by the other, as the position-wise
// transformation does; the direction is known where it is called, so that
// the loop is the bare addition or subtraction.
template <bool AVersClient>
void DecalerClientLeger(const char16_t* s, size_t n, char16_t* d) {
  constexpr auto paire = ConstantesCryptage::kDecalagePositionPaire;
  constexpr auto impaire = ConstantesCryptage::kDecalagePositionImpaire;
  size_t p = 0;
#if defined(__SSE2__)
  const __m128i decalages = _mm_set_epi16(impaire, paire, impaire, paire, impaire, paire, impaire, paire);
  for (; p + 8 <= n; p += 8) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + p));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + p),
                     AVersClient ? _mm_add_epi16(v, decalages) : _mm_sub_epi16(v, decalages));
  }
#endif
  for (; p < n; ++p)
    d[p] = AVersClient ? TCryptageInternet::TransformationFluxVersClientLeger(s[p], p)
                       : TCryptageInternet::TransformationFluxRecuDeClientLeger(s[p], p);
}

}  // namespace

char16_t TCryptageInternet::TransformationFluxVersClientLeger(char16_t ACaractere, size_t APosition) {
  const uint16_t d = APosition % 2 == 0 ? ConstantesCryptage::kDecalagePositionPaire
                                        : ConstantesCryptage::kDecalagePositionImpaire;
  return static_cast<char16_t>(static_cast<uint16_t>(ACaractere + d));
}

char16_t TCryptageInternet::TransformationFluxRecuDeClientLeger(char16_t ACaractere, size_t APosition) {
  const uint16_t d = APosition % 2 == 0 ? ConstantesCryptage::kDecalagePositionPaire
                                        : ConstantesCryptage::kDecalagePositionImpaire;
  return static_cast<char16_t>(static_cast<uint16_t>(ACaractere - d));
}

String TCryptageInternet::FluxServeurVersClientLeger(StringView ATexte, StringView AClef) {
  const size_t n = ATexte.size();
  String r;
  r.reserve(kTailleEntete + n + 2);  // and the "##" the caller appends
  AjouterMd5Utf8(ATexte, AClef, r);
  AjouterChampLongueur(n, 10, r);
  // Transformed a block at a time on the stack and appended: the answer is
  // not first filled with zeros to be written over. A block starts at an
  // even position, as the transformation's steps do.
  constexpr size_t kBloc = 512;
  char16_t d[kBloc];
  for (size_t debut = 0; debut < n; debut += kBloc) {
    const size_t m = std::min(kBloc, n - debut);
    DecalerClientLeger<true>(ATexte.data() + debut, m, d);
    r.append(d, m);
  }
  return r;
}

String TCryptageInternet::FluxClientLegerVersServeur(StringView ATexte, StringView AClef) {
  if (ATexte.size() <= kTailleEntete) return {};
  const size_t longueur = LireNombre(ATexte.substr(32, 10));
  const StringView corps = ATexte.substr(kTailleEntete);
  String resultat(std::min(corps.size(), longueur), u'\0');
  DecalerClientLeger<false>(corps.data(), resultat.size(), resultat.data());
  return EgalAuxMajuscules(Md5Utf8(resultat, AClef), ATexte.substr(0, 32)) ? resultat : String();
}

// --- URL form ---------------------------------------------------------------

String TCryptageInternet::ChiffrementURL(StringView AUrl, StringView AClef) {
  return ChampLongueur(AUrl.size(), 5) + ChiffrerEnHexa(BlocsTexte(AUrl), CleAnsi(AClef));
}

String TCryptageInternet::DechiffrementURL(StringView ATexte, StringView AClef) {
  try {
    if (ATexte.size() <= 5 || (ATexte.size() - 5) % kChiffresBloc != 0) return {};
    const String texte = VersMajuscules(ATexte);
    const StringView v(texte);
    const size_t longueur = LireNombre(v.substr(0, 5));
    if (longueur == 0) return {};
    std::string clair;
    if (!DechiffrerHexa(v.substr(5), CleUtf8(AClef), clair)) return {};
    return Gauche(AnsiVersChaine(clair), longueur);
  } catch (...) {
    return {};
  }
}

// --- Web-service form -------------------------------------------------------

String TCryptageInternet::FluxCrypteStringWebService(StringView ATexte, StringView AClef) {
  const std::string chiffre = Chiffrer(BlocsTexte(ATexte), CleAnsi(AClef));
  return Md5Texte(ChaineVersAnsi(ATexte), true) + ChampLongueur(ATexte.size(), 10) +
         platform::Utf8VersUtf16(platform::Base64Encoder(chiffre.data(), chiffre.size()));
}

String TCryptageInternet::FluxDecrypteStringWebService(StringView ATexte, StringView AClef) {
  try {
    if (ATexte.size() <= kTailleEntete) return {};
    const size_t longueur = LireNombre(ATexte.substr(32, 10));
    if (longueur == 0) return {};
    const auto octets = platform::Base64Decoder(platform::Utf16VersUtf8(ATexte.substr(kTailleEntete)));
    if (!octets || octets->size() % kTailleBloc != 0) return {};
    const size_t n = octets->size();
    if ((n > longueur ? n - longueur : longueur - n) >= kTailleBloc) return {};
    platform::Aes128 aes(CleUtf8(AClef).data());
    std::string clair(n, '\0');
    for (size_t i = 0; i < n; i += kTailleBloc) aes.DechiffrerBloc(octets->data() + i, reinterpret_cast<Byte*>(clair.data() + i));
    const String resultat = Gauche(AnsiVersChaine(clair), longueur);
    return Md5Texte(ChaineVersAnsi(resultat), true) == ATexte.substr(0, 32) ? resultat : String();
  } catch (...) {
    return {};
  }
}

// --- Blocks without digest -------------------------------------------------

String TCryptageInternet::FluxCrypteStringSansVerificationMD5(StringView ATexte, StringView AClef) {
  return ChiffrerEnHexa(BlocsTexte(ATexte), CleAnsi(AClef));
}

String TCryptageInternet::FluxDecrypteStringSansVerificationMD5(StringView ATexte, StringView AClef) {
  try {
    if (ATexte.empty() || ATexte.size() % kChiffresBloc != 0) return {};
    std::string clair;
    if (!DechiffrerHexa(VersMajuscules(ATexte), CleUtf8(AClef), clair)) return {};
    return AnsiVersChaine(clair);
  } catch (...) {
    return {};
  }
}

// --- Service strings --------------------------------------------------------

String TCryptageInternet::CryptageStringService(StringView ATexte, bool ACryptage) {
  const String base = CleBaseService();
  const std::vector<String> cles = ClesDesTours(base);
  const int tours = ConstantesCryptage::kNombreToursService;
  if (ACryptage) {
    String t = FluxCrypteString(ATexte, base) + u"000000";
    for (int n = 0; n < tours; ++n)
      t = FluxDecrypteStringSansVerificationMD5(FluxCrypteStringSansVerificationMD5(t, cles[n]), cles[n + 1]);
    return CodageStringToHexadecimal(t);
  }
  String t = CodageHexadecimalToString(ATexte);
  if (t.empty() || t.size() % kTailleBloc != 0) return {};
  for (int n = tours; n >= 1; --n)
    t = FluxDecrypteStringSansVerificationMD5(FluxCrypteStringSansVerificationMD5(t, cles[n]), cles[n - 1]);
  if (t.size() < 6) return {};
  t.resize(t.size() - 6);
  return FluxDecrypteString(t, base);
}

// --- Byte arrays ------------------------------------------------------------

bool TCryptageInternet::FluxByteCryptageParBloc16(const Octets& AEntree, Octets& ASortie, StringView AClef,
                                                  size_t APositionEntree, size_t APositionSortie) {
  if (APositionEntree > AEntree.size() || AEntree.size() - APositionEntree < kTailleBloc ||
      APositionSortie > ASortie.size() || ASortie.size() - APositionSortie < kTailleBloc)
    return false;
  platform::Aes128(CleUtf8(AClef).data()).ChiffrerBloc(AEntree.data() + APositionEntree, ASortie.data() + APositionSortie);
  return true;
}

bool TCryptageInternet::FluxByteDeCryptageParBloc16(const Octets& AEntree, Octets& ASortie, StringView AClef,
                                                    size_t APositionEntree, size_t APositionSortie) {
  if (APositionEntree > AEntree.size() || AEntree.size() - APositionEntree < kTailleBloc ||
      APositionSortie > ASortie.size() || ASortie.size() - APositionSortie < kTailleBloc)
    return false;
  platform::Aes128(CleUtf8(AClef).data()).DechiffrerBloc(AEntree.data() + APositionEntree, ASortie.data() + APositionSortie);
  return true;
}

bool TCryptageInternet::FluxByteCryptage(const Octets& AEntree, Octets& ASortie, StringView AClef) {
  constexpr size_t kTailleMaximale = 100000000;
  ASortie.clear();
  if (AEntree.size() >= kTailleMaximale) return false;
  const String bloc = GenererAleas(8) + ChampLongueur(AEntree.size(), 8);
  const std::string octetsBloc = platform::Utf16VersUtf8(bloc);
  const size_t arrondi = (AEntree.size() + kTailleBloc - 1) / kTailleBloc * kTailleBloc;
  ASortie.assign(kTailleBloc + arrondi, 0);
  platform::Aes128 aes(CleUtf8(AClef).data());
  aes.ChiffrerBloc(reinterpret_cast<const Byte*>(octetsBloc.data()), ASortie.data());
  Byte bloc16[16];
  for (size_t k = 0; k < arrondi; k += kTailleBloc) {
    const size_t n = std::min(kTailleBloc, AEntree.size() - k);
    std::fill(bloc16, bloc16 + 16, Byte(0));
    std::copy_n(AEntree.data() + k, n, bloc16);
    aes.ChiffrerBloc(bloc16, ASortie.data() + kTailleBloc + k);
  }
  return true;
}

bool TCryptageInternet::FluxByteDeCryptage(const Octets& AEntree, Octets& ASortie, StringView AClef) {
  ASortie.clear();
  if (AEntree.size() < kTailleBloc || AEntree.size() % kTailleBloc != 0) return false;
  platform::Aes128 aes(CleUtf8(AClef).data());
  Byte bloc[16];
  aes.DechiffrerBloc(AEntree.data(), bloc);
  const std::string taille(reinterpret_cast<const char*>(bloc) + 8, 8);
  const size_t s = LireNombre(platform::Utf8VersUtf16(taille));
  // The size comes from the peer: it must fit the blocks received.
  if (s > AEntree.size() - kTailleBloc) return false;
  ASortie.assign((s + kTailleBloc - 1) / kTailleBloc * kTailleBloc, 0);
  for (size_t k = 0; k < ASortie.size(); k += kTailleBloc) aes.DechiffrerBloc(AEntree.data() + kTailleBloc + k, ASortie.data() + k);
  ASortie.resize(s);
  return true;
}

// --- Single blocks ----------------------------------------------------------

String TCryptageInternet::HashageMd5_CryptageRijndaelAscii(StringView AClef, StringView ABloc) {
  if (ABloc.size() != kTailleBloc) return {};
  return ChiffrerEnHexa(ChaineVersAnsi(ABloc), CleAnsi(AClef));
}

String TCryptageInternet::HashageMd5_DeCryptageRijndaelHexa(StringView AClef, StringView AHexa) {
  try {
    if (AHexa.size() != kChiffresBloc) return {};
    std::string clair;
    if (!DechiffrerHexa(AHexa, CleUtf8(AClef), clair)) return {};
    return BinaireVersHexadecimal(clair.data(), 16);
  } catch (...) {
    return {};
  }
}

String TCryptageInternet::HashageMd5_CryptageRijndael(StringView AClef, StringView ABloc) {
  if (ABloc.size() != kTailleBloc) return {};
  return AnsiVersChaine(Chiffrer(ChaineVersAnsi(ABloc), CleAnsi(AClef)));
}

String TCryptageInternet::HashageMd5_DeCryptageRijndael(StringView AClef, StringView ABloc) {
  if (ABloc.size() != kTailleBloc) return {};
  const std::string chiffre = ChaineVersAnsi(ABloc);
  std::string clair(16, '\0');
  platform::Aes128(CleUtf8(AClef).data())
      .DechiffrerBloc(reinterpret_cast<const Byte*>(chiffre.data()), reinterpret_cast<Byte*>(clair.data()));
  return AnsiVersChaine(clair);
}

// --- Hexadecimal text -------------------------------------------------------

String TCryptageInternet::CodageStringToHexadecimal(StringView ATexte) {
  const std::string o = ChaineVersAnsi(ATexte);
  return BinaireVersHexadecimal(o.data(), static_cast<Integer>(o.size()));
}

String TCryptageInternet::CodageHexadecimalToString(StringView AHexa) {
  if (AHexa.empty() || AHexa.size() % 2 != 0) return {};
  std::string o(AHexa.size() / 2, '\0');
  if (!EssayerHexadecimalVersBinaire(AHexa, o.data(), o.size())) return {};
  return AnsiVersChaine(o);
}

String TCryptageInternet::CodageHexadecimalToStringUnicode(StringView AHexa) {
  if (AHexa.empty() || AHexa.size() % 2 != 0) return {};
  std::string o(AHexa.size() / 2, '\0');
  if (!EssayerHexadecimalVersBinaire(AHexa, o.data(), o.size())) return {};
  return platform::Utf8VersUtf16(o);
}

bool TCryptageInternet::EstEnHexadecimal(StringView ATexte) {
  return ATexte.size() % 2 == 0 && std::all_of(ATexte.begin(), ATexte.end(), [](char16_t c) {
           return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F');
         });
}

// --- Digests ----------------------------------------------------------------

String TCryptageInternet::HashageMd5AnsiString(std::string_view AOctets) { return Md5Texte(AOctets); }
String TCryptageInternet::HashageMd5LowerCaseAnsiString(std::string_view AOctets) { return Md5Texte(AOctets, true); }
String TCryptageInternet::HashageMd5AnsiStringAvecTranstypage(StringView ATexte) {
  return Md5Texte(ChaineVersAnsi(ATexte));
}
String TCryptageInternet::HashageMd5AnsiStringAvecTranstypageLowerCase(StringView ATexte) {
  return Md5Texte(ChaineVersAnsi(ATexte), true);
}
String TCryptageInternet::HashageMD5Unicode(StringView ATexte) { return Md5Texte(platform::Utf16VersUtf8(ATexte)); }
String TCryptageInternet::HashageMD5UnicodeLowerCase(StringView ATexte) {
  return Md5Texte(platform::Utf16VersUtf8(ATexte), true);
}
String TCryptageInternet::HashageMd5Buffer(const void* ABuffer, size_t ATaille) {
  const auto m = platform::Md5(ABuffer, ATaille);
  return BinaireVersHexadecimal(m.data(), 16);
}

String TCryptageInternet::HashageMd5Stream(TStream& AStream) {
  bool ok = false;
  const auto d = CondenserFlux(AStream, platform::Condensat::Algorithme::Md5, ok);
  return ok ? BinaireVersHexadecimal(d.data(), static_cast<Integer>(d.size())) : String();
}

String TCryptageInternet::HashageMd5File(const std::string& ANomFichier) {
  std::error_code erreur;
  if (!std::filesystem::is_regular_file(ANomFichier, erreur)) return {};
  try {
    TFileStream f(ANomFichier, TModeFichier::Lecture);
    return HashageMd5Stream(f);
  } catch (const std::exception&) {
    return {};
  }
}

String TCryptageInternet::HashageSHA256Stream(TStream& AStream) {
  bool ok = false;
  const auto d = CondenserFlux(AStream, platform::Condensat::Algorithme::Sha256, ok);
  return ok ? BinaireVersHexadecimal(d.data(), static_cast<Integer>(d.size())) : String();
}

String TCryptageInternet::HashageBase64SHA256Stream(TStream& AStream) {
  bool ok = false;
  const auto d = CondenserFlux(AStream, platform::Condensat::Algorithme::Sha256, ok);
  return ok ? platform::Utf8VersUtf16(platform::Base64Encoder(d.data(), d.size())) : String();
}

String TCryptageInternet::HashageSHA256Unicode(StringView ATexte) {
  const std::string o = platform::Utf16VersUtf8(ATexte);
  const auto d = platform::Sha256(o.data(), o.size());
  return platform::Utf8VersUtf16(platform::Base64Encoder(d.data(), d.size()));
}

// --- Random text ------------------------------------------------------------

String TCryptageInternet::GenererAleas(Integer ANombre) { return Aleas(ANombre, CaractereAlea); }

String TCryptageInternet::GenererAleasUnicode(Integer ANombre) {
  return Aleas(ANombre, [] { return static_cast<char16_t>(platform::EntierAleatoireCrypto(255)); });
}

String TCryptageInternet::CompleterAvecTexteAleatoire(StringView ATexte) {
  String r(ATexte);
  if (r.size() % kTailleBloc != 0)
    r += TCustomCodage::GetRandomString(static_cast<Integer>(kTailleBloc - r.size() % kTailleBloc), false, true, true);
  return r;
}

String TCryptageInternet::AjouterTexteAleatoire(StringView ATexte) {
  String r;
  r.reserve(ATexte.size() * 2);
  for (char16_t c : ATexte) {
    r += c;
    r += CaractereAlea();
  }
  return r;
}

String TCryptageInternet::EnleverTexteAleatoire(StringView ATexte) {
  String r;
  r.reserve(ATexte.size() / 2);
  for (size_t i = 1; i < ATexte.size(); i += 2) r += ATexte[i];
  return r;
}

// --- PKCS #7 ----------------------------------------------------------------

Byte TPaddingPKCS5::CalculerPaddingPKCS5(Int64 ATaille) {
  const Int64 reste = ((ATaille % 16) + 16) % 16;
  return static_cast<Byte>(16 - reste);
}

void TPaddingPKCS5::AjouterPaddingPKCS5(Byte* ABuffer, Int64 ATailleAvecPadding, Byte APadding) {
  if (ABuffer == nullptr || ATailleAvecPadding < APadding) return;
  std::fill(ABuffer + (ATailleAvecPadding - APadding), ABuffer + ATailleAvecPadding, APadding);
}

Int64 TPaddingPKCS5::CalculerTailleAvecSuppressionPaddingPKCS5(const Byte* ABuffer, Int64 ATaille) {
  if (ABuffer == nullptr || ATaille <= 0) return 0;
  return std::max<Int64>(0, ATaille - ABuffer[ATaille - 1]);
}

}  // namespace core
