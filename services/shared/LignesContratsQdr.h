#pragma once
// What the shared-layer services of the school base share: the shared base
// they write and their cascades (CascadesQdr.h), the contract's row read as
// the table's own record (the same object; the contracts name the rows
// without their layout), the contract's enumerations as the tables' own,
// and a callee's error result raised.
#include <type_traits>

#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiQdr.h"
#include "model/shared/TableQdr_Calendrier.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

template <class M, class C>
const M& LigneQdrDe(const C& AContrat) {
  return reinterpret_cast<const M&>(AContrat);
}

// Between the contract's enumeration and the table's (same values).
template <class E, class C>
E Enumere(C AValeur) {
  return static_cast<E>(static_cast<std::underlying_type_t<C>>(AValeur));
}

// An error result (an array operation's partial result) raised; anything else passes.
using core::LeverSiErreur;

template <class R>
[[noreturn]] void LeverResultat() {
  auto r = core::CreerRef<R>();
  r->DeclencherException();
  throw core::EResultat(TRef<core::IResultat>(r.Get()));  // not reached: the result raises itself
}

// The calendars in rank order.
inline core::TCardinalDynArray CalendriersParRang(model::shared::TXiCalendrier& ATable) {
  core::TCardinalDynArray r;
  for (Cardinal i = 1; i <= ATable.NombreArticles(); ++i)
    if (const Cardinal n = ATable.NumeroDuCalendrierDeRang(i)) r.push_back(n);
  return r;
}

}  // namespace services::shared
