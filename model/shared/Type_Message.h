#pragma once
// What the message tables (letters and text messages, their templates)
// share: the visibility options and the products of a message, and the
// enumerations whose ordinals their stored rows keep in 32-bit integers.
//
// Rows keep an options set in a Cardinal whose low byte is the set's byte
// (EnsembleEnCardinal / CardinalEnEnsemble). The older layouts code the
// options as an integer of their own, turned into a set by one table
// (OptionsDepuisValeurAncienne): a value outside it means no option.
//
// The enumerations given to the services are stored through the checked
// conversions (...EnEntier), which refuse a value outside the type.
#include "core/DescriptionTypesMacros.h"
#include "core/Ensemble.h"
#include "core/Types.h"
#include "model/shared/Type_CategorieMessage.h"
#include "model/shared/Type_GenreIndividuMessage.h"
#include "model/shared/Type_OrigineCreationLettreType.h"
#include "objectdb/NetFormatter.h"

namespace model::shared {

enum class TypeOptionVisibiliteMessage : core::Byte { OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages, OVM_VS };
QUORVEL_DECRIRE_ENUM(TypeOptionVisibiliteMessage, OVM_Administrateur, OVM_Client, OVM_Eleves, OVM_HTTP, OVM_Stages,
                     OVM_VS)
using TypeOptionsVisibiliteMessage = core::TEnsemble<TypeOptionVisibiliteMessage, 0, 5>;
static_assert(TypeOptionsVisibiliteMessage::kOctets == 1, "one-byte options set");

class TMethodesEnsembleOptionVisibiliteMessage {
 public:
  // The set's byte as the low byte, the others 0.
  static core::Cardinal EnsembleEnCardinal(const TypeOptionsVisibiliteMessage& AValeur);
  // The low byte as the set (bits 6 and 7 dropped).
  static TypeOptionsVisibiliteMessage CardinalEnEnsemble(core::Cardinal AValeur);
};

// The current set of an option value of the older layouts.
TypeOptionsVisibiliteMessage OptionsDepuisValeurAncienne(core::Integer AValeurAncienne);

// The products that send messages: the timetabling product, this one and the third one.
using TypeProduitMessage = objectdb::TypeProduitQuorvel;
using TypeProduitsMessage = core::TEnsemble<objectdb::TypeProduitQuorvel, 2, 4>;
static_assert(TypeProduitsMessage::kOctets == 1, "one-byte products set");



// The stored integer of a value of the described type: its one-byte ordinal.
// Raises core::EConvertError "AValeur doit être un énuméré ou un ensemble"
// for a type that is not an enumeration, core::ERangeError "Valeur hors
// limites" for an ordinal outside the type.
core::Integer EnumereEnEntier(const core::TDescriptionType& AType, core::Integer AOrdinal);
template <class E>
core::Integer EnumereEnEntier(E AValeur) {
  return EnumereEnEntier(core::DescriptionDe<E>(), static_cast<core::Integer>(AValeur));
}

inline core::Integer GenreIndividuMessageEnEntier(TypeGenreIndividuMessage AValeur) { return EnumereEnEntier(AValeur); }
inline core::Integer CategorieMessageEnEntier(TypeCategorieMessage AValeur) { return EnumereEnEntier(AValeur); }
inline core::Integer OrigineCreationLettreTypeEnEntier(TypeOrigineCreationLettreType AValeur) {
  return EnumereEnEntier(AValeur);
}

// The enumeration a stored integer holds: its low byte, as the rows are read.
template <class E>
E EntierEnEnumere(core::Integer AValeur) {
  return static_cast<E>(static_cast<core::Byte>(AValeur & 0xFF));
}

// The bounds the sent-message tables propose for a period, from the date
// of their earliest / latest row (AExiste false when there is none): the
// default, unless the earliest row is before it (then that row's day) or
// the latest is at or after it (then the day after that row's).
core::TDateTime DateMinMessages(bool AExiste, core::TDateTime APremiere, core::TDateTime ADateMinDefaut);
core::TDateTime DateMaxMessages(bool AExiste, core::TDateTime ADerniere, core::TDateTime ADateMaxDefaut);

// The order of sent messages by product, then date: an index made through
// this method, since the products' enumeration has no description to name
// the field by.
template <class T>
int ComparerParProduitEtDate(const T& A, const T& B, int ANiveau) {
  if (A.ProduitEnvoyeur != B.ProduitEnvoyeur) return A.ProduitEnvoyeur < B.ProduitEnvoyeur ? -1 : 1;
  if (ANiveau == 1) return 0;
  return A.DateEnvoi < B.DateEnvoi ? -1 : (B.DateEnvoi < A.DateEnvoi ? 1 : 0);
}

}  // namespace model::shared
