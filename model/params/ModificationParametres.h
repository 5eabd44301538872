#pragma once
// The step every setter of a parameter set takes: an equal value changes
// nothing; otherwise back the set up in the open transaction, store, run
// what follows the store (a recomputation), and hand the command's entries
// to the persistence unless the set is handled locally. The entries are
// built only when sent, from the stored values.
#include "objectdb/ParametresBase.h"

namespace model::params {

struct TRienApresStockage {
  void operator()() const {}
};

template <class T, class E, class A = TRienApresStockage>
bool ModifierParametre(objectdb::TParametresBase& ASet, T& AChamp, const T& AValeur, core::Integer AIndex,
                       E AEntrees, A AApresStockage = {}) {
  if (AChamp == AValeur) return false;
  ASet.VerifierInitTransaction();
  AChamp = AValeur;
  AApresStockage();
  if (!ASet.GestionLocale()) ASet.NetModifier(AIndex, AEntrees(), false);
  return true;
}

}  // namespace model::params
