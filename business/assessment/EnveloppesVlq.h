#pragma once
// The shapes of the Boolean writes of the assessment tables, over the current
// base's proxies: true when the call gave no result or a result that is no
// error, false on an error result, a missing service or list, or any
// exception, and nothing gets out.
#include <utility>

#include "business/assessment/BaseVlqCourante.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::assessment::enveloppes {

// AAppel(I&) returns the operation's result.
template <class I, class F>
bool Appeler(F&& AAppel) {
  return model::contracts::EnveloppeBooleenne<I>(BaseVlq().Proxies, std::forward<F>(AAppel));
}

// AAppel(I&, Cardinal& ANumeroCree); on success only, ATable is on the new
// row, and the answer is whether it could be put there. No table: false.
template <class I, class T, class F>
bool Creer(T* ATable, F&& AAppel) {
  return ATable && model::contracts::EnveloppeCreation<I>(BaseVlq().Proxies, *ATable, std::forward<F>(AAppel));
}

// AAppel(I&, const TCardinalDynArray&, TypeOptionOperationTableau): an empty
// array is true and fetches nothing.
template <class I, class F>
bool Tableau(const core::TCardinalDynArray& ATableau, F&& AAppel) {
  return model::contracts::EnveloppeTableau<I>(BaseVlq().Proxies, ATableau, std::forward<F>(AAppel));
}

// AOperation(Cardinal) on the table's current row; no table: false.
template <class T, class F>
bool SurCourant(const T* ATable, F&& AOperation) {
  return ATable && std::forward<F>(AOperation)(ATable->NumArticleCourant);
}

}  // namespace business::assessment::enveloppes
