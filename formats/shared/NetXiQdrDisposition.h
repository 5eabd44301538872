#pragma once
// Stored layouts declared as lists of fields, an older layout as its
// differences from the next one. The record, its description (and so its
// field-by-field serializer), its reading into the row and, for the current
// layout, its writing are derived from the lists.
//
// - Field names are declared once for a family of tables, in a namespace of
//   their own, by QUORVEL_CHAMPS_NET. Nom<Type, Regle> is the field Nom of
//   Type read by Regle; Nom<> names it; the row's member Nom is the one a
//   rule reaches by default.
// - TDispositionNet<Taille, Champs...> is the packed record of those fields
//   in that order, the current layout; Taille is its stored size, checked
//   (0 for a layout with no raw form). A field that gives no rule is copied
//   to the row's member of the same name.
// - Rules: TCopie, through Convertir (numbers and flags by value, texts by
//   their text); TReference, an ident stored for the article number that the
//   row keeps; TLecturePar, through a function; TIgnore, not read;
//   TEnDernier<Regle>, after the other fields; TOrigineOctetBas, an
//   enumeration in the low byte of 4; TImageOctet, a small set as one byte.
// - TAvant<Suivante, Taille, Differences...> is the layout before
//   Suivante: its fields, edited in order by the differences (TAjoute,
//   TAjouteApres, TRetire, TRetype, TRemplace, TAutreRegle; TDifferences
//   groups some; TAligne, last, puts an unpacked record's filler). A field
//   the older layout keeps is read as the next layout reads it, once
//   converted to that field's type, and so on up to the current layout's
//   rules; a field it lacks gives the row what the next layout reads of its
//   default. TCopieVers<Nom> copies a field to the row's member Nom.
// - A field whose type is a layout is a nested record: read into the row's
//   member of its name by that layout's own rules (TImbrique), so that
//   AutBrisquet.AutProfPrincipal.SaisieAppGenerale is field
//   SaisieAppGenerale of the layout of field AutProfPrincipal of the layout
//   of field AutBrisquet. TDans<Nom, Taille, Differences...> gives the
//   older layout's nested record of field Nom as its differences from the
//   next one's.
// - TGroupe<Type, Noms...> stands for the fields Noms of Type in that order
//   (a run of flags several records share), wherever a field may stand in
//   TDispositionNet, TAjoute and TRetire.
// - Reading: the fields in their order, then those the layout lacks, then
//   those read last. Writing: the fields in their order. Old layouts do not
//   write (TNetXiQdrType).
//
// The fields of a packed record are of trivially copyable types, reached
// by copying their bytes, never through a reference into it. A layout
// holding a String is TDispositionNetParChamps<declared size, fields...>:
// unpacked, it travels field by field only and its fields are reached in
// place; its older layouts derive from it in the same form.
#include <algorithm>
#include <array>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/elem.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/stringize.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <cstring>
#include <type_traits>

#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/shared/NetXiQdr.h"

