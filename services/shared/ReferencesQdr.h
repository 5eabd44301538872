#pragma once
// What the reference-list services share: the rows of a table that name a
// row by a field (a scan in table order, for the tables without a reverse
// index on it), and the cascades by array that stop the deletion on the
// first refusal.
#include "services/shared/CascadesQdr.h"
#include <type_traits>

#include "services/shared/FormesOperations.h"

namespace services::shared {

template <class Table, class T, class F>
TCardinalDynArray LignesQuiNomment(const Table& ATable, F T::*AChamp, const F& AValeur) {
  TCardinalDynArray r;
  for (const Cardinal n : ATable)
    if (ATable.Lire(n)->*AChamp == AValeur) r.push_back(n);
  return r;
}

// The array operation AOperation of the service I over ANumeros with the
// value 0, cancelled on the first error, which is raised.
template <class I, class Op>
void DetacherTableau(const objectdb::TListeProxiesServicesInvocables& AListe, const TCardinalDynArray& ANumeros,
                     Op AOperation) {
  Cascade<I>(AListe, ANumeros, [&](I& s, const TCardinalDynArray& t) {
    if constexpr (std::is_void_v<decltype((s.*AOperation)(t, 0, kAnnulerSiErreur))>)
      (s.*AOperation)(t, 0, kAnnulerSiErreur);
    else
      if (const auto r = (s.*AOperation)(t, 0, kAnnulerSiErreur); r && r->GetEstUneErreur()) r->DeclencherException();
  });
}

}  // namespace services::shared
