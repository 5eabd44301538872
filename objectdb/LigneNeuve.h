#pragma once
// A row created locally in a table: the table's initial row, a fresh ident,
// then the caller's fields (ARemplir(row)); the row's number, 0 when refused.
#include "core/Types.h"

namespace objectdb {

template <class T, class F>
core::Cardinal CreerLigneNeuve(T& ATable, F&& ARemplir) {
  typename T::TypeArticle r;
  ATable.InitialiserArticle(r);
  r.Ident = ATable.GetIdentValide();
  ARemplir(r);
  return ATable.CreerArticle(r);
}

}  // namespace objectdb