namespace formats::shared {

// ---- field names ----

#define QUORVEL_CHAMP_NET_(r, data, Nom)                         \
  template <class Type = void, class Regle = void>               \
  struct Nom {                                                   \
    using TNom = Nom<>;                                          \
    using TType = Type;                                          \
    using TRegle = Regle;                                        \
    template <class AutreType, class AutreRegle>                 \
    using TAvec = Nom<AutreType, AutreRegle>;                    \
    static constexpr const char* kNom = BOOST_PP_STRINGIZE(Nom); \
    _Pragma("pack(push, 1)") struct TPorteur { Type Nom{}; };    \
    _Pragma("pack(pop)") struct TPorteurLibre { Type Nom{}; };   \
    template <class Porteur>                                     \
    static auto& DansPorteur(Porteur& APorteur) {                \
      return APorteur.Nom;                                       \
    }                                                            \
    template <class Ligne>                                       \
    static auto& DansLigne(Ligne& ALigne) {                      \
      return ALigne.Nom;                                         \
    }                                                            \
  };
#define QUORVEL_CHAMPS_NET(...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_CHAMP_NET_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))

// ---- fixed-length texts ----

namespace disposition {
template <class Unite, int N>
struct TTexte;
template <int N>
struct TTexte<char, N> {
  using Type = core::_TYPE_CHAINE_COURTE_ANSI<N>;
};
template <int N>
struct TTexte<char16_t, N> {
  using Type = core::_TYPE_CHAINE_COURTE<N>;
};
}  // namespace disposition

// A text of N units at a fixed width: char, a length byte then N
// Windows-1252 bytes (TypeChaineAnsiAncienne<N + 1>); char16_t, a 16-bit
// length then N UTF-16 units, little-endian. In an unpacked record it stands
// at its units' alignment; read into any text, cut to the row's capacity.
template <class Unite, int N>
using TTexteFixe = typename disposition::TTexte<Unite, N>::Type;
template <int Largeur>
using TTexteAnsi = TTexteFixe<char, Largeur - 1>;
template <int N>
using TTexteUtf16 = TTexteFixe<char16_t, N>;
static_assert(std::is_same_v<TTexteAnsi<31>, TypeChaineAnsiAncienne<31>>);

// ---- conversion of a field's value ----

namespace disposition {
// The element count of a C array or a std::array, 0 for another type.
template <class T>
constexpr size_t kElements = 0;
template <class T, size_t N>
constexpr size_t kElements<T[N]> = N;
template <class T, size_t N>
constexpr size_t kElements<std::array<T, N>> = N;
}  // namespace disposition

template <class T>
struct EstChaineDecalee : std::false_type {};
template <int N>
struct EstChaineDecalee<TChaineCourteDecalee<N>> : std::true_type {
  using TChaine = core::_TYPE_CHAINE_COURTE<N>;
};

// ADestination from ASource: the same type copied; numbers, flags and
// enumerations by value; a shifted short string to and from the short
// string of its capacity as bytes; arrays of as many elements element by
// element; what assigns (a String) assigned; a stored text kept as its
// bytes through its value; any other text through its text, cut to the
// destination's capacity (a stored length above the capacity raises).
template <class D, class S>
void Convertir(D& ADestination, const S& ASource) {
  constexpr bool scalaires =
      (std::is_arithmetic_v<D> || std::is_enum_v<D>) && (std::is_arithmetic_v<S> || std::is_enum_v<S>);
  if constexpr (std::is_same_v<D, S>) {
    ADestination = ASource;
  } else if constexpr (scalaires) {
    ADestination = static_cast<D>(ASource);
  } else if constexpr (EstChaineDecalee<S>::value) {
    static_assert(std::is_same_v<D, typename EstChaineDecalee<S>::TChaine>, "a shifted string of another capacity");
    ADestination = ASource.Valeur();
  } else if constexpr (EstChaineDecalee<D>::value) {
    if constexpr (std::is_same_v<S, typename EstChaineDecalee<D>::TChaine>)
      ADestination.Affecter(ASource);
    else
      ADestination.Affecter(typename EstChaineDecalee<D>::TChaine(ASource.VersChaine()));
  } else if constexpr (disposition::kElements<D> != 0 && disposition::kElements<S> != 0) {
    static_assert(disposition::kElements<D> == disposition::kElements<S>, "arrays of different lengths");
    for (size_t i = 0; i < disposition::kElements<D>; ++i) Convertir(ADestination[i], ASource[i]);
  } else if constexpr (std::is_assignable_v<D&, const S&>) {
    ADestination = ASource;
  } else if constexpr (requires { ASource.Valeur(); }) {
    Convertir(ADestination, ASource.Valeur());
  } else {
    ADestination = ASource.VersChaine();
  }
}

// ---- rules ----
// Lire<C>(ANet, AValeur, X, AErreur) puts AValeur, the stored value of field
// C, into row X; Ecrire<C>(ANet, X, AValeur, AErreur) the reverse.

// The row's member NomLigne (a field named otherwise in an old layout or
// in the row); void: the member of the field's own name.
template <class NomLigne = void>
struct TCopieVers {
  template <class C>
  using TMembre = std::conditional_t<std::is_void_v<NomLigne>, C, NomLigne>;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T& AValeur, Ligne& X, TRef<core::IErreur>&) {
    Convertir(TMembre<C>::DansLigne(X), AValeur);
  }
  template <class C, class T, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, T& AValeur, TRef<core::IErreur>&) {
    Convertir(AValeur, TMembre<C>::DansLigne(X));
  }
};
// The row's member of the same name.
using TCopie = TCopieVers<>;

// Not read (filler, a flag no row keeps); written as its default.
struct TIgnore {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T&, Ligne&, TRef<core::IErreur>&) {}
  template <class C, class T, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne&, T&, TRef<core::IErreur>&) {}
};

// The in-memory table Table of ANet's base; null where the stored table
// stands without an in-memory base, where no row is then found.
template <class Table>
auto* TableReferencee(const TNetXiQdr& ANet) {
  TBaseXi* base = ANet.BaseXi();
  return base ? base->template GetTable<Table>() : nullptr;
}
// How a reference finds its table by default: TableReferencee.
struct TTableDeLaBase {
  template <class Table>
  static auto* De(const TNetXiQdr& ANet) {
    return TableReferencee<Table>(ANet);
  }
};

namespace disposition {
// Whether a zero ident is an error: ARequise as it stands, or what it gives
// for the row X being read or written.
template <auto ARequise, class Ligne>
bool Requise(const TNetXiQdr& ANet, const Ligne& X) {
  if constexpr (std::is_same_v<decltype(ARequise), bool>)
    return ARequise;
  else
    return ARequise(ANet, X);
}
}  // namespace disposition

// The ident of a row of Table, whose article number the row's member
// NomLigne keeps; a zero is an error where ARequiseLu or ARequiseEcrit says
// (a flag, or a function of the table and the row; see NetXiQdr.h).
// Trouveur::De<Table>(ANet) finds the table: a reader that keeps its tables
// gives its own.
template <class NomLigne, class Table, auto ARequiseLu, auto ARequiseEcrit = ARequiseLu,
          class Trouveur = TTableDeLaBase>
struct TReferenceSelon {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr& ANet, Cardinal AIdent, Ligne& X, TRef<core::IErreur>& AErreur) {
    const bool requise = disposition::Requise<ARequiseLu>(ANet, X);
    NomLigne::DansLigne(X) =
        IdentEnNumeroDeserialisation(Trouveur::template De<Table>(ANet), AIdent, requise, ANet.Xi(), AErreur);
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr& ANet, const Ligne& X, Cardinal& AIdent, TRef<core::IErreur>& AErreur) {
    AIdent = NumeroEnIdentSerialisation(Trouveur::template De<Table>(ANet), NomLigne::DansLigne(X),
                                        disposition::Requise<ARequiseEcrit>(ANet, X), ANet.Xi(), AErreur);
  }
};
template <class NomLigne, class Table, bool NulEstErreurLu, bool NulEstErreurEcrit = NulEstErreurLu>
using TReference = TReferenceSelon<NomLigne, Table, NulEstErreurLu, NulEstErreurEcrit>;

