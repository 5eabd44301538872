#pragma once
// Rows put in a product base as local creations, so that a test names only
// the fields it reads; the base's tables are the test's own includes.
#include <gtest/gtest.h>

#include <memory>

#include "model/queries/BaseXiVlq.h"
#include "objectdb/LigneNeuve.h"

namespace model::queries::essai {

// A new row with the table's defaults and a fresh ident, then the caller's
// fields; its article number.
template <class T, class F>
core::Cardinal Ligne(T* ATable, F ARemplir) {
  const core::Cardinal n = objectdb::CreerLigneNeuve(*ATable, ARemplir);
  EXPECT_NE(n, 0u) << "row refused";
  return n;
}

class TBaseVisu : public ::testing::Test {
 protected:
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
};

}  // namespace model::queries::essai
