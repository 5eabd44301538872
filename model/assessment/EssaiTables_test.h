#pragma once
// Helpers of the product tables' tests.
#include <gtest/gtest.h>

#include "model/shared/EssaiTables_test.h"

namespace model::assessment::essai {

using model::shared::essai::Creer;
using model::shared::essai::Message;

// A new row with the table's defaults, then the caller's fields.
template <class T, class F>
core::Cardinal CreerAvecDefauts(T& ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable.InitialiserArticle(r);
  ARemplir(r);
  return Creer(ATable, r);
}

}  // namespace model::assessment::essai
