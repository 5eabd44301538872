#pragma once
// Declaring the description of a record or an enumeration, next to its
// definition and in the same namespace:
//
//   struct TypeEleve { Cardinal Ident; TypeChaineCourte30 Nom; Byte Genre; };
//   QUORVEL_DECRIRE_RECORD(TypeEleve, Ident, Nom, Genre)
//
//   enum class TypeGenre : uint8_t { G_Fille, G_Garcon };
//   QUORVEL_DECRIRE_ENUM(TypeGenre, G_Fille, G_Garcon)
//
// Fields are listed in declaration order (it is the order of the members on
// the stream). An enumeration nested in a class uses
// QUORVEL_DECRIRE_ENUM_IMBRIQUE inside the class. A record may attach
// attributes (comparison, serializer, text form) by giving itself
// `static void DeclarerAttributs(core::TDescriptionType&)`, or declare a
// block of text attributes beside it (QUORVEL_ATTRIBUTS, below).
//
// Only this header and the code built from these macros see the
// reflection library; everything else asks core/DescriptionTypes.h.
#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "core/DescriptionTypes.h"

namespace core::detail {

TDescriptionType Enumeration(const char* nom, Integer taille,
                             const std::vector<std::pair<Int64, const char*>>& valeurs);

template <class T>
void DeclarerAttributsSiPresents(TDescriptionType& d) {
  if constexpr (requires(TDescriptionType& r) { T::DeclarerAttributs(r); }) T::DeclarerAttributs(d);
  // A block declared beside the record with QUORVEL_ATTRIBUTS, found by ADL.
  if constexpr (requires(T* p, TDescriptionType& r) { QuorvelAttributsDe(p, r); })
    QuorvelAttributsDe(static_cast<T*>(nullptr), d);
}

template <class E>
TDescriptionType ConstruireEnum(const char* nom) {
  std::vector<std::pair<Int64, const char*>> valeurs;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<E>>([&](auto D) {
    valeurs.emplace_back(static_cast<Int64>(static_cast<std::underlying_type_t<E>>(D.value)), D.name);
  });
  return Enumeration(nom, static_cast<Integer>(sizeof(E)), valeurs);
}

template <class T>
TDescriptionType ConstruireRecord(const char* nom) {
  TDescriptionType r = description::Record(nom, static_cast<Integer>(sizeof(T)));
  // Offsets are taken on raw storage: no constructor runs, nothing is read.
  alignas(T) static unsigned char stockage[sizeof(T)];
  const T* modele = reinterpret_cast<const T*>(stockage);
  using Membres = boost::describe::describe_members<T, boost::describe::mod_public>;
  // Kept for the whole process: no slack.
  r.Champs.reserve(boost::mp11::mp_size<Membres>::value);
  boost::mp11::mp_for_each<Membres>([&](auto D) {
    using Champ = std::remove_cvref_t<decltype(modele->*D.pointer)>;
    const auto* adresse = reinterpret_cast<const unsigned char*>(&(modele->*D.pointer));
    r.Champs.push_back(TChampDescription{description::NomAscii(D.name), DescriptionSiConnue<Champ>(),
                                         static_cast<Integer>(adresse - stockage)});
  });
  DeclarerAttributsSiPresents<T>(r);
  return r;
}

}  // namespace core::detail

#define QUORVEL_DECRIRE_RECORD(T, ...)                                                     \
  BOOST_DESCRIBE_STRUCT(T, (), (__VA_ARGS__))                                              \
  [[maybe_unused]] inline const ::core::TDescriptionType& QuorvelDescriptionDe(T*) {       \
    static const ::core::TDescriptionType d = ::core::detail::ConstruireRecord<T>(#T);     \
    return d;                                                                              \
  }

// Opens the block of text attributes of a record, written before its
// QUORVEL_DECRIRE_RECORD and in the same namespace; the block fills `d`:
//   QUORVEL_ATTRIBUTS(TypeOptionsTrace) { ::core::DeclOption(d, u"actif", u"activation des traces"); }
#define QUORVEL_ATTRIBUTS(T) [[maybe_unused]] inline void QuorvelAttributsDe(T*, ::core::TDescriptionType& d)

#define QUORVEL_DECRIRE_ENUM(E, ...)                                                       \
  BOOST_DESCRIBE_ENUM(E, __VA_ARGS__)                                                      \
  [[maybe_unused]] inline const ::core::TDescriptionType& QuorvelDescriptionDe(E*) {       \
    static const ::core::TDescriptionType d = ::core::detail::ConstruireEnum<E>(#E);       \
    return d;                                                                              \
  }

#define QUORVEL_DECRIRE_ENUM_IMBRIQUE(E, ...)                                              \
  BOOST_DESCRIBE_NESTED_ENUM(E, __VA_ARGS__)                                               \
  friend const ::core::TDescriptionType& QuorvelDescriptionDe(E*) {                        \
    static const ::core::TDescriptionType d = ::core::detail::ConstruireEnum<E>(#E);       \
    return d;                                                                              \
  }