// The row's member of the field's name, an enumeration stored as the low
// byte of a Cardinal: read from that byte, written as its value.
struct TOrigineOctetBas {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, Cardinal AValeur, Ligne& X, TRef<core::IErreur>&) {
    auto& origine = C::DansLigne(X);
    origine = OrigineDepuisStockee<std::remove_cvref_t<decltype(origine)>>(AValeur);
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, Cardinal& AValeur, TRef<core::IErreur>&) {
    AValeur = OrigineVersStockee(C::DansLigne(X));
  }
};

// The row's member of the field's name, a set of at most eight elements,
// stored as its image of one byte (bit e for element e): read through its
// type's DepuisOctets, written through VersOctets.
struct TImageOctet {
  template <class C, class Ligne>
  static void Lire(const TNetXiQdr&, core::Byte AOctet, Ligne& X, TRef<core::IErreur>&) {
    auto& membre = C::DansLigne(X);
    membre = std::remove_reference_t<decltype(membre)>::DepuisOctets(&AOctet);
  }
  template <class C, class Ligne>
  static void Ecrire(const TNetXiQdr&, const Ligne& X, core::Byte& AOctet, TRef<core::IErreur>&) {
    C::DansLigne(X).VersOctets(&AOctet);
  }
};

namespace disposition {
// Whether Regle is run once the other fields are read.
template <class Regle>
constexpr bool kEnDernier = requires {
  requires Regle::kEnDernier;
};
// The stored value's type that a reading function F takes: its second
// parameter's.
template <class F>
struct TParametreLu;
template <class R, class P, class... Reste>
struct TParametreLu<R (*)(const TNetXiQdr&, P, Reste...)> {
  using Type = std::remove_cvref_t<P>;
};
template <class NomLigne, auto ALecture>
struct TAffecterLecture {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    NomLigne::DansLigne(X) = ALecture(ANet, AValeur, AErreur);
  }
};
template <auto ALire>
struct TAppelLecture {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    ALire(ANet, AValeur, X, AErreur);
  }
};
}  // namespace disposition

// Regle on the stored value once converted to Type (rules that each take
// it as a text convert it once).
template <class Type, class Regle>
struct TConvertiEn {
  static constexpr bool kEnDernier = disposition::kEnDernier<Regle>;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    if constexpr (std::is_same_v<T, Type>) {
      Regle::template Lire<C>(ANet, AValeur, X, AErreur);
    } else {
      Type v{};
      Convertir(v, AValeur);
      Regle::template Lire<C>(ANet, v, X, AErreur);
    }
  }
};

// The row's member NomLigne set to ALecture(ANet, AValeur, AErreur), the
// stored value converted to the type ALecture takes; reads only.
template <class NomLigne, auto ALecture>
struct TLecturePar : TConvertiEn<typename disposition::TParametreLu<decltype(ALecture)>::Type,
                                 disposition::TAffecterLecture<NomLigne, ALecture>> {};

// Regle, once the other fields are read.
template <class Regle>
struct TEnDernier : Regle {
  static constexpr bool kEnDernier = true;
};

// ---- layouts ----

struct TImbrique;

template <class T>
concept CDispositionNet = requires {
  typename T::TChampsNet;
  typename T::TAbsentsNet;
};

namespace disposition {
using namespace boost::mp11;

// Whether field D is named as C.
template <class C>
struct TMemeNomQue {
  template <class D>
  using fn = std::is_same<typename D::TNom, typename C::TNom>;
};
// Field C with its rule: Defaut where it gives none, TImbrique for a nested
// record where Defaut copies.
template <class C, class Defaut>
using TAvecRegle = typename C::template TAvec<
    typename C::TType,
    std::conditional_t<
        !std::is_void_v<typename C::TRegle>, typename C::TRegle,
        std::conditional_t<std::is_same_v<Defaut, TCopie> && CDispositionNet<typename C::TType>, TImbrique, Defaut>>>;
// The fields of Champs, each group put as its fields.
template <class... Champs>
using TAplatis = mp_flatten<mp_list<Champs...>>;
}  // namespace disposition

// Fields Noms of Type, in that order.
template <class Type, template <class, class> class... Noms>
using TGroupe = boost::mp11::mp_list<Noms<Type, void>...>;

namespace disposition {
// A stored type's alignment in an unpacked record.
template <class T>
constexpr size_t Alignement() {
  if constexpr (requires { T::kAlignementNet; })
    return T::kAlignementNet;
  else
    return alignof(T);
}
}  // namespace disposition

