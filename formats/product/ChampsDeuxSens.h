#pragma once
// One field list for both directions of a record that holds strings (so is
// not a TDispositionNet): a function template over the direction calls
// ASens(stored member, in-memory member) for each pair, in the record's
// order, and the same list reads (TVersLigne) and writes (TVersStocke).
// Numbers and enumerations of different types convert by value, a stored
// flag reads as true for any non-zero byte. QUORVEL_ENREGISTREMENT_DECLARE
// takes such a record's fields once for its description and its declared
// size.
#include <boost/preprocessor/seq/enum.hpp>
#include <boost/preprocessor/seq/transform.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <type_traits>

#include "formats/shared/NetTableQdr_Commun.h"

namespace formats::product {

namespace deux_sens {
template <class D, class S>
void Affecter(D& ADestination, const S& ASource) {
  if constexpr (std::is_same_v<S, bool> && std::is_same_v<D, bool>)
    ADestination = formats::shared::BooleenStocke(ASource);
  else if constexpr (std::is_assignable_v<D&, const S&>)
    ADestination = ASource;
  else
    ADestination = static_cast<D>(ASource);
}
// The parameter type of a setter.
template <class F>
struct TArgument;
template <class C, class R, class A>
struct TArgument<R (C::*)(A)> {
  using Type = std::remove_cvref_t<A>;
};
}  // namespace deux_sens

// The in-memory side from the stored one. Reference: a row of ATable whose
// ident is stored and whose number the row keeps, zero an error where said.
struct TVersLigne {
  const objectdb::TXiClientServeur_* Xi = nullptr;
  core::TRef<core::IErreur>* Erreur = nullptr;

  template <class S, class L>
  void operator()(const S& AStocke, L& ALigne) const {
    deux_sens::Affecter(ALigne, AStocke);
  }
  // A value stored in another form: AVersLigne converts it, AVersStocke back.
  template <class S, class L, class VS, class VL>
  void Par(const S& AStocke, L& ALigne, VS, VL AVersLigne) const {
    ALigne = AVersLigne(AStocke);
  }
  void Reference(objectdb::TXiClientServeur_* ATable, core::Cardinal AIdent, core::Cardinal& ANumero,
                 bool ANulEstErreur) const {
    ANumero = formats::shared::IdentEnNumeroDeserialisation(ATable, AIdent, ANulEstErreur, Xi, *Erreur);
  }
  // A property of object AObjet, read through its getter, set through ASetter.
  template <class S, class O, class G, class F>
  void Propriete(const S& AStocke, O& AObjet, G, F ASetter) const {
    typename deux_sens::TArgument<F>::Type v{};
    deux_sens::Affecter(v, AStocke);
    (AObjet.*ASetter)(v);
  }
  // A property whose value is a record: its fields by AChamps(sens, record),
  // a record of its defaults otherwise, then set whole.
  template <class O, class G, class F, class Champs>
  void Groupe(O& AObjet, G, F ASetter, Champs&& AChamps) const {
    typename deux_sens::TArgument<F>::Type v{};
    AChamps(*this, v);
    (AObjet.*ASetter)(v);
  }
};

// The stored side from the in-memory one.
struct TVersStocke {
  const objectdb::TXiClientServeur_* Xi = nullptr;
  core::TRef<core::IErreur>* Erreur = nullptr;

  template <class S, class L>
  void operator()(S& AStocke, const L& ALigne) const {
    deux_sens::Affecter(AStocke, ALigne);
  }
  template <class S, class L, class VS, class VL>
  void Par(S& AStocke, const L& ALigne, VS AVersStocke, VL) const {
    AStocke = AVersStocke(ALigne);
  }
  void Reference(const objectdb::TXiClientServeur_* ATable, core::Cardinal& AIdent, core::Cardinal ANumero,
                 bool ANulEstErreur) const {
    AIdent = formats::shared::NumeroEnIdentSerialisation(ATable, ANumero, ANulEstErreur, Xi, *Erreur);
  }
  template <class S, class O, class G, class F>
  void Propriete(S& AStocke, const O& AObjet, G AGetter, F) const {
    deux_sens::Affecter(AStocke, (AObjet.*AGetter)());
  }
  template <class O, class G, class F, class Champs>
  void Groupe(const O& AObjet, G AGetter, F, Champs&& AChamps) const {
    AChamps(*this, (AObjet.*AGetter)());
  }
};

}  // namespace formats::product

// Record T's description, its fields in that order, and the check that
// their declared widths add up to ATaille: one list of fields for both.
#define QUORVEL_ENREGISTREMENT_DECLARE(T, ATaille, ...) \
  QUORVEL_DECRIRE_RECORD(T, __VA_ARGS__)                \
  QUORVEL_TAILLE_DECLAREE(                              \
      T, ATaille,                                       \
      BOOST_PP_SEQ_ENUM(BOOST_PP_SEQ_TRANSFORM(QUORVEL_MEMBRE_DE_, T, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))))
#define QUORVEL_MEMBRE_DE_(s, T, Champ) &T::Champ
