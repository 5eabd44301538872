#pragma once
// Comparisons, serializers and text forms chosen by type, for code that
// holds values only by address and type description (record field lists,
// index keys, field-by-field writers). Each registry caches, per type, what
// it found (nil included): the type's own attribute when it declares one
// (see DefaultComparer below), else a default from the type's kind; a few
// basic types are registered at start-up.
#include "core/DescriptionTypes.h"
#include "core/Serialisation.h"

namespace core {

// Base comparisons: -1, 0 or 1.
class TBaseComparer {
 public:
  static int ComparerAnsiChar(const void* a, const void* b);
  static int ComparerBoolean(const void* a, const void* b);
  static int ComparerByte(const void* a, const void* b);
  static int ComparerShortInt(const void* a, const void* b);
  static int ComparerSmallInt(const void* a, const void* b);
  static int ComparerWord(const void* a, const void* b);
  static int ComparerChar(const void* a, const void* b);
  static int ComparerCardinal(const void* a, const void* b);
  static int ComparerInteger(const void* a, const void* b);
  static int ComparerLongInt(const void* a, const void* b);
  static int ComparerInt64(const void* a, const void* b);
  static int ComparerDate(const void* a, const void* b);
  static int ComparerDouble(const void* a, const void* b);
  // Tolerant: equal bit patterns, or |a - b| <= max(1e-12, 1e-12 x the smaller magnitude).
  static int ComparerReal(const void* a, const void* b);
  static int ComparerSingle(const void* a, const void* b);  // tolerance 1e-4
  static int ComparerExtended(const void* a, const void* b);
  // Two dates by year x 12 + month.
  static int ComparerMois(const void* a, const void* b);
  static int ComparerString(const void* a, const void* b);  // locale, case-sensitive
  static int ComparerTexte(const void* a, const void* b);   // locale, ignoring case
  // One-byte-length strings in the ANSI code page.
  static int ComparerShortString(const void* a, const void* b);
  static int ComparerShortTexte(const void* a, const void* b);
};
// First differing byte, unsigned: -1, 0 or 1.
int ComparerOctets(const void* a, const void* b, size_t ATaille);

// Base serializers: in mSerialise the formatter's write of the type, in
// mDeserialise its read; the formatter's result.
class TBaseSerialiseur {
 public:
  using M = TypeModeSerialisation;
  static Integer SerialiserBool(M m, void* v, IFormatter& f);
  static Integer SerialiserChar(M m, void* v, IFormatter& f);
  static Integer SerialiserShortInt(M m, void* v, IFormatter& f);
  static Integer SerialiserSmallInt(M m, void* v, IFormatter& f);
  static Integer SerialiserLongInt(M m, void* v, IFormatter& f);
  static Integer SerialiserInt64(M m, void* v, IFormatter& f);
  static Integer SerialiserInteger(M m, void* v, IFormatter& f);
  static Integer SerialiserByte(M m, void* v, IFormatter& f);
  static Integer SerialiserWord(M m, void* v, IFormatter& f);
  static Integer SerialiserLongWord(M m, void* v, IFormatter& f);
  static Integer SerialiserCardinal(M m, void* v, IFormatter& f);
  static Integer SerialiserSingle(M m, void* v, IFormatter& f);
  static Integer SerialiserDouble(M m, void* v, IFormatter& f);
  static Integer SerialiserExtended(M m, void* v, IFormatter& f);
  static Integer SerialiserReal(M m, void* v, IFormatter& f);
  static Integer SerialiserTDateTime(M m, void* v, IFormatter& f);
  static Integer SerialiserString(M m, void* v, IFormatter& f);
  static Integer SerialiserTClass(M m, void* v, IFormatter& f);
  static Integer SerialiserGUID(M m, void* v, IFormatter& f);
  // A one-byte-length ANSI string (256 bytes in memory): written as a
  // string, read back cut to 255 characters.
  static Integer SerialiserShortString(M m, void* v, IFormatter& f);
};

// Attributes a type attaches to itself, in its DeclarerAttributs: the
// comparison of a declaration class (GetComparateur), its serializer
// (GetSerialiseur), its text form (the class's TStringReprDecl, Repr()).
template <class TDecl>
void DefaultComparer(TDescriptionType& d) {
  d.AttributComparateur = TDecl::GetComparateur();
}
template <class TDecl>
void DefaultSerializer(TDescriptionType& d) {
  d.AttributSerialiseur = TDecl::GetSerialiseur();
}
template <class TDecl>
void DefaultStringRepr(TDescriptionType& d) {
  d.AttributStringRepr = TDecl::Repr();
}

// One process-wide dictionary from a type to its item; Derived gives
// CalculerInfo for types not met yet. Its state and lock are defined in the
// .cpp, instantiated there for the three registries below: the header's many
// includers need not parse <mutex>.
template <class TItem, class Derived>
class TSingletonInfosGlobales {
 public:
  static TItem GetInfo(const TDescriptionType* AInfos, Integer ASize);
  template <class T>
  static TItem GetInfo() {
    return GetInfo(DescriptionSiConnue<T>(), static_cast<Integer>(sizeof(T)));
  }
  static void Enregistrer(const TDescriptionType* AInfos, TItem AItem);

 private:
  struct TEtat;
  static TEtat& Etat();
};

class TInfosGlobalesComparateurs : public TSingletonInfosGlobales<TComparateur_, TInfosGlobalesComparateurs> {
 public:
  static TComparateur_ CalculerInfo(const TDescriptionType* AInfos, Integer ASize);
};
class TInfosGlobalesSerialiseurs : public TSingletonInfosGlobales<TSerialiseur_, TInfosGlobalesSerialiseurs> {
 public:
  static TSerialiseur_ CalculerInfo(const TDescriptionType* AInfos, Integer ASize);
};
class TInfosGlobalesStringRepr : public TSingletonInfosGlobales<TClassStringReprDecl, TInfosGlobalesStringRepr> {
 public:
  static TClassStringReprDecl CalculerInfo(const TDescriptionType* AInfos, Integer ASize);
};

}  // namespace core