// The record of Champs; Absents: the fields of the next layouts that this
// one lacks.
template <Integer Taille, class Absents, class... Champs>
struct TDispositionNetAvecAbsents : Champs::TPorteur... {
  static_assert(boost::mp11::mp_is_set<boost::mp11::mp_list<typename Champs::TNom...>>::value,
                "a field name stands twice in a layout");
  static constexpr Integer kTailleBrute = Taille;
  using TChampsNet = boost::mp11::mp_list<Champs...>;
  using TAbsentsNet = Absents;
  // As the original compiler aligns it where it is nested in an unpacked
  // record: as its most aligned field.
  static constexpr size_t kAlignementNet = std::max({size_t{1}, disposition::Alignement<typename Champs::TType>()...});
  static constexpr bool kParChamps = false;
  // The record of an older layout derived from this one.
  template <Integer AutreTaille, class AutresAbsents, class... AutresChamps>
  using TForme = TDispositionNetAvecAbsents<AutreTaille, AutresAbsents, AutresChamps...>;
};
// The same, unpacked, for fields that are not copied as their bytes (a
// String): the record travels field by field only, each field read and
// written in place through the serializer. TailleDeclaree is its declared
// size (a String counting 4 bytes).
template <Integer TailleDeclaree, class Absents, class... Champs>
struct TDispositionNetParChampsAvecAbsents : Champs::TPorteurLibre... {
  static_assert(boost::mp11::mp_is_set<boost::mp11::mp_list<typename Champs::TNom...>>::value,
                "a field name stands twice in a layout");
  static_assert((LargeurDeclaree<typename Champs::TType>() + ... + 0) == TailleDeclaree,
                "the layout is not of its declared size");
  static constexpr Integer kTailleBrute = 0;
  static constexpr Integer kTailleDeclaree = TailleDeclaree;
  using TChampsNet = boost::mp11::mp_list<Champs...>;
  using TAbsentsNet = Absents;
  static constexpr bool kParChamps = true;
  template <Integer AutreTaille, class AutresAbsents, class... AutresChamps>
  using TForme = TDispositionNetParChampsAvecAbsents<AutreTaille, AutresAbsents, AutresChamps...>;
};
namespace disposition {
template <template <Integer, class, class...> class Forme, Integer Taille, class Champs>
struct TCourante;
template <template <Integer, class, class...> class Forme, Integer Taille, class... Champs>
struct TCourante<Forme, Taille, mp_list<Champs...>> {
  using Type = Forme<Taille, mp_list<>, TAvecRegle<Champs, TCopie>...>;
};
}  // namespace disposition
template <Integer Taille, class... Champs>
using TDispositionNet =
    typename disposition::TCourante<TDispositionNetAvecAbsents, Taille, disposition::TAplatis<Champs...>>::Type;
// A layout holding a String: unpacked, field by field (see above).
template <Integer TailleDeclaree, class... Champs>
using TDispositionNetParChamps = typename disposition::TCourante<TDispositionNetParChampsAvecAbsents, TailleDeclaree,
                                                                 disposition::TAplatis<Champs...>>::Type;

// Its description: the fields in their order, at their offsets in the record.
template <CDispositionNet T>
const core::TDescriptionType& QuorvelDescriptionDe(T*) {
  static const core::TDescriptionType d = [] {
    static_assert(T::kParChamps || std::is_trivially_copyable_v<T>, "a stored record is copied as its bytes");
    static_assert(T::kTailleBrute == 0 || sizeof(T) == T::kTailleBrute, "the layout is not of its stored size");
    core::TDescriptionType r = core::description::Record("TDispositionNet", static_cast<Integer>(sizeof(T)));
    // Offsets are taken on raw storage: no constructor runs, nothing is read.
    alignas(T) static unsigned char stockage[sizeof(T)];
    const T* modele = reinterpret_cast<const T*>(stockage);
    boost::mp11::mp_for_each<typename T::TChampsNet>([&](auto AChamp) {
      using C = decltype(AChamp);
      using Porteur = std::conditional_t<T::kParChamps, typename C::TPorteurLibre, typename C::TPorteur>;
      const auto* adresse = reinterpret_cast<const unsigned char*>(static_cast<const Porteur*>(modele));
      r.Champs.push_back(core::TChampDescription{core::description::NomAscii(C::kNom),
                                                 core::DescriptionSiConnue<typename C::TType>(),
                                                 static_cast<Integer>(adresse - stockage)});
    });
    return r;
  }();
  return d;
}

// ---- an older layout ----

namespace disposition {
// The index in Champs of the field named as C.
template <class Champs, class C>
struct TIndice {
  static constexpr size_t kValeur = mp_find_if_q<Champs, TMemeNomQue<C>>::value;
  static_assert(kValeur < mp_size<Champs>::value, "the next layout has no field of that name");
};
template <class Champs, class C>
constexpr size_t Indice = TIndice<Champs, C>::kValeur;
template <class Champs, class C>
using TChampNomme = mp_at_c<Champs, Indice<Champs, C>>;

// A field kept from the next layout: read by C's rule once converted to C's type.
template <class C>
using TCommeSuivante = TConvertiEn<typename C::TType, typename C::TRegle>;
template <class C>
using THerite = typename C::template TAvec<
    typename C::TType, std::conditional_t<std::is_same_v<typename C::TRegle, TIgnore>, TIgnore, TCommeSuivante<C>>>;

// The state the differences edit in turn: mp_list<fields, fields lacking>.
template <class Etat, class Difference>
using TAppliquer = typename Difference::template TApres<mp_first<Etat>, mp_second<Etat>>;

template <template <Integer, class, class...> class Forme, Integer Taille, class Etat>
struct TConstruire;
template <template <Integer, class, class...> class Forme, Integer Taille, class... Champs, class Absents>
struct TConstruire<Forme, Taille, mp_list<mp_list<Champs...>, Absents>> {
  using Type = Forme<Taille, Absents, Champs...>;
};
// The next layout's fields, edited by the differences, as a record of
// form Forme.
template <template <Integer, class, class...> class Forme, class Suivante, Integer Taille, class... Differences>
using TDisposeeEn = typename TConstruire<
    Forme, Taille,
    mp_fold<mp_list<Differences...>,
            mp_list<mp_transform<THerite, typename Suivante::TChampsNet>, typename Suivante::TAbsentsNet>,
            TAppliquer>>::Type;
// Of the next layout's form: packed, or field by field.
template <class Suivante, Integer Taille, class... Differences>
using TDisposee = TDisposeeEn<Suivante::template TForme, Suivante, Taille, Differences...>;

template <class Champs, size_t AIndice, class Champ>
using TRemplacer = mp_replace_at_c<Champs, AIndice, Champ>;
}  // namespace disposition

