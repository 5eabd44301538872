#pragma once
// Run-time descriptions of value types: what the serializers, the typed
// values, the comparers and the record field lists need to know about a type
// they only hold by address (kind, name, size, ordinal bounds and value
// names, float width, element type, record fields, class parent and published
// properties, interface GUID).
//
// A description is built once per type, on first use, and lives for the
// whole process; its address is the type's identity. This header is light
// (no third-party include): records and enumerations are declared with the
// macros of core/DescriptionTypesMacros.h, next to their definitions.
//
// In-memory offsets of record fields are for reaching a field of a record in
// memory; the byte layouts that travel on the wire or in files are written
// field by field by the serializers, never copied from this machine's ABI.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Ensemble.h"
#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

// Kinds of type, in the order their ordinals were stored; their names appear
// in messages.
enum class TTypeKind : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure,
};
// "tkInteger", "tkRecord"... ("tkUnknown" for a value out of range).
String NomGenreType(TTypeKind genre);

// Width and signedness of an ordinal in memory.
enum class TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum class TFloatType : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

struct IFormatter;
class TDescriptionType;
using TClasse = const TDescriptionType*;  // a class reference is its description

// What a type may name for itself (attributes attached to its declaration):
// its comparison, its serializer and its text form.
enum class TypeModeSerialisation : uint8_t { mSerialise, mDeserialise };
using TComparateur_ = int (*)(const void* a, const void* b);
using TSerialiseur_ = Integer (*)(TypeModeSerialisation mode, void* valeur, IFormatter& formatter);
struct TStringReprDecl {
  String (*ToStringRepr)(const void* valeur);
  bool (*FromStrinRepr)(void* valeur, const String& texte);
};
using TClassStringReprDecl = const TStringReprDecl*;

// A text attribute that a declaration attaches to a type or to a record
// field, named after its attribute class ("DeclNomOptions", "DeclOption").
struct TAttributTexte {
  String Classe;
  String Texte;
};
// The text of the last attribute of that class; nullopt without one.
std::optional<String> AttributTexte(const std::vector<TAttributTexte>& AAttributs, StringView AClasse);

struct TChampDescription {
  String Nom;
  const TDescriptionType* Type;  // nullptr when the field's type is not described
  Integer Offset;                // in memory, from the start of the record
  std::vector<TAttributTexte> Attributs{};
};

struct TProprieteDescription {
  String Nom;
  // Resolved lazily: a class may publish a property of its own type.
  const TDescriptionType* (*TypeDe)();
  bool Stockee = true;
  // The name of the property's type when it differs from its description's
  // (an alias: TDateTime is a double).
  String NomType{};
  const TDescriptionType* Type() const { return TypeDe ? TypeDe() : nullptr; }
};

class TDescriptionType {
 public:
  TTypeKind Genre = TTypeKind::tkUnknown;
  String Nom;
  Integer Taille = 0;  // size in memory

  // Ordinals (integers, characters, enumerations, Booleans) and Int64.
  TOrdType SousTypeOrdinal = TOrdType::otSLong;
  Int64 Min = 0;
  Int64 Max = 0;
  std::vector<String> NomsValeurs;  // enumerations: index = value - Min ("" for a gap)

  TFloatType SousTypeFlottant = TFloatType::ftDouble;

  // Sets, static and dynamic arrays: the element type (nullptr when unknown).
  const TDescriptionType* TypeElement = nullptr;
  // Static arrays: element count, and the enumeration indexing it, if any.
  Integer NombreElements = 0;
  const TDescriptionType* TypeIndex = nullptr;

  // Records: fields in declaration order.
  std::vector<TChampDescription> Champs;

  // Interfaces.
  TGUID Guid{};

  // Classes: the parent class and the published properties declared by this
  // class itself (the parent's come first: see ToutesProprietes).
  TClasse ClasseMere = nullptr;
  std::vector<TProprieteDescription> Proprietes;
  // Makes an instance (the virtual constructor), nullptr for abstract
  // classes and classes that cannot be made empty; the flag asks for a
  // detached object where the class takes one (handed over uncounted: the
  // holder frees it unless it adopts it in a reference).
  TPossede<TObject> (*Fabrique)(bool ADetacher) = nullptr;

  // Sets: the stored image ((Max div 8) - (Min div 8) + 1 bytes) and back.
  Integer TailleImage = 0;
  void (*VersImage)(const void* valeur, uint8_t* image) = nullptr;
  void (*DepuisImage)(void* valeur, const uint8_t* image) = nullptr;

