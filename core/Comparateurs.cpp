#include "core/Comparateurs.h"

#include <cmath>
#include <cstring>
#include <map>
#include <mutex>

#include "core/Encodage.h"
#include "platform/Collation.h"
#include "platform/Horloge.h"

namespace core {

namespace {

template <class T>
T Valeur(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
int Ordre(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
int ComparerEntier(const void* a, const void* b) {
  return Ordre(Valeur<T>(a), Valeur<T>(b));
}

template <class T>
int ComparerAvecTolerance(T a, T b, T tolerance) {
  if (std::memcmp(&a, &b, sizeof(T)) == 0) return 0;
  const T petit = std::min(std::fabs(a), std::fabs(b));
  if (std::fabs(a - b) <= std::max(tolerance, tolerance * petit)) return 0;
  return a < b ? -1 : 1;
}

String ShortStringVersTexte(const void* p) {
  const auto* o = static_cast<const uint8_t*>(p);
  return AnsiVersChaine(std::string_view(reinterpret_cast<const char*>(o + 1), o[0]));
}

}  // namespace

int TBaseComparer::ComparerAnsiChar(const void* a, const void* b) { return ComparerEntier<uint8_t>(a, b); }
int TBaseComparer::ComparerBoolean(const void* a, const void* b) { return ComparerEntier<uint8_t>(a, b); }
int TBaseComparer::ComparerByte(const void* a, const void* b) { return ComparerEntier<uint8_t>(a, b); }
int TBaseComparer::ComparerShortInt(const void* a, const void* b) { return ComparerEntier<int8_t>(a, b); }
int TBaseComparer::ComparerSmallInt(const void* a, const void* b) { return ComparerEntier<int16_t>(a, b); }
int TBaseComparer::ComparerWord(const void* a, const void* b) { return ComparerEntier<uint16_t>(a, b); }
int TBaseComparer::ComparerChar(const void* a, const void* b) { return ComparerEntier<uint16_t>(a, b); }
int TBaseComparer::ComparerCardinal(const void* a, const void* b) { return ComparerEntier<uint32_t>(a, b); }
int TBaseComparer::ComparerInteger(const void* a, const void* b) { return ComparerEntier<int32_t>(a, b); }
int TBaseComparer::ComparerLongInt(const void* a, const void* b) { return ComparerEntier<int32_t>(a, b); }
int TBaseComparer::ComparerInt64(const void* a, const void* b) { return ComparerEntier<int64_t>(a, b); }
int TBaseComparer::ComparerDate(const void* a, const void* b) { return ComparerEntier<double>(a, b); }
int TBaseComparer::ComparerDouble(const void* a, const void* b) { return ComparerEntier<double>(a, b); }
int TBaseComparer::ComparerReal(const void* a, const void* b) {
  return ComparerAvecTolerance(Valeur<double>(a), Valeur<double>(b), 1e-12);
}
int TBaseComparer::ComparerSingle(const void* a, const void* b) {
  return ComparerAvecTolerance(Valeur<float>(a), Valeur<float>(b), 1e-4f);
}
int TBaseComparer::ComparerExtended(const void* a, const void* b) {
  return ComparerAvecTolerance(Valeur<long double>(a), Valeur<long double>(b), 1e-12L);
}
int TBaseComparer::ComparerMois(const void* a, const void* b) {
  auto mois = [](double d) {
    int an = 0, m = 0, j = 0;
    platform::DecoderDate(d, an, m, j);
    return an * 12 + m;
  };
  return Ordre(mois(Valeur<double>(a)), mois(Valeur<double>(b)));
}
int TBaseComparer::ComparerString(const void* a, const void* b) {
  return platform::ComparerAvecCasse(*static_cast<const String*>(a), *static_cast<const String*>(b));
}
int TBaseComparer::ComparerTexte(const void* a, const void* b) {
  return platform::ComparerSansCasse(*static_cast<const String*>(a), *static_cast<const String*>(b));
}
int TBaseComparer::ComparerShortString(const void* a, const void* b) {
  return platform::ComparerAvecCasse(ShortStringVersTexte(a), ShortStringVersTexte(b));
}
int TBaseComparer::ComparerShortTexte(const void* a, const void* b) {
  return platform::ComparerSansCasse(ShortStringVersTexte(a), ShortStringVersTexte(b));
}

int ComparerOctets(const void* a, const void* b, size_t ATaille) {
  const int r = std::memcmp(a, b, ATaille);
  return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// ---- Serializers ----

namespace {
template <class T, Integer (IFormatter::*Ecrire)(T), Integer (IFormatter::*Lire)(T&)>
Integer Serialiser(TypeModeSerialisation m, void* v, IFormatter& f) {
  if (m == TypeModeSerialisation::mSerialise) return (f.*Ecrire)(*static_cast<T*>(v));
  return (f.*Lire)(*static_cast<T*>(v));
}
}  // namespace

using M = TypeModeSerialisation;
Integer TBaseSerialiseur::SerialiserBool(M m, void* v, IFormatter& f) {
  return Serialiser<bool, &IFormatter::WriteBool, &IFormatter::ReadBool>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserChar(M m, void* v, IFormatter& f) {
  return Serialiser<char16_t, &IFormatter::WriteChar, &IFormatter::ReadChar>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserShortInt(M m, void* v, IFormatter& f) {
  return Serialiser<ShortInt, &IFormatter::WriteShortInt, &IFormatter::ReadShortInt>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserSmallInt(M m, void* v, IFormatter& f) {
  return Serialiser<SmallInt, &IFormatter::WriteSmallInt, &IFormatter::ReadSmallInt>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserLongInt(M m, void* v, IFormatter& f) {
  return Serialiser<Integer, &IFormatter::WriteLongInt, &IFormatter::ReadLongInt>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserInt64(M m, void* v, IFormatter& f) {
  return Serialiser<Int64, &IFormatter::WriteInt64, &IFormatter::ReadInt64>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserInteger(M m, void* v, IFormatter& f) {
  return Serialiser<Integer, &IFormatter::WriteInteger, &IFormatter::ReadInteger>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserByte(M m, void* v, IFormatter& f) {
  return Serialiser<Byte, &IFormatter::WriteByte, &IFormatter::ReadByte>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserWord(M m, void* v, IFormatter& f) {
  return Serialiser<Word, &IFormatter::WriteWord, &IFormatter::ReadWord>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserLongWord(M m, void* v, IFormatter& f) {
  return Serialiser<Cardinal, &IFormatter::WriteLongWord, &IFormatter::ReadLongWord>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserCardinal(M m, void* v, IFormatter& f) {
  return Serialiser<Cardinal, &IFormatter::WriteCardinal, &IFormatter::ReadCardinal>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserSingle(M m, void* v, IFormatter& f) {
  return Serialiser<float, &IFormatter::WriteSingle, &IFormatter::ReadSingle>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserDouble(M m, void* v, IFormatter& f) {
  return Serialiser<double, &IFormatter::WriteDouble, &IFormatter::ReadDouble>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserExtended(M m, void* v, IFormatter& f) {
  return Serialiser<long double, &IFormatter::WriteExtended, &IFormatter::ReadExtended>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserReal(M m, void* v, IFormatter& f) {
  return Serialiser<double, &IFormatter::WriteReal, &IFormatter::ReadReal>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserTDateTime(M m, void* v, IFormatter& f) {
  return Serialiser<TDateTime, &IFormatter::WriteTDateTime, &IFormatter::ReadTDateTime>(m, v, f);
}
Integer TBaseSerialiseur::SerialiserString(M m, void* v, IFormatter& f) {
  auto& s = *static_cast<String*>(v);
  if (m == M::mSerialise) return f.WriteString(s);
  s.clear();
  return f.ReadString(s);
}
Integer TBaseSerialiseur::SerialiserTClass(M m, void* v, IFormatter& f) {
  auto& c = *static_cast<TClasse*>(v);
  return m == M::mSerialise ? f.WriteTClass(c) : f.ReadTClass(c);
}
Integer TBaseSerialiseur::SerialiserGUID(M m, void* v, IFormatter& f) {
  auto& g = *static_cast<TGUID*>(v);
  return m == M::mSerialise ? f.WriteGUID(g) : f.ReadGUID(g);
}
Integer TBaseSerialiseur::SerialiserShortString(M m, void* v, IFormatter& f) {
  auto* o = static_cast<uint8_t*>(v);
  if (m == M::mSerialise) return f.WriteString(ShortStringVersTexte(v));
  String s;
  const Integer r = f.ReadString(s);
  if (r < 0) return r;
  std::string ansi = ChaineVersAnsi(s);
  if (ansi.size() > 255) ansi.resize(255);
  o[0] = static_cast<uint8_t>(ansi.size());
  std::memcpy(o + 1, ansi.data(), ansi.size());
  return r;
}

// ---- Registries ----

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TDescriptionType* AInfos, Integer ASize) {
  if (AInfos->AttributComparateur) return AInfos->AttributComparateur;
  switch (AInfos->Genre) {
    case TTypeKind::tkInteger:
      // One comparison per width, signed as the sub-type says.
      switch (AInfos->SousTypeOrdinal) {
        case TOrdType::otSByte: return &TBaseComparer::ComparerShortInt;
        case TOrdType::otUByte: return &TBaseComparer::ComparerByte;
        case TOrdType::otSWord: return &TBaseComparer::ComparerSmallInt;
        case TOrdType::otUWord: return &TBaseComparer::ComparerWord;
        case TOrdType::otSLong:
        case TOrdType::otULong: return &TBaseComparer::ComparerInteger;
      }
      return nullptr;
    case TTypeKind::tkChar:
      return ASize == 1 ? &TBaseComparer::ComparerAnsiChar : &TBaseComparer::ComparerChar;
    case TTypeKind::tkFloat:
      switch (AInfos->SousTypeFlottant) {
        case TFloatType::ftSingle: return &TBaseComparer::ComparerSingle;
        case TFloatType::ftExtended: return &TBaseComparer::ComparerExtended;
        default: return &TBaseComparer::ComparerReal;
      }
    case TTypeKind::tkEnumeration:
      return ASize == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TTypeKind::tkSet:
      // A one-byte set: its bit set keeps the stored byte first in memory.
      return AInfos->TailleImage == 1 ? &TBaseComparer::ComparerByte : nullptr;
    case TTypeKind::tkString:
      return &TBaseComparer::ComparerShortTexte;
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
      return &TBaseComparer::ComparerTexte;
    default:
      return nullptr;
  }
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TDescriptionType* AInfos, Integer ASize) {
  if (AInfos->AttributSerialiseur) return AInfos->AttributSerialiseur;
  switch (AInfos->Genre) {
    case TTypeKind::tkInteger:
      switch (AInfos->SousTypeOrdinal) {
        case TOrdType::otSByte: return &TBaseSerialiseur::SerialiserShortInt;
        case TOrdType::otUByte: return &TBaseSerialiseur::SerialiserByte;
        case TOrdType::otSWord: return &TBaseSerialiseur::SerialiserSmallInt;
        case TOrdType::otUWord: return &TBaseSerialiseur::SerialiserWord;
        case TOrdType::otSLong: return &TBaseSerialiseur::SerialiserInteger;
        case TOrdType::otULong: return &TBaseSerialiseur::SerialiserCardinal;
      }
      return nullptr;
    case TTypeKind::tkChar:
      return ASize == 1 ? &TBaseSerialiseur::SerialiserByte : &TBaseSerialiseur::SerialiserChar;
    case TTypeKind::tkFloat:
      switch (AInfos->SousTypeFlottant) {
        case TFloatType::ftSingle: return &TBaseSerialiseur::SerialiserSingle;
        case TFloatType::ftExtended: return &TBaseSerialiseur::SerialiserExtended;
        default: return &TBaseSerialiseur::SerialiserReal;
      }
    case TTypeKind::tkString:
      return &TBaseSerialiseur::SerialiserShortString;
    case TTypeKind::tkUString:
    case TTypeKind::tkWString:
      return &TBaseSerialiseur::SerialiserString;
    default:
      return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TDescriptionType* AInfos, Integer) {
  return AInfos->AttributStringRepr;
}

template <class TItem, class Derived>
struct TSingletonInfosGlobales<TItem, Derived>::TEtat {
  std::mutex verrou;
  std::map<const TDescriptionType*, TItem> items;
};

template <class TItem, class Derived>
typename TSingletonInfosGlobales<TItem, Derived>::TEtat& TSingletonInfosGlobales<TItem, Derived>::Etat() {
  static TEtat e;
  return e;
}

template <class TItem, class Derived>
TItem TSingletonInfosGlobales<TItem, Derived>::GetInfo(const TDescriptionType* AInfos, Integer ASize) {
  if (!AInfos) return nullptr;
  auto& e = Etat();
  {
    std::lock_guard<std::mutex> garde(e.verrou);
    if (auto it = e.items.find(AInfos); it != e.items.end()) return it->second;
  }
  const TItem item = Derived::CalculerInfo(AInfos, ASize);
  std::lock_guard<std::mutex> garde(e.verrou);
  return e.items.emplace(AInfos, item).first->second;
}

template <class TItem, class Derived>
void TSingletonInfosGlobales<TItem, Derived>::Enregistrer(const TDescriptionType* AInfos, TItem AItem) {
  auto& e = Etat();
  std::lock_guard<std::mutex> garde(e.verrou);
  e.items[AInfos] = AItem;
}

template class TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs>;
template class TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs>;
template class TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr>;

namespace {
const bool kInscriptionsDeBase = [] {
  using C = TInfosGlobalesComparateurs;
  C::Enregistrer(DescriptionSiConnue<Cardinal>(), &TBaseComparer::ComparerCardinal);
  C::Enregistrer(DescriptionSiConnue<bool>(), &TBaseComparer::ComparerBoolean);
  C::Enregistrer(DescriptionSiConnue<Integer>(), &TBaseComparer::ComparerInteger);
  // TDateTime is Double here: the tolerant comparison serves both.
  C::Enregistrer(DescriptionSiConnue<double>(), &TBaseComparer::ComparerReal);
  C::Enregistrer(DescriptionSiConnue<Word>(), &TBaseComparer::ComparerWord);
  C::Enregistrer(DescriptionSiConnue<char16_t>(), &TBaseComparer::ComparerChar);
  C::Enregistrer(DescriptionSiConnue<char>(), &TBaseComparer::ComparerAnsiChar);
  C::Enregistrer(DescriptionSiConnue<Int64>(), &TBaseComparer::ComparerInt64);
  using S = TInfosGlobalesSerialiseurs;
  S::Enregistrer(DescriptionSiConnue<Cardinal>(), &TBaseSerialiseur::SerialiserCardinal);
  S::Enregistrer(DescriptionSiConnue<bool>(), &TBaseSerialiseur::SerialiserBool);
  S::Enregistrer(DescriptionSiConnue<Integer>(), &TBaseSerialiseur::SerialiserInteger);
  S::Enregistrer(DescriptionSiConnue<double>(), &TBaseSerialiseur::SerialiserReal);
  S::Enregistrer(DescriptionSiConnue<Word>(), &TBaseSerialiseur::SerialiserWord);
  S::Enregistrer(DescriptionSiConnue<char16_t>(), &TBaseSerialiseur::SerialiserChar);
  S::Enregistrer(DescriptionSiConnue<String>(), &TBaseSerialiseur::SerialiserString);
  return true;
}();
}  // namespace

}  // namespace core