template <class Suivante, Integer Taille, class... Differences>
using TAvant = disposition::TDisposee<Suivante, Taille, Differences...>;

namespace disposition {
QUORVEL_CHAMPS_NET(Bourrage, Bourrage2, Bourrage3)
using TNomsBourrage = mp_list<Bourrage<>, Bourrage2<>, Bourrage3<>>;
template <size_t N>
struct TOctets {
  using Type = core::Byte[N];
};
template <>
struct TOctets<1> {
  using Type = core::Byte;
};
constexpr size_t Ecart(size_t ADecalage, size_t AAlignement) {
  return (AAlignement - ADecalage % AAlignement) % AAlignement;
}

// The fields placed so far, the offset they reach, the fillers put in, the
// largest alignment met.
template <class Champs, size_t Decalage, size_t Bourrages, size_t AlignementMax>
struct TPlacement {
  using TChamps = Champs;
  static constexpr size_t kDecalage = Decalage, kBourrages = Bourrages, kAlignementMax = AlignementMax;
};
template <class Etat, size_t N>
struct TBourrer {
  using Type = Etat;
};
template <class Etat, size_t N>
  requires(N > 0)
struct TBourrer<Etat, N> {
  static_assert(Etat::kBourrages < mp_size<TNomsBourrage>::value, "more fillers than names for them");
  using TChamp = typename mp_at_c<TNomsBourrage, Etat::kBourrages>::template TAvec<typename TOctets<N>::Type, TIgnore>;
  using Type = TPlacement<mp_push_back<typename Etat::TChamps, TChamp>, Etat::kDecalage + N, Etat::kBourrages + 1,
                          Etat::kAlignementMax>;
};
template <class Etat, class C>
struct TPlacer {
  static constexpr size_t kAlignement = Alignement<typename C::TType>();
  using TBourre = typename TBourrer<Etat, Ecart(Etat::kDecalage, kAlignement)>::Type;
  using Type = TPlacement<mp_push_back<typename TBourre::TChamps, C>, TBourre::kDecalage + sizeof(typename C::TType),
                          TBourre::kBourrages, std::max(Etat::kAlignementMax, kAlignement)>;
};
template <class Etat, class C>
using TPlace = typename TPlacer<Etat, C>::Type;
template <class Champs>
struct TAligner {
  using TFin = mp_fold<Champs, TPlacement<mp_list<>, 0, 0, 1>, TPlace>;
  using Type = typename TBourrer<TFin, Ecart(TFin::kDecalage, TFin::kAlignementMax)>::Type::TChamps;
};
}  // namespace disposition

namespace disposition {
template <class C>
using TNonLu = TAvecRegle<C, TIgnore>;
}  // namespace disposition

// The older layout has fields Ajouts (or groups) after the next one's
// fields; not read where they give no rule.
template <class... Ajouts>
struct TAjoute {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<
      boost::mp11::mp_append<Champs, boost::mp11::mp_transform<disposition::TNonLu, disposition::TAplatis<Ajouts...>>>,
      Absents>;
};
// Fields Ajouts (or groups), in that order, after field Precedent; not read
// where they give no rule.
template <class Precedent, class... Ajouts>
struct TAjoutesApres {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<
      boost::mp11::mp_append<boost::mp11::mp_take_c<Champs, disposition::Indice<Champs, Precedent> + 1>,
                             boost::mp11::mp_transform<disposition::TNonLu, disposition::TAplatis<Ajouts...>>,
                             boost::mp11::mp_drop_c<Champs, disposition::Indice<Champs, Precedent> + 1>>,
      Absents>;
};
// One field after field Precedent.
template <class Precedent, class Champ>
using TAjouteApres = TAjoutesApres<Precedent, Champ>;
namespace disposition {
template <class Etat, class Nom>
using TSansChamp = mp_list<mp_erase_c<mp_first<Etat>, Indice<mp_first<Etat>, Nom>, Indice<mp_first<Etat>, Nom> + 1>,
                           mp_push_back<mp_second<Etat>, TChampNomme<mp_first<Etat>, Nom>>>;
// Etape(state, element) for each of Elements (groups put as their fields)
// in turn.
template <template <class, class> class Etape, class... Elements>
struct TChaque {
  template <class Champs, class Absents>
  using TApres = mp_fold<TAplatis<Elements...>, mp_list<Champs, Absents>, Etape>;
};
}  // namespace disposition
// The older layout lacks fields Noms (or groups).
template <class... Noms>
struct TRetire : disposition::TChaque<disposition::TSansChamp, Noms...> {};
// Field Champ is of its own type; read as the next layout reads it where it
// gives no rule.
template <class Champ>
struct TRetype {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<
      disposition::TRemplacer<Champs, disposition::Indice<Champs, Champ>,
                              disposition::TAvecRegle<Champ, typename disposition::TChampNomme<Champs, Champ>::TRegle>>,
      Absents>;
};
// Field Nom is read by Regle.
template <class Nom, class Regle>
struct TAutreRegle {
  template <class Champs, class Absents>
  using TApres = typename TRetype<
      typename Nom::template TAvec<typename disposition::TChampNomme<Champs, Nom>::TType, Regle>>::template TApres<Champs,
                                                                                                              Absents>;
};
// Field Champ stands where the next layout has field Ancien, which is not
// read; Champ is not read where it gives no rule.
template <class Ancien, class Champ>
struct TRemplace {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<
      disposition::TRemplacer<Champs, disposition::Indice<Champs, Ancien>, disposition::TAvecRegle<Champ, TIgnore>>,
      Absents>;
};
// The older layout's nested record of field Nom is TAvant<the next one's,
// Taille, Differences...>, read by its own rules into the row's member.
template <class Nom, Integer Taille, class... Differences>
struct TDans {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<
      disposition::TRemplacer<
          Champs, disposition::Indice<Champs, Nom>,
          typename Nom::template TAvec<
              TAvant<typename disposition::TChampNomme<Champs, Nom>::TType, Taille, Differences...>, TImbrique>>,
      Absents>;
};
// Differences applied in turn, as one: what several tables share.
template <class... Differences>
struct TDifferences : disposition::TChaque<disposition::TAppliquer, Differences...> {};
// The older layout is an unpacked record, as the original compiler laid it
// out: each field at a multiple of its alignment, the record's size a
// multiple of the largest; filler (Bourrage, then Bourrage2..., not read)
// stands where a field or the end is moved on. Last of the differences.
struct TAligne {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<typename disposition::TAligner<Champs>::Type, Absents>;
};