  // Dynamic arrays.
  size_t (*NombreDyn)(const void* tableau) = nullptr;
  void (*RedimensionnerDyn)(void* tableau, size_t nombre) = nullptr;
  void* (*ElementDyn)(void* tableau, size_t indice) = nullptr;
  // An empty array made in raw storage, and an array destroyed there (its
  // elements and its block freed): for holders that keep arrays in bytes.
  void (*ConstruireDyn)(void* tableau) = nullptr;
  void (*DetruireDyn)(void* tableau) = nullptr;

  // Text attributes declared on the type.
  std::vector<TAttributTexte> Attributs;

  // Attributes the type gives itself (nullptr when it gives none).
  TComparateur_ AttributComparateur = nullptr;
  TSerialiseur_ AttributSerialiseur = nullptr;
  TClassStringReprDecl AttributStringRepr = nullptr;

  bool EstOrdinal() const;
  // Reads and writes an ordinal value with the width of its sub-type.
  Int64 LireOrdinal(const void* valeur) const;
  void EcrireOrdinal(void* valeur, Int64 ordinal) const;
  // Name of an enumeration value; "" when out of range or unnamed.
  String NomValeur(Int64 ordinal) const;
  std::optional<Int64> ValeurDeNom(StringView nom) const;  // ignores ASCII case

  const TChampDescription* Champ(StringView nom) const;  // ignores ASCII case
  // Classes: true for this class and its descendants.
  bool HeriteDe(TClasse ancetre) const;
  std::vector<TProprieteDescription> ToutesProprietes() const;
};

// The attributes of option records: the option set's name on the record
// type, an option's description on a field (the field must exist).
inline constexpr char16_t kDeclNomOptions[] = u"DeclNomOptions";
inline constexpr char16_t kDeclOption[] = u"DeclOption";
void DeclNomOptions(TDescriptionType& ARecord, StringView ANom);
void DeclOption(TDescriptionType& ARecord, StringView AChamp, StringView ADescription);
// Marks a declared option as secret: its value is never written to a journal.
inline constexpr char16_t kDeclOptionSecrete[] = u"DeclOptionSecrete";
void DeclOptionSecrete(TDescriptionType& ARecord, StringView AChamp);

// Builds descriptions by hand, for types the macros cannot reach (templates).
namespace description {
String NomAscii(const char* nom);
TDescriptionType Ordinal(const char* nom, TTypeKind genre, TOrdType sousType, Int64 min, Int64 max,
                         Integer taille);
TDescriptionType Record(const char* nom, Integer taille);
}  // namespace description

// Described built-in types; nullptr for anything else. Exact pointer types
// pick an overload; any other pointer falls to the void one.
const TDescriptionType* DescriptionIntegree(const bool*);
const TDescriptionType* DescriptionIntegree(const char*);
const TDescriptionType* DescriptionIntegree(const char16_t*);
const TDescriptionType* DescriptionIntegree(const int8_t*);
const TDescriptionType* DescriptionIntegree(const uint8_t*);
const TDescriptionType* DescriptionIntegree(const int16_t*);
const TDescriptionType* DescriptionIntegree(const uint16_t*);
const TDescriptionType* DescriptionIntegree(const int32_t*);
const TDescriptionType* DescriptionIntegree(const uint32_t*);
const TDescriptionType* DescriptionIntegree(const int64_t*);
const TDescriptionType* DescriptionIntegree(const uint64_t*);
const TDescriptionType* DescriptionIntegree(const float*);
const TDescriptionType* DescriptionIntegree(const double*);
const TDescriptionType* DescriptionIntegree(const long double*);
const TDescriptionType* DescriptionIntegree(const String*);
const TDescriptionType* DescriptionIntegree(const std::string*);
const TDescriptionType* DescriptionIntegree(const TGUID*);
const TDescriptionType* DescriptionIntegree(const TClasse*);  // class references
inline const TDescriptionType* DescriptionIntegree(const void*) { return nullptr; }

// An array indexed by an enumeration whose values run from 0 to Dernier.
template <class E, class T, E Dernier>
struct TTableauParEnum {
  static constexpr size_t kNombre = static_cast<size_t>(Dernier) + 1;
  T Elements[kNombre];
  T& operator[](E e) { return Elements[static_cast<size_t>(e)]; }
  const T& operator[](E e) const { return Elements[static_cast<size_t>(e)]; }
  friend bool operator==(const TTableauParEnum&, const TTableauParEnum&) = default;
};

template <class T>
const TDescriptionType* DescriptionSiConnue();

