#pragma once
// Short strings: fixed-capacity texts held by value inside records, so that
// a record has a fixed size and is copied byte for byte.
//
// _TYPE_CHAINE_COURTE<N> is 2 + 2N bytes, little-endian:
//   offset 0  Word      FLongueur    code units in use, 0..N
//   offset 2  N x u16   FCaracteres  UTF-16; zero at and past FLongueur
// _TYPE_CHAINE_COURTE_ANSI<N> is 1 + N bytes: a Byte length, then N bytes in
// the ANSI code page (Windows-1252), zero past the length.
//
// Assigning never fails: a longer text is cut after N code units (a surrogate
// pair straddling N loses its second half). A stored length above N can only
// come from raw bytes; turning such a value into a string raises
// EChaineCourteInvalide, while the comparers, the serializer's writing side
// and the text form read at most N units and never fail.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/DescriptionTypes.h"
#include "core/Types.h"

namespace core {

// Capacity-free headers overlaying any instance.
struct TypeChaineCourte {
  Word FLongueur;
  char16_t FPremierCaractere;
};
struct TypeChaineCourteAnsi {
  Byte FLongueur;
  char FPremierCaractere;
};

// A stored length above the capacity (damaged data).
class EChaineCourteInvalide : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Capacity-free operations, given the fields and the capacity N.
String ChaineCourteVersChaine(Word ALongueur, const char16_t* ACaracteres, Integer ACapacite);
void ChaineVersChaineCourte(StringView AChaine, Word& ALongueur, char16_t* ACaracteres, Integer ACapacite);
String ChaineCourteAnsiVersChaine(Byte ALongueur, const char* ACaracteres, Integer ACapacite);
void ChaineVersChaineCourteAnsi(StringView AChaine, Byte& ALongueur, char* ACaracteres, Integer ACapacite);
// The stored text read without the capacity test, cut to the capacity.
String ChaineCourteSansControle(Word ALongueur, const char16_t* ACaracteres, Integer ACapacite);
String ChaineCourteAnsiSansControle(Byte ALongueur, const char* ACaracteres, Integer ACapacite);
// A legacy length-prefixed byte string (first byte = length) read in the ANSI code page.
String ShortStringVersChaine(std::string_view AShortString);

template <int N>
struct _TYPE_CHAINE_COURTE {
  static_assert(N >= 1 && N <= 65535, "capacity out of range");
  static constexpr Integer Capacite = N;
  static constexpr size_t TailleOctets = 2 + 2 * static_cast<size_t>(N);

  Word FLongueur = 0;
  char16_t FCaracteres[N] = {};

  constexpr _TYPE_CHAINE_COURTE() = default;
  _TYPE_CHAINE_COURTE(StringView s) { ConversionDepuisChaine(s); }  // NOLINT: implicit, as the original
  _TYPE_CHAINE_COURTE(const String& s) { ConversionDepuisChaine(s); }  // NOLINT
  _TYPE_CHAINE_COURTE(const char16_t* s) { ConversionDepuisChaine(s); }  // NOLINT

  String VersChaine() const { return ChaineCourteVersChaine(FLongueur, FCaracteres, N); }
  operator String() const { return VersChaine(); }  // NOLINT
  void ConversionDepuisChaine(StringView s) { ChaineVersChaineCourte(s, FLongueur, FCaracteres, N); }
  static _TYPE_CHAINE_COURTE DepuisShortString(std::string_view AShortString) {
    return _TYPE_CHAINE_COURTE(ShortStringVersChaine(AShortString));
  }

  // Exact, case-sensitive comparison with a string, on the stored text.
  bool EgalA(StringView s) const { return VersChaine() == s; }
  bool DifferentDe(StringView s) const { return !EgalA(s); }
  // Two values of the same capacity: the whole record, byte for byte.
  friend bool operator==(const _TYPE_CHAINE_COURTE& a, const _TYPE_CHAINE_COURTE& b) {
    return a.FLongueur == b.FLongueur && std::memcmp(a.FCaracteres, b.FCaracteres, sizeof a.FCaracteres) == 0;
  }
  friend String operator+(const _TYPE_CHAINE_COURTE& a, StringView b) { return a.VersChaine() + String(b); }
  friend String operator+(StringView a, const _TYPE_CHAINE_COURTE& b) { return ConcatenerAGauche(a, b); }
  static String ConcatenerAGauche(StringView a, const _TYPE_CHAINE_COURTE& b) { return String(a) + b.VersChaine(); }