// ---- reading and writing ----

namespace disposition {
// The stored value of field C of AStocke: a copy of a packed record's
// bytes, the field itself in one read field by field.
template <class C, class Stocke>
decltype(auto) Valeur(const Stocke& AStocke) {
  if constexpr (Stocke::kParChamps) {
    return static_cast<const typename C::TType&>(
        C::DansPorteur(static_cast<const typename C::TPorteurLibre&>(AStocke)));
  } else {
    typename C::TType v;
    std::memcpy(static_cast<void*>(&v), static_cast<const typename C::TPorteur*>(&AStocke), sizeof v);
    return v;
  }
}
template <bool AEnDernier, class Stocke, class Ligne>
void LireChamps(const TNetXiQdr& ANet, const Stocke& N, Ligne& X, TRef<core::IErreur>& AErreur) {
  mp_for_each<typename Stocke::TChampsNet>([&](auto AChamp) {
    using C = decltype(AChamp);
    using R = typename C::TRegle;
    if constexpr (!std::is_same_v<R, TIgnore> && kEnDernier<R> == AEnDernier)
      R::template Lire<C>(ANet, Valeur<C>(N), X, AErreur);
  });
}

template <class Stocke, class Ligne>
void Lire(const TNetXiQdr& ANet, const Stocke& N, Ligne& X, TRef<core::IErreur>& AErreur) {
  LireChamps<false>(ANet, N, X, AErreur);
  mp_for_each<typename Stocke::TAbsentsNet>([&](auto AChamp) {
    using C = decltype(AChamp);
    C::TRegle::template Lire<C>(ANet, typename C::TType{}, X, AErreur);
  });
  LireChamps<true>(ANet, N, X, AErreur);
}
template <class Stocke, class Ligne>
void Ecrire(const TNetXiQdr& ANet, const Ligne& X, Stocke& N, TRef<core::IErreur>& AErreur) {
  mp_for_each<typename Stocke::TChampsNet>([&](auto AChamp) {
    using C = decltype(AChamp);
    if constexpr (Stocke::kParChamps) {
      C::TRegle::template Ecrire<C>(ANet, X, C::DansPorteur(static_cast<typename C::TPorteurLibre&>(N)), AErreur);
    } else {
      typename C::TType v{};
      C::TRegle::template Ecrire<C>(ANet, X, v, AErreur);
      std::memcpy(static_cast<void*>(static_cast<typename C::TPorteur*>(&N)), &v, sizeof v);
    }
  });
}
}  // namespace disposition

// A nested record: the row's member of its name, by the nested layout's rules.
struct TImbrique {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    disposition::Lire(ANet, AValeur, C::DansLigne(X), AErreur);
  }
  template <class C, class T, class Ligne>
  static void Ecrire(const TNetXiQdr& ANet, const Ligne& X, T& AValeur, TRef<core::IErreur>& AErreur) {
    disposition::Ecrire(ANet, C::DansLigne(X), AValeur, AErreur);
  }
};

template <CDispositionNet Stocke, class Ligne>
[[nodiscard]] TRef<core::IErreur> LireDisposition(const TNetXiQdr& ANet, const Stocke& N, Ligne& X) {
  TRef<core::IErreur> erreur;
  disposition::Lire(ANet, N, X, erreur);
  return erreur;
}

template <CDispositionNet Stocke, class Ligne>
[[nodiscard]] TRef<core::IErreur> EcrireDisposition(const TNetXiQdr& ANet, const Ligne& X, Stocke& N) {
  TRef<core::IErreur> erreur;
  disposition::Ecrire(ANet, X, N, erreur);
  return erreur;
}

// ---- the stored-table class ----