namespace detail {

template <class T>
struct EstVecteur : std::false_type {};
template <class T, class A>
struct EstVecteur<std::vector<T, A>> : std::true_type {};
template <class T>
struct EstStdArray : std::false_type {};
template <class T, size_t N>
struct EstStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct EstEnsemble : std::false_type {};
template <class E, int Mn, int Mx>
struct EstEnsemble<TEnsemble<E, Mn, Mx>> : std::true_type {
  using Element = E;
  static constexpr int kMin = Mn, kMax = Mx;
};
template <class T>
struct EstTableauParEnum : std::false_type {};
template <class E, class T, E D>
struct EstTableauParEnum<TTableauParEnum<E, T, D>> : std::true_type {
  using Index = E;
  using Element = T;
};

// Image size of a set (bytes from Min div 8 to Max div 8).
constexpr Integer TailleImageEnsembleDe(int min, int max) {
  auto div8 = [](int v) { return v >= 0 ? v / 8 : -((-v + 7) / 8); };
  return div8(max) - div8(min) + 1;
}

TDescriptionType TableauStatique(const char* nom, Integer taille, const TDescriptionType* element,
                                 Integer nombre, const TDescriptionType* index);
TDescriptionType Ensemble(const TDescriptionType* element, int min, int max, Integer taille);

template <class T>
const TDescriptionType& DescriptionVecteur() {
  using E = typename T::value_type;
  static const TDescriptionType d = [] {
    TDescriptionType r;
    r.Genre = TTypeKind::tkDynArray;
    r.TypeElement = DescriptionSiConnue<E>();
    r.Nom = u"array of " + (r.TypeElement ? r.TypeElement->Nom : String(u"?"));
    r.Taille = sizeof(T);
    r.NombreDyn = [](const void* v) { return static_cast<const T*>(v)->size(); };
    r.RedimensionnerDyn = [](void* v, size_t n) { static_cast<T*>(v)->resize(n); };
    r.ElementDyn = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    r.ConstruireDyn = [](void* v) { ::new (v) T(); };
    r.DetruireDyn = [](void* v) { static_cast<T*>(v)->~T(); };
    return r;
  }();
  return d;
}

template <class T>
const TDescriptionType& DescriptionEnsemble() {
  using Traits = EstEnsemble<T>;
  static const TDescriptionType d = [] {
    TDescriptionType r = Ensemble(DescriptionSiConnue<typename Traits::Element>(), Traits::kMin,
                                  Traits::kMax, sizeof(T));
    r.VersImage = [](const void* v, uint8_t* image) {
      // The image starts at the byte holding Min; TEnsemble counts from kBase.
      uint8_t complet[T::kOctets + 1] = {};
      static_cast<const T*>(v)->VersOctets(complet);
      std::memcpy(image, complet, static_cast<size_t>(TailleImageEnsembleDe(Traits::kMin, Traits::kMax)));
    };
    r.DepuisImage = [](void* v, const uint8_t* image) {
      uint8_t complet[T::kOctets + 1] = {};
      std::memcpy(complet, image, static_cast<size_t>(TailleImageEnsembleDe(Traits::kMin, Traits::kMax)));
      *static_cast<T*>(v) = T::DepuisOctets(complet);
    };
    return r;
  }();
  return d;
}

template <class T>
const TDescriptionType* DescriptionTableau() {
  using E = std::remove_cv_t<std::remove_all_extents_t<T>>;
  static const TDescriptionType d = [] {
    const TDescriptionType* e = DescriptionSiConnue<E>();
    return TableauStatique("array", sizeof(T), e, static_cast<Integer>(sizeof(T) / sizeof(E)), nullptr);
  }();
  return &d;
}

template <class T>
const TDescriptionType* DescriptionTableauParEnum() {
  using Traits = EstTableauParEnum<T>;
  static const TDescriptionType d = [] {
    return TableauStatique("array", sizeof(T), DescriptionSiConnue<typename Traits::Element>(),
                           static_cast<Integer>(T::kNombre),
                           DescriptionSiConnue<typename Traits::Index>());
  }();
  return &d;
}

}  // namespace detail

// The description of T, or nullptr when T is not described. A type is
// described by the macros (records, enumerations, classes), by a function
// `QuorvelDescriptionDe(T*)` found beside it, or by being a built-in type,
// a pointer to a described class, a set, a static array or a std::vector.
template <class T>
const TDescriptionType* DescriptionSiConnue() {
  using U = std::remove_cv_t<T>;
  if constexpr (requires(U* p) {
                  { QuorvelDescriptionDe(p) } -> std::convertible_to<const TDescriptionType&>;
                }) {
    return &QuorvelDescriptionDe(static_cast<U*>(nullptr));
  } else if constexpr (std::is_pointer_v<U> &&
                       requires { { std::remove_pointer_t<U>::ClasseStatique() } -> std::same_as<TClasse>; }) {
    return std::remove_pointer_t<U>::ClasseStatique();
  } else if constexpr (requires { { U::ClasseStatique() } -> std::same_as<TClasse>; }) {
    return U::ClasseStatique();
  } else if constexpr (detail::EstEnsemble<U>::value) {
    return &detail::DescriptionEnsemble<U>();
  } else if constexpr (detail::EstVecteur<U>::value) {
    return &detail::DescriptionVecteur<U>();
  } else if constexpr (detail::EstTableauParEnum<U>::value) {
    return detail::DescriptionTableauParEnum<U>();
  } else if constexpr (std::is_array_v<U>) {
    return detail::DescriptionTableau<U>();
  } else if constexpr (detail::EstStdArray<U>::value) {
    return detail::DescriptionTableau<typename U::value_type[std::tuple_size_v<U>]>();
  } else {
    return DescriptionIntegree(static_cast<const U*>(nullptr));
  }
}

