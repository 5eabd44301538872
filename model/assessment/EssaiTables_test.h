#pragma once
// Helpers of the product tables' tests.
#include <gtest/gtest.h>

#include "objectdb/XiClientServeur.h"

namespace model::assessment::essai {

// Creates the row as the services do (a fresh ident, reference checks);
// 0 when an index refuses it.
template <class T, class R>
core::Cardinal Creer(T& ATable, R ALigne) {
  ALigne.Ident = ATable.GetIdentValide();
  return ATable.CreerCS(ALigne);
}

// A new row with the table's defaults, then the caller's fields.
template <class T, class F>
core::Cardinal CreerAvecDefauts(T& ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable.InitialiserArticle(r);
  ARemplir(r);
  return Creer(ATable, r);
}

template <class F>
core::String Message(F&& AAction) {
  try {
    AAction();
  } catch (const objectdb::EExceptionXi& e) {
    return e.Message();
  }
  return u"(nothing raised)";
}

}  // namespace model::assessment::essai
