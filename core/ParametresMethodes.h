#pragma once
// Value methods: for each kind of value, how to clear it, whether it is null,
// how to compare two values, how to write it to a formatter and back, and
// which meta-information names the kind. Typed parameters and typed arrays
// both go through these, so one comparison, one null test and one binary
// form hold wherever a value of a kind is stored.
//
// Comparisons answer -1, 0 or 1; a mode of 1 reverses the order (durations
// excepted). Reals are equal within a relative tolerance of 1e-12 (1e-4 for
// 32-bit floats).
#include <cmath>
#include <limits>

#include "core/DescriptionTypes.h"
#include "core/Domaine.h"
#include "core/Duree.h"
#include "core/MetaInfo.h"
#include "core/ObjetInterfacable.h"
#include "core/Serialisation.h"
#include "core/Traceur.h"
#include "core/Types.h"

namespace core {

using TypeResultatComparaison = Integer;  // -2..2; the comparisons here give -1, 0, 1

struct IComparable : virtual IInterface {
  static constexpr TGUID IID = GuidDe("{1ED26CE5-2DC2-4CB2-BB76-45997728BDC6}");
  virtual TypeResultatComparaison ComparerAvec(TObject* AObjet, Integer AMode) = 0;
};

// Objects that know how to compare themselves with another.
class TCustomComparable : public TObjetInterfacable, public virtual IComparable {
 public:
  using TObjetInterfacable::TObjetInterfacable;
  static bool EstComparable(TObject* AInstance);
  // The first one's ComparerAvec when it is comparable, else the second
  // one's negated, else the addresses (reversed in mode 1).
  static TypeResultatComparaison ComparerInstances(TObject* AInstance1, TObject* AInstance2, Integer AMode);

 protected:
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

namespace detail {
inline TypeResultatComparaison AppliquerMode(TypeResultatComparaison r, Integer AMode) {
  return AMode == 1 ? -r : r;
}
template <class T>
inline TypeResultatComparaison Ordre(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}
// |a - b| <= max(min(|a|, |b|) * eps, eps): equal; else the smaller first.
inline TypeResultatComparaison OrdreTolerant(double a, double b, double eps) {
  const double ecart = std::max(std::min(std::fabs(a), std::fabs(b)) * eps, eps);
  if (std::fabs(a - b) <= ecart) return 0;
  return a < b ? -1 : 1;
}
// A failed read (-1 with exceptions off) must not pass for a value.
inline void VerifierLecture(Integer ALu) {
  if (ALu < 0) throw EReadError();
}
}  // namespace detail

// The generic shape: Vider clears to the kind's zero, nothing is null.
template <class T>
struct TMethodes {
  using TypeValeur = T;
  static void Vider(T& AValeur, bool /*ALiberer*/) { AValeur = T{}; }
  static bool EstValeurNulle(const T&) { return false; }
};

struct TMethodesBooleen : TMethodes<bool> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(bool a, bool b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::Ordre(a, b), AMode);
  }
  static String TexteValeur(bool v) { return v ? u"TRUE" : u"FALSE"; }
  static void Serialiser(bool v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteBool(v); }
  static bool Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    bool v = false;
    detail::VerifierLecture(F.ReadBool(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"BOOLEAN";
};

struct TMethodesCardinal : TMethodes<Cardinal> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(Cardinal a, Cardinal b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::Ordre(a, b), AMode);
  }
  static String TexteValeur(Cardinal v);
  static void Serialiser(Cardinal v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteCardinal(v); }
  static Cardinal Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    Cardinal v = 0;
    detail::VerifierLecture(F.ReadCardinal(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"CARDINAL";
};

struct TMethodesInteger : TMethodes<Integer> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(Integer a, Integer b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::Ordre(a, b), AMode);
  }
  static String TexteValeur(Integer v);
  static void Serialiser(Integer v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteInteger(v); }
  static Integer Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    Integer v = 0;
    detail::VerifierLecture(F.ReadInteger(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"INTEGER";
};

struct TMethodesInt64 : TMethodes<Int64> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(Int64 a, Int64 b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::Ordre(a, b), AMode);
  }
  static String TexteValeur(Int64 v);
  static void Serialiser(Int64 v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteInt64(v); }
  static Int64 Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    Int64 v = 0;
    detail::VerifierLecture(F.ReadInt64(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"INT64";
};

// Floating kinds: NaN is the null value.
template <class T>
struct TMethodesFlottant : TMethodes<T> {
  static bool EstValeurNulle(const T& v) { return std::isnan(v); }
};

struct TMethodesSingle : TMethodesFlottant<float> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(float a, float b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::OrdreTolerant(a, b, 1e-4), AMode);
  }
  static String TexteValeur(float v);
  // Stored widened to 8 bytes.
  static void Serialiser(float v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteDouble(v); }
  static float Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    double v = 0;
    detail::VerifierLecture(F.ReadDouble(v));
    return static_cast<float>(v);
  }
  static constexpr const char16_t* kNomTrace = u"SINGLE";
};