// The description of a type known to be described.
template <class T>
const TDescriptionType& DescriptionDe() {
  const TDescriptionType* d = DescriptionSiConnue<T>();
  if (!d) std::abort();  // a type used here must be described
  return *d;
}

}  // namespace core

// Declares a class's description inside its body: its name, its parent
// (void for a root) and its published properties in declaration order,
// each given with QUORVEL_PROPRIETE(Type, Nom). Gives the class
// `ClasseStatique()` and the virtual `ClasseType()` (the actual class).
#define QUORVEL_CLASSE(C, Parent, ...)                                                         \
 public:                                                                                       \
  static ::core::TClasse ClasseStatique() {                                                    \
    static const ::core::TDescriptionType d =                                                  \
        ::core::detail::ConstruireClasse<C, Parent>(#C, {__VA_ARGS__});                        \
    return &d;                                                                                 \
  }                                                                                            \
  QUORVEL_DEBUT_SANS_OVERRIDE                                                                  \
  virtual ::core::TClasse ClasseType() const { return ClasseStatique(); }                      \
  QUORVEL_FIN_SANS_OVERRIDE

#define QUORVEL_PROPRIETE(Type, Nom) \
  ::core::TProprieteDescription{u"" #Nom, +[]() { return ::core::DescriptionSiConnue<Type>(); }, true}
// A property whose type is known by another name (an alias such as TDateTime).
#define QUORVEL_PROPRIETE_DE_TYPE(Type, NomDuType, Nom)                                            \
  ::core::TProprieteDescription{u"" #Nom, +[]() { return ::core::DescriptionSiConnue<Type>(); }, true, \
                                u"" NomDuType}
// A property whose declaration says it is not stored.
#define QUORVEL_PROPRIETE_NON_STOCKEE(Type, Nom) \
  ::core::TProprieteDescription{u"" #Nom, +[]() { return ::core::DescriptionSiConnue<Type>(); }, false}

#if defined(__clang__)
#define QUORVEL_DEBUT_SANS_OVERRIDE \
  _Pragma("clang diagnostic push") _Pragma("clang diagnostic ignored \"-Winconsistent-missing-override\"")
#define QUORVEL_FIN_SANS_OVERRIDE _Pragma("clang diagnostic pop")
#else
#define QUORVEL_DEBUT_SANS_OVERRIDE
#define QUORVEL_FIN_SANS_OVERRIDE
#endif

namespace core::detail {
TDescriptionType Classe(const char* nom, Integer taille, TClasse mere,
                        std::vector<TProprieteDescription> proprietes);
// Completes a new object's construction as Creer does (an object whose
// AfterConstruction throws is freed) and hands it over. The class factories
// go through it, not through Creer<C>: every unit that sees a described class
// instantiates its factory, and Creer<C>'s owning pointer of C made that a
// quarter of the compile time of the units that see the services.
TPossede<TObject> AcheverCreation(TObject* ANouveau);
template <class C, class Parent>
TDescriptionType ConstruireClasse(const char* nom, std::initializer_list<TProprieteDescription> proprietes) {
  TClasse mere = nullptr;
  if constexpr (!std::is_void_v<Parent>) mere = Parent::ClasseStatique();
  TDescriptionType d = Classe(nom, static_cast<Integer>(sizeof(C)), mere, std::vector<TProprieteDescription>(proprietes));
  if constexpr (std::is_base_of_v<TObject, C> && !std::is_abstract_v<C>) {
    if constexpr (std::is_constructible_v<C, bool>)
      d.Fabrique = [](bool ADetacher) -> TPossede<TObject> { return AcheverCreation(new C(ADetacher)); };
    else if constexpr (std::is_default_constructible_v<C>)
      d.Fabrique = [](bool) -> TPossede<TObject> { return AcheverCreation(new C()); };
  }
  return d;
}
}  // namespace core::detail
