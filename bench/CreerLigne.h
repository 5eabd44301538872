#pragma once
// The benchmarks' row creation: a table's initial row, a fresh ident, the
// caller's fields, then the local creation; the row's number.
#include "core/Types.h"

namespace bench_lignes {

template <class T, class F>
core::Cardinal Creer(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  return ATable->CreerArticle(r);
}

}  // namespace bench_lignes
