#pragma once
// The Boolean wrappers of the service contracts: one call of one operation
// of contract I, fetched from a proxy list, reported as true for success (no
// result, or a result that is no error) and false for anything else (an
// error result, any exception: a missing list or proxy, a failed cast, a
// procedure's refusal). Nothing gets out and nothing is shown; the result
// and its message are dropped. Four shapes:
// - EnveloppeBooleenne: one call;
// - EnveloppeTableau: an array operation, always with
//   OOT_ContinuerSiErreur; an empty array is true and calls nothing;
// - EnveloppeCreation: a creation that, on success only, positions the
//   table's cursor on the new row (and answers what positioning answers);
// - EnveloppeCourant: a call on the table's current row.
// Contracts take an encoded login as its hexadecimal text (ArgumentContrat).
// AvecAttente shows the waiting text around a long call, hidden again
// whatever happens. They sit beside the contracts so that the business
// objects, below the data services, call them too.
#include <type_traits>
#include <utility>

#include "core/Progression.h"
#include "core/Type_LoginCrypte.h"
#include "model/contracts/DescripteursContrats.h"
#include "objectdb/FenetreArticles.h"

namespace model::contracts {

namespace detail {
inline bool Reussite(const core::TRef<core::IResultat>& AResultat) { return !AResultat || !AResultat->GetEstUneErreur(); }
}  // namespace detail

// AAppel(I&) returns the operation's IResultat, or nothing for a procedure.
template <class I, class F>
bool EnveloppeBooleenne(const objectdb::TListeProxiesServicesInvocables* AListe, F&& AAppel) {
  try {
    if (!AListe) return false;
    auto service = Acceder<I>(*AListe);
    if (!service) return false;
    if constexpr (std::is_void_v<std::invoke_result_t<F&, I&>>) {
      AAppel(*service);
      return true;
    } else {
      return detail::Reussite(AAppel(*service));
    }
  } catch (...) {
    return false;
  }
}

// AAppel(I&, const TCardinalDynArray&, TypeOptionOperationTableau).
template <class I, class F>
bool EnveloppeTableau(const objectdb::TListeProxiesServicesInvocables* AListe, const core::TCardinalDynArray& ATableau,
                      F&& AAppel) {
  if (ATableau.empty()) return true;
  return EnveloppeBooleenne<I>(AListe, [&](I& s) {
    return AAppel(s, ATableau, objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

// AAppel(I&, Cardinal& ANumeroCree).
template <class I, class F>
bool EnveloppeCreation(const objectdb::TListeProxiesServicesInvocables* AListe, objectdb::TXiCourant& ATable,
                       F&& AAppel) {
  core::Cardinal cree = 0;
  if (!EnveloppeBooleenne<I>(AListe, [&](I& s) { return AAppel(s, cree); })) return false;
  try {
    return ATable.AccederParNumero(cree);
  } catch (...) {
    return false;
  }
}

// AAppel(I&, Cardinal ANumero) with the table's current row.
template <class I, class F>
bool EnveloppeCourant(const objectdb::TListeProxiesServicesInvocables* AListe, objectdb::TXiCourant& ATable,
                      F&& AAppel) {
  const core::Cardinal numero = ATable.NumArticleCourant;
  return EnveloppeBooleenne<I>(AListe, [&](I& s) { return AAppel(s, numero); });
}

inline core::String ArgumentContrat(const core::TypeLoginCrypte& ALogin) { return core::LoginCrypteVersHexa(ALogin); }

inline const char16_t kTexteAttente[] = u"Traitement des données en cours";

template <class F>
decltype(auto) AvecAttente(F&& AAppel) {
  struct TMasquer {
    core::TRef<core::IProgression> P;
    ~TMasquer() {
      if (P) P->Masquer();
    }
  } attente{core::CreerProgression(kTexteAttente)};
  if (attente.P) attente.P->Afficher();
  return std::forward<F>(AAppel)();
}

}  // namespace model::contracts