struct TMethodesReal : TMethodesFlottant<double> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(double a, double b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::OrdreTolerant(a, b, 1e-12), AMode);
  }
  static String TexteValeur(double v);
  static void Serialiser(double v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteDouble(v); }
  static double Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    double v = 0;
    detail::VerifierLecture(F.ReadDouble(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"REAL";
};

struct TMethodesDateTime : TMethodesFlottant<TDateTime> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static TypeResultatComparaison Comparer(TDateTime a, TDateTime b, Integer AMode, TObject*) {
    return detail::AppliquerMode(detail::OrdreTolerant(a, b, 1e-12), AMode);
  }
  // The date, then the time unless it is exactly midnight.
  static String TexteValeur(TDateTime v);
  static void Serialiser(TDateTime v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteTDateTime(v); }
  static TDateTime Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    TDateTime v = 0;
    detail::VerifierLecture(F.ReadTDateTime(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"TDateTime";
};

// Durations: the comparison of durations, never reversed by the mode.
struct TMethodesDuree : TMethodes<TypeDuree> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(const TypeDuree& v) { return std::isnan(v.FValeur); }
  static TypeResultatComparaison Comparer(const TypeDuree& a, const TypeDuree& b, Integer, TObject*) {
    return ComparerDurees(a, b);
  }
  static String TexteValeur(const TypeDuree& v);
  static void Serialiser(const TypeDuree& v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteDouble(v.FValeur); }
  static TypeDuree Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    TypeDuree v;
    detail::VerifierLecture(F.ReadDouble(v.FValeur));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"TypeDuree";
};

// Week sets: the 8 bytes as a little-endian Int64, compared reversed (a set
// comes first when its integer is the larger).
struct TMethodesTypeDomaine : TMethodes<TypeDomaine> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(const TypeDomaine& v) { return v.EstVide(); }
  static TypeResultatComparaison Comparer(const TypeDomaine& a, const TypeDomaine& b, Integer AMode, TObject*) {
    const Int64 x = static_cast<Int64>(a.Image()), y = static_cast<Int64>(b.Image());
    return -detail::AppliquerMode(detail::Ordre(x, y), AMode);
  }
  static String TexteValeur(const TypeDomaine& v);
  static void Serialiser(const TypeDomaine& v, IFormatter& F, TypeClasseFormatSerialisation) {
    F.WriteInt64(static_cast<Int64>(v.Image()));
  }
  static TypeDomaine Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    Int64 v = 0;
    detail::VerifierLecture(F.ReadInt64(v));
    return TypeDomaine::DepuisImage(static_cast<UInt64>(v));
  }
  static constexpr const char16_t* kNomTrace = u"TypeDomaine";
};

struct TMethodesString : TMethodes<String> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(const String& v) { return v.empty(); }
  // Ignoring case, accents significant, in the fixed locale.
  static TypeResultatComparaison Comparer(const String& a, const String& b, Integer AMode, TObject*);
  static String TexteValeur(const String& v) { return v; }
  static void Serialiser(const String& v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteString(v); }
  static String Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    String v;
    detail::VerifierLecture(F.ReadString(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"STRING";
};

struct TMethodesObject : TMethodes<TObject*> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TObject*& AValeur, bool ALiberer) {
    if (ALiberer) Liberer(AValeur);
    AValeur = nullptr;
  }
  static bool EstValeurNulle(TObject* v) { return v == nullptr; }
  static TypeResultatComparaison Comparer(TObject* a, TObject* b, Integer AMode, TObject*) {
    return TCustomComparable::ComparerInstances(a, b, AMode);
  }
  static void Serialiser(TObject* v, IFormatter& F, TypeClasseFormatSerialisation AFormat) {
    F.SerialiserObjet(v, AFormat);
  }
  // The object read goes to the caller's value slot, whose holder frees it
  // under its own flag (a parameter's LibererValeur).
  static TObject* Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
    return F.DeserialiserObjet(AFormat).release();
  }
  static constexpr const char16_t* kNomTrace = u"TOBJECT";
};