// Over rows Ligne in layout Stocke; Ecrit for the current layout. Without
// SuppressionConvertie, a row that comes with a deletion command is neither
// converted nor written.
template <class Ligne, class Stocke, bool Ecrit, bool SuppressionConvertie = true>
class TNetXiQdrDisposition : public TNetXiQdrType<Ligne, Stocke> {
 public:
  using TNetXiQdrType<Ligne, Stocke>::TNetXiQdrType;

  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle(const Stocke& N, Ligne& X, TypeNetCommande ACommande) override {
    if (!SuppressionConvertie && ACommande == TypeNetCommande::S) return {};
    return LireDisposition(*this, N, X);
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle(const Ligne& X, Stocke& N, TypeNetCommande ACommande,
                                                      Cardinal ANumero) override {
    if constexpr (Ecrit) {
      if (!SuppressionConvertie && ACommande == TypeNetCommande::S) return {};
      return EcrireDisposition(*this, X, N);
    } else {
      return TNetXiQdrType<Ligne, Stocke>::SerialiserArticle(X, N, ACommande, ANumero);
    }
  }
};

// A stored-format class: the current layout's writes, an old one's reads only.
#define QUORVEL_NET_QDR_DISPOSITION_(Classe, Ligne, Stocke, ...) \
  QUORVEL_NET_QDR_CLASSE(Classe, TNetXiQdrDisposition<Ligne, Stocke, __VA_ARGS__>)
#define QUORVEL_NET_QDR_DISPOSITION_COURANTE(Classe, Ligne, Stocke) \
  QUORVEL_NET_QDR_DISPOSITION_(Classe, Ligne, Stocke, true)
#define QUORVEL_NET_QDR_DISPOSITION_LECTURE(Classe, Ligne, Stocke) \
  QUORVEL_NET_QDR_DISPOSITION_(Classe, Ligne, Stocke, false)
// The same, read only, for a table whose deletions carry nothing to convert.
#define QUORVEL_NET_QDR_DISPOSITION_LECTURE_SANS_SUPPRESSION(Classe, Ligne, Stocke) \
  QUORVEL_NET_QDR_DISPOSITION_(Classe, Ligne, Stocke, false, false)
// The stored-format classes of table Nom over rows TypeNom: TNetNom over its
// current layout TypeNetNom, then, read only, TNetNomAvant over each old
// layout TypeNetNomAvant for Avant in Avants (a suffix such as ZKTAvant1500).
// _SANS_SUPPRESSION: for a table whose rows that come with a deletion
// command are neither converted nor written.
#define QUORVEL_NET_QDR_CLASSES(Nom, ...) QUORVEL_NET_QDR_CLASSES_(Nom, true, __VA_ARGS__)
#define QUORVEL_NET_QDR_CLASSES_SANS_SUPPRESSION(Nom, ...) QUORVEL_NET_QDR_CLASSES_(Nom, false, __VA_ARGS__)
// The old ones alone.
#define QUORVEL_NET_QDR_CLASSES_ANCIENNES(Nom, ...) QUORVEL_NET_QDR_CLASSES_ANCIENNES_(Nom, true, __VA_ARGS__)
#define QUORVEL_NET_QDR_CLASSES_ANCIENNES_SANS_SUPPRESSION(Nom, ...) \
  QUORVEL_NET_QDR_CLASSES_ANCIENNES_(Nom, false, __VA_ARGS__)
#define QUORVEL_NET_QDR_CLASSES_(Nom, Suppression, ...)                               \
  QUORVEL_NET_QDR_DISPOSITION_(TNet##Nom, Type##Nom, TypeNet##Nom, true, Suppression) \
  QUORVEL_NET_QDR_CLASSES_ANCIENNES_(Nom, Suppression, __VA_ARGS__)
#define QUORVEL_NET_QDR_CLASSES_ANCIENNES_(Nom, Suppression, ...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_NET_QDR_CLASSE_ANCIENNE_, (Nom)(Suppression), BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_NET_QDR_CLASSE_ANCIENNE_(r, NomSuppression, Avant) \
  QUORVEL_NET_QDR_CLASSE_ANCIENNE_DE_(BOOST_PP_SEQ_ELEM(0, NomSuppression), BOOST_PP_SEQ_ELEM(1, NomSuppression), Avant)
#define QUORVEL_NET_QDR_CLASSE_ANCIENNE_DE_(Nom, Suppression, Avant)                                  \
  QUORVEL_NET_QDR_DISPOSITION_(BOOST_PP_CAT(BOOST_PP_CAT(TNet, Nom), Avant), BOOST_PP_CAT(Type, Nom), \
                               BOOST_PP_CAT(BOOST_PP_CAT(TypeNet, Nom), Avant), false, Suppression)

// ---- rules that set several of the row's members ----
// An old layout often sets more of the row than its fields hold: a value
// its next layout stores, derived from what it read, or a constant.

// ALire(ANet, AValeur, X, AErreur), which may set several of the row's
// members, the stored value converted to the type ALire takes; reads only.
template <auto ALire>
struct TLuPar
    : TConvertiEn<typename disposition::TParametreLu<decltype(ALire)>::Type, disposition::TAppelLecture<ALire>> {};

// Regle, then AEnSuite(ANet, X): what the old layout sets besides. Read
// last when Regle is (TEnDernier<...>).
template <class Regle, auto AEnSuite>
struct TPuis : Regle {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    Regle::template Lire<C>(ANet, AValeur, X, AErreur);
    AEnSuite(ANet, X);
  }
};

// ---- one stored value for several row members, members of a nested row,
//      constants, and what a layout leaves alone ----
// (the teachers' rights: an old flag may open several rights, a right may
// come from a flag of the enclosing record, and an old layout may give a
// right a fixed value or leave the row's as it was.)

// The row's member reached through Noms in turn: TChemin<AutCompetence<>,
// SaisirNiveauA2<>> is X.AutCompetence.SaisirNiveauA2; stands for a name
// in TCopieVers and TLecturePar.
template <class Nom, class... Suite>
struct TChemin {
  template <class Ligne>
  static auto& DansLigne(Ligne& X) {
    if constexpr (sizeof...(Suite) == 0)
      return Nom::DansLigne(X);
    else
      return TChemin<Suite...>::DansLigne(Nom::DansLigne(X));
  }
};

// The row's member of the field's name set to AValeur, whatever is stored.
template <auto AValeur>
struct TVaut {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr&, const T&, Ligne& X, TRef<core::IErreur>&) {
    C::DansLigne(X) = AValeur;
  }
};