  // The text without the capacity test (comparers, serializer, text form).
  String TexteSansControle() const { return ChaineCourteSansControle(FLongueur, FCaracteres, N); }
  // The same in place, for the comparers: nothing is copied.
  StringView VueSansControle() const { return StringView(FCaracteres, std::min<size_t>(FLongueur, N)); }

  // The stored image, as above; reading takes the bytes as they are.
  void VersOctets(uint8_t* out) const {
    out[0] = static_cast<uint8_t>(FLongueur & 0xFF);
    out[1] = static_cast<uint8_t>(FLongueur >> 8);
    for (int i = 0; i < N; ++i) {
      out[2 + 2 * i] = static_cast<uint8_t>(FCaracteres[i] & 0xFF);
      out[3 + 2 * i] = static_cast<uint8_t>(FCaracteres[i] >> 8);
    }
  }
  static _TYPE_CHAINE_COURTE DepuisOctets(const uint8_t* in) {
    _TYPE_CHAINE_COURTE r;
    r.FLongueur = static_cast<Word>(in[0] | (in[1] << 8));
    for (int i = 0; i < N; ++i) r.FCaracteres[i] = static_cast<char16_t>(in[2 + 2 * i] | (in[3 + 2 * i] << 8));
    return r;
  }
};

template <int N>
struct _TYPE_CHAINE_COURTE_ANSI {
  static_assert(N >= 1 && N <= 255, "capacity out of range");
  static constexpr Integer Capacite = N;
  static constexpr size_t TailleOctets = 1 + static_cast<size_t>(N);

  Byte FLongueur = 0;
  char FCaracteres[N] = {};

  constexpr _TYPE_CHAINE_COURTE_ANSI() = default;
  _TYPE_CHAINE_COURTE_ANSI(StringView s) { ConversionDepuisChaine(s); }  // NOLINT
  _TYPE_CHAINE_COURTE_ANSI(const String& s) { ConversionDepuisChaine(s); }  // NOLINT
  _TYPE_CHAINE_COURTE_ANSI(const char16_t* s) { ConversionDepuisChaine(s); }  // NOLINT

  String VersChaine() const { return ChaineCourteAnsiVersChaine(FLongueur, FCaracteres, N); }
  operator String() const { return VersChaine(); }  // NOLINT
  void ConversionDepuisChaine(StringView s) { ChaineVersChaineCourteAnsi(s, FLongueur, FCaracteres, N); }
  static _TYPE_CHAINE_COURTE_ANSI DepuisShortString(std::string_view AShortString) {
    return _TYPE_CHAINE_COURTE_ANSI(ShortStringVersChaine(AShortString));
  }
  bool EgalA(StringView s) const { return VersChaine() == s; }
  bool DifferentDe(StringView s) const { return !EgalA(s); }
  friend bool operator==(const _TYPE_CHAINE_COURTE_ANSI& a, const _TYPE_CHAINE_COURTE_ANSI& b) {
    return a.FLongueur == b.FLongueur && std::memcmp(a.FCaracteres, b.FCaracteres, N) == 0;
  }
  friend String operator+(const _TYPE_CHAINE_COURTE_ANSI& a, StringView b) { return a.VersChaine() + String(b); }
  friend String operator+(StringView a, const _TYPE_CHAINE_COURTE_ANSI& b) { return String(a) + b.VersChaine(); }
  String TexteSansControle() const { return ChaineCourteAnsiSansControle(FLongueur, FCaracteres, N); }

