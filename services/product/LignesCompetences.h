#pragma once
// What the services of the competence evaluations and validations share:
// the contract's arrays of rows read as arrays of the table's own records
// (the contracts name the element without its layout; a vector's layout does
// not depend on its element), and the cascades whose results the caller
// does not examine (their exceptions still go on, rolling back the caller).
#include <vector>

#include "services/product/LignesContrats.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::product {

template <class M, class C>
const std::vector<M>& LignesDe(const std::vector<C>& AContrat) {
  return reinterpret_cast<const std::vector<M>&>(AContrat);
}
template <class A, class M>
const A& ContratsDe(const std::vector<M>& ALignes) {
  return reinterpret_cast<const A&>(ALignes);
}

// A list created row by row: the first record that fails raises, the rows
// before it staying.
template <class T, class C>
void CreerLignes(objectdb::TXiClientServeur<T>& ATable, const std::vector<C>& AContrat) {
  for (const T& r : LignesDe<T>(AContrat)) shared::CreerSurModele(ATable, r);
}
// A deletion without transaction, after VerifierSupprimable.
template <class T>
void DetruireSupprimable(objectdb::TXiClientServeur<T>& ATable, Cardinal ANumero) {
  shared::TServicesBase::VerifierSupprimable(ATable, ANumero);
  ATable.DetruireCS(ANumero);
}
template <class E>
E ValeurEvaluation(model::contracts::TypeEvaluationCompetence AEvaluation) {
  return shared::Enumere<E>(AEvaluation);
}

inline constexpr auto kSupprimerTableauSansExamen = [](auto& s, const core::TCardinalDynArray& t) {
  core::IgnorerResultat(s.SupprimerTableau(t, shared::kAnnulerSiErreur), u"a failure raises; the rest is not examined");
};

}  // namespace services::product