struct TMethodesInterface : TMethodes<TRef<IInterface>> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static void Vider(TRef<IInterface>& AValeur, bool) { AValeur.Reset(); }
  static bool EstValeurNulle(const TRef<IInterface>& v) { return !v; }
  static TypeResultatComparaison Comparer(const TRef<IInterface>& a, const TRef<IInterface>& b, Integer AMode,
                                          TObject*) {
    const auto pa = reinterpret_cast<uintptr_t>(a.Get()), pb = reinterpret_cast<uintptr_t>(b.Get());
    return detail::AppliquerMode(detail::Ordre(pa, pb), AMode);
  }
  static void Serialiser(const TRef<IInterface>& v, IFormatter& F, TypeClasseFormatSerialisation AFormat) {
    F.SerialiserInterface(v.Get(), AFormat);
  }
  static TRef<IInterface> Deserialiser(IFormatter& F, TypeClasseFormatSerialisation AFormat) {
    return F.DeserialiserInterface(AFormat);
  }
  static constexpr const char16_t* kNomTrace = u"IINTERFACE";
};

struct TMethodesClass : TMethodes<TClasse> {
  static TRef<IMetaInfo> DeclarerMetaInfo();
  static bool EstValeurNulle(TClasse v) { return v == nullptr; }
  // Class names compared as strings are; nil sorts before any class.
  static TypeResultatComparaison Comparer(TClasse a, TClasse b, Integer AMode, TObject*);
  static String TexteValeur(TClasse v) { return v ? v->Nom : String(u"nil"); }
  static void Serialiser(TClasse v, IFormatter& F, TypeClasseFormatSerialisation) { F.WriteTClass(v); }
  static TClasse Deserialiser(IFormatter& F, TypeClasseFormatSerialisation) {
    TClasse v = nullptr;
    detail::VerifierLecture(F.ReadTClass(v));
    return v;
  }
  static constexpr const char16_t* kNomTrace = u"TClass";
};

// "$" followed by the address in upper-case hexadecimal, at least 8 digits.
String AdresseEnTexte(uintptr_t AAdresse);

// The trace of one value: a "Donnee" paragraph named after the kind, with the
// attribute "Valeur". Objects and interfaces show their address, then their
// own trace when they answer ITracable.
String TracerObjetOuInterface(IInterface* AInterface, uintptr_t AAdresse, const char16_t* ANom,
                              const char16_t* ANonTracable, bool AComplet, TCustomTraceur* ATraceur);
template <class M>
String TracerValeur(const typename M::TypeValeur& AValeur, bool AComplet, TCustomTraceur* ATraceur) {
  TCustomTraceur* t = ATraceur ? ATraceur : GetTraceurParDefaut();
  using T = typename M::TypeValeur;
  if constexpr (std::is_same_v<T, TObject*>) {
    return TracerObjetOuInterface(AValeur ? InterfaceDe(AValeur) : nullptr, reinterpret_cast<uintptr_t>(AValeur),
                                  M::kNomTrace, u"Objet non traçable", AComplet, t);
  } else if constexpr (std::is_same_v<T, TRef<IInterface>>) {
    return TracerObjetOuInterface(AValeur.Get(), reinterpret_cast<uintptr_t>(AValeur.Get()), M::kNomTrace,
                                  u"Interface non traçable", AComplet, t);
  } else {
    return t->TracerDebutParagraphe(u"Donnee", M::kNomTrace) + t->TracerAttribut(u"Valeur", M::TexteValeur(AValeur)) +
           t->TracerFinParagraphe(u"Donnee");
  }
}

// The description standing for the root object class (TObject has none of
// its own): its registry entry is the object kind's meta-information.
TClasse ClasseTObject();

}  // namespace core