  void VersOctets(uint8_t* out) const {
    out[0] = FLongueur;
    std::memcpy(out + 1, FCaracteres, N);
  }
  static _TYPE_CHAINE_COURTE_ANSI DepuisOctets(const uint8_t* in) {
    _TYPE_CHAINE_COURTE_ANSI r;
    r.FLongueur = in[0];
    std::memcpy(r.FCaracteres, in + 1, N);
    return r;
  }
};

// Locale comparison ignoring case (accents significant): negative, 0 or positive.
class TComparerChaineCourte {
 public:
  static int ComparerTextes(StringView a, StringView b);
  template <int N>
  static int ComparerChaineCourte(const void* a, const void* b) {
    return ComparerTextes(static_cast<const _TYPE_CHAINE_COURTE<N>*>(a)->VueSansControle(),
                          static_cast<const _TYPE_CHAINE_COURTE<N>*>(b)->VueSansControle());
  }
  template <int N>
  static int (*GetComparateur())(const void*, const void*) {
    return &ComparerChaineCourte<N>;
  }
};
class TComparerChaineCourteAnsi {
 public:
  template <int N>
  static int ComparerChaineCourteAnsi(const void* a, const void* b) {
    return TComparerChaineCourte::ComparerTextes(static_cast<const _TYPE_CHAINE_COURTE_ANSI<N>*>(a)->TexteSansControle(),
                                                 static_cast<const _TYPE_CHAINE_COURTE_ANSI<N>*>(b)->TexteSansControle());
  }
  template <int N>
  static int (*GetComparateur())(const void*, const void*) {
    return &ComparerChaineCourteAnsi<N>;
  }
};


// Serializers and text forms, registered through each type's description:
// writing hands the stored text (at most N units) to the formatter's string
// write; reading takes one string and stores it cut to N, never failing.
class TAuxSerializerChaineCourte {
 public:
  static Integer Serialiser(TypeModeSerialisation AMode, Word& ALongueur, char16_t* ACaracteres, Integer ACapacite,
                            IFormatter& AFormatter);
  static Integer SerialiserAnsi(TypeModeSerialisation AMode, Byte& ALongueur, char* ACaracteres, Integer ACapacite,
                                IFormatter& AFormatter);
};

template <int N>
class TSerializerChaineCourte : public TAuxSerializerChaineCourte {
 public:
  static Integer SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormatter) {
    auto* c = static_cast<_TYPE_CHAINE_COURTE<N>*>(AContenu);
    return Serialiser(AMode, c->FLongueur, c->FCaracteres, N, AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};

template <int N>
class TSerializerChaineCourteAnsi : public TAuxSerializerChaineCourte {
 public:
  static Integer SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu, IFormatter& AFormatter) {
    auto* c = static_cast<_TYPE_CHAINE_COURTE_ANSI<N>*>(AContenu);
    return SerialiserAnsi(AMode, c->FLongueur, c->FCaracteres, N, AFormatter);
  }
  static TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteAnsi; }
};

template <int N>
class TStringReprChaineCourte {
 public:
  static String ToStringRepr(const void* AValeur) {
    return static_cast<const _TYPE_CHAINE_COURTE<N>*>(AValeur)->TexteSansControle();
  }
  static bool FromStrinRepr(void* AValeur, const String& ATexte) {
    static_cast<_TYPE_CHAINE_COURTE<N>*>(AValeur)->ConversionDepuisChaine(ATexte);
    return true;
  }
  static constexpr TStringReprDecl Decl{&ToStringRepr, &FromStrinRepr};
};

template <int N>
class TStringReprChaineCourteAnsi {
 public:
  static String ToStringRepr(const void* AValeur) {
    return static_cast<const _TYPE_CHAINE_COURTE_ANSI<N>*>(AValeur)->TexteSansControle();
  }
  static bool FromStrinRepr(void* AValeur, const String& ATexte) {
    static_cast<_TYPE_CHAINE_COURTE_ANSI<N>*>(AValeur)->ConversionDepuisChaine(ATexte);
    return true;
  }
  static constexpr TStringReprDecl Decl{&ToStringRepr, &FromStrinRepr};
};

namespace detail {
TDescriptionType DescriptionChaineCourte(Integer ACapacite, bool AAnsi, Integer ATaille);
}

// Descriptions with the three attributes (comparer, serializer, text form).
template <int N>
const TDescriptionType& QuorvelDescriptionDe(_TYPE_CHAINE_COURTE<N>*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = detail::DescriptionChaineCourte(N, false, sizeof(_TYPE_CHAINE_COURTE<N>));
    r.AttributComparateur = TComparerChaineCourte::GetComparateur<N>();
    r.AttributSerialiseur = TSerializerChaineCourte<N>::GetSerialiseur();
    r.AttributStringRepr = &TStringReprChaineCourte<N>::Decl;
    return r;
  }();
  return d;
}