// Regles in turn, each on the stored value; reads only.
template <class... Regles>
struct TEt {
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    (Regles::template Lire<C>(ANet, AValeur, X, AErreur), ...);
  }
};

namespace disposition {
template <class Etat, class C>
using TAvecManque = mp_list<mp_remove_if_q<mp_first<Etat>, TMemeNomQue<C>>,
                            mp_push_back<mp_remove_if_q<mp_second<Etat>, TMemeNomQue<C>>, TAvecRegle<C, TCopie>>>;
template <class C>
using TEstBourrage = mp_contains<TNomsBourrage, typename C::TNom>;
}  // namespace disposition

// The layout lacks Champs (or groups), whether the next one stores them or
// lacks them: with the lacking fields, each is read as its rule reads its
// type's default (TCopie, where it gives none, resets the row's member;
// TIgnore leaves it; TVaut sets it).
template <class... Champs>
struct TManque : disposition::TChaque<disposition::TAvecManque, Champs...> {};

// The layout is packed where the next one is not: the next one's fillers go.
struct TSansBourrage {
  template <class Champs, class Absents>
  using TApres = boost::mp11::mp_list<boost::mp11::mp_remove_if<Champs, disposition::TEstBourrage>, Absents>;
};

// ---- a part of the row; stored flags ----

// A stored flag: one byte that any value may reach, read true when it is
// not 0 (a bool holding another value is undefined), written 0 or 1. It
// travels field by field as a Boolean.
struct TBooleenStocke {
  core::Byte Octet = 0;
  TBooleenStocke() = default;
  TBooleenStocke(bool AValeur) : Octet(AValeur ? 1 : 0) {}  // NOLINT: converts as a bool does
  operator bool() const { return Octet != 0; }              // NOLINT: the stored flag reads as the row's Boolean
};
inline const core::TDescriptionType& QuorvelDescriptionDe(TBooleenStocke*) { return core::DescriptionDe<bool>(); }

// Regle applied to the row's member Membre (a pointer to member): a part of
// the row, such as a record an old row's reading turns into a row of its own.
template <auto Membre, class Regle = TCopie>
struct TDansMembre {
  static constexpr bool kEnDernier = disposition::kEnDernier<Regle>;
  template <class C, class T, class Ligne>
  static void Lire(const TNetXiQdr& ANet, const T& AValeur, Ligne& X, TRef<core::IErreur>& AErreur) {
    Regle::template Lire<C>(ANet, AValeur, X.*Membre, AErreur);
  }
};

// ---- rows kept where a layout lacks a field ----

namespace disposition {
template <class Nom>
using TSansLecture = TAutreRegle<Nom, TIgnore>;
template <class Noms>
using TRetiresNonLus =
    mp_rename<mp_push_back<mp_transform<TSansLecture, Noms>, mp_rename<Noms, TRetire>>, TDifferences>;
}  // namespace disposition
// The older layout lacks fields Noms (or groups), and the row keeps what it
// holds for them: their rules are not run.
template <class... Noms>
struct TRetireNonLu : disposition::TRetiresNonLus<disposition::TAplatis<Noms...>> {};
// What a reader does beside the rules with the fields of a record: kAvecChamp,
// whether layout Stocke has a field named as Nom; ValeurChamp, its stored
// value; CopierChamps, the fields Noms to the members of the same names of
// ALigne (of any type), through Convertir.
template <class Stocke, class Nom>
constexpr bool kAvecChamp = boost::mp11::mp_any_of_q<typename Stocke::TChampsNet, disposition::TMemeNomQue<Nom>>::value;
template <class Nom, CDispositionNet Stocke>
auto ValeurChamp(const Stocke& AStocke) {
  return disposition::Valeur<disposition::TChampNomme<typename Stocke::TChampsNet, Nom>>(AStocke);
}
template <class... Noms, CDispositionNet Stocke, class Ligne>
void CopierChamps(const Stocke& AStocke, Ligne& ALigne) {
  (Convertir(Noms::DansLigne(ALigne), ValeurChamp<Noms>(AStocke)), ...);
}

// ---- translators listed once, references a row requires ----

// The translator ACreer() makes, listed for the pass after the whole base
// is read (AjouterTranslateur; one without that step is kept for its lookup
// by name only) under ANom in the converter dictionary of table ANetXi's
// base: once, and only while AQuand holds and the base has a dictionary (a
// base of the current version has none).
template <class F>
void AjouterTranslateurUnique(objectdb::TNetXi* ANetXi, const char16_t* ANom, bool AQuand, F ACreer) {
  if (AQuand) AjouterConvertisseur(ANetXi, ANom, true, ACreer);
}

// A reference whose zero is an error both ways.
template <class NomLigne, class Table>
using TReferenceRequise = TReference<NomLigne, Table, true>;

// ---- an older raw layout whose next one travels field by field ----

// TAvant<Suivante, Taille, Differences...> as a packed record of stored
// size Taille whatever Suivante's form: an older layout read raw whose next
// one holds strings, each of which the differences retype or remove.
template <class Suivante, Integer Taille, class... Differences>
using TAvantBrut = disposition::TDisposeeEn<TDispositionNetAvecAbsents, Suivante, Taille, Differences...>;

}  // namespace formats::shared