template <int N>
const TDescriptionType& QuorvelDescriptionDe(_TYPE_CHAINE_COURTE_ANSI<N>*) {
  static const TDescriptionType d = [] {
    TDescriptionType r = detail::DescriptionChaineCourte(N, true, sizeof(_TYPE_CHAINE_COURTE_ANSI<N>));
    r.AttributComparateur = TComparerChaineCourteAnsi::GetComparateur<N>();
    r.AttributSerialiseur = TSerializerChaineCourteAnsi<N>::GetSerialiseur();
    r.AttributStringRepr = &TStringReprChaineCourteAnsi<N>::Decl;
    return r;
  }();
  return d;
}

// The capacities the record formats use.
using TypeChaineCourte1 = _TYPE_CHAINE_COURTE<1>;
using TypeChaineCourte2 = _TYPE_CHAINE_COURTE<2>;
using TypeChaineCourte3 = _TYPE_CHAINE_COURTE<3>;
using TypeChaineCourte4 = _TYPE_CHAINE_COURTE<4>;
using TypeChaineCourte5 = _TYPE_CHAINE_COURTE<5>;
using TypeChaineCourte6 = _TYPE_CHAINE_COURTE<6>;
using TypeChaineCourte8 = _TYPE_CHAINE_COURTE<8>;
using TypeChaineCourte10 = _TYPE_CHAINE_COURTE<10>;
using TypeChaineCourte11 = _TYPE_CHAINE_COURTE<11>;
using TypeChaineCourte12 = _TYPE_CHAINE_COURTE<12>;
using TypeChaineCourte13 = _TYPE_CHAINE_COURTE<13>;
using TypeChaineCourte15 = _TYPE_CHAINE_COURTE<15>;
using TypeChaineCourte16 = _TYPE_CHAINE_COURTE<16>;
using TypeChaineCourte20 = _TYPE_CHAINE_COURTE<20>;
using TypeChaineCourte25 = _TYPE_CHAINE_COURTE<25>;
using TypeChaineCourte28 = _TYPE_CHAINE_COURTE<28>;
using TypeChaineCourte30 = _TYPE_CHAINE_COURTE<30>;
using TypeChaineCourte32 = _TYPE_CHAINE_COURTE<32>;
using TypeChaineCourte40 = _TYPE_CHAINE_COURTE<40>;
using TypeChaineCourte45 = _TYPE_CHAINE_COURTE<45>;
using TypeChaineCourte46 = _TYPE_CHAINE_COURTE<46>;
using TypeChaineCourte50 = _TYPE_CHAINE_COURTE<50>;
using TypeChaineCourte60 = _TYPE_CHAINE_COURTE<60>;
using TypeChaineCourte65 = _TYPE_CHAINE_COURTE<65>;
using TypeChaineCourte80 = _TYPE_CHAINE_COURTE<80>;
using TypeChaineCourte100 = _TYPE_CHAINE_COURTE<100>;
using TypeChaineCourte127 = _TYPE_CHAINE_COURTE<127>;
using TypeChaineCourte128 = _TYPE_CHAINE_COURTE<128>;
using TypeChaineCourte150 = _TYPE_CHAINE_COURTE<150>;
using TypeChaineCourte160 = _TYPE_CHAINE_COURTE<160>;
using TypeChaineCourte200 = _TYPE_CHAINE_COURTE<200>;
using TypeChaineCourte254 = _TYPE_CHAINE_COURTE<254>;
using TypeChaineCourte255 = _TYPE_CHAINE_COURTE<255>;
using TypeChaineCourte12Ansi = _TYPE_CHAINE_COURTE_ANSI<12>;
using TypeChaineCourte20Ansi = _TYPE_CHAINE_COURTE_ANSI<20>;
using TypeChaineCourte30Ansi = _TYPE_CHAINE_COURTE_ANSI<30>;
using TypeChaineCourte31Ansi = _TYPE_CHAINE_COURTE_ANSI<31>;
using TypeChaineCourte50Ansi = _TYPE_CHAINE_COURTE_ANSI<50>;
using TypeChaineCourte80Ansi = _TYPE_CHAINE_COURTE_ANSI<80>;
using TypeChaineCourte100Ansi = _TYPE_CHAINE_COURTE_ANSI<100>;
using TypeChaineCourte255Ansi = _TYPE_CHAINE_COURTE_ANSI<255>;

static_assert(sizeof(TypeChaineCourte50) == 102, "short string layout");
static_assert(sizeof(TypeChaineCourte12Ansi) == 13, "ANSI short string layout");

}  // namespace core
