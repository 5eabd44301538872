#pragma once
// The ordered rows of the competence framework (stages, items, competences,
// pillars, sub-items): an Ordre unique within its group, which the
// exchange and the renumbering keep unique at every write.
#include <limits>
#include <utility>
#include <vector>

#include "services/shared/FormesOperations.h"

namespace services::shared {

// The temporary orders of an exchange.
inline constexpr core::Integer kOrdreTemporaireReferentiel = -1;
inline constexpr core::Integer kOrdreTemporaireMinimal = std::numeric_limits<core::Integer>::min();

// In one transaction: both rows checked, B parked on ATemporaire, A written
// with B's order, then B with A's former one.
template <class T>
void EchangerOrdres(const TServicesBaseTransactionnel& AService, objectdb::TXiClientServeur<T>& ATable, Cardinal AA,
                    Cardinal AB, core::Integer ATemporaire) {
  EnTransaction(AService, [&] {
    TServicesBase::VerifierModifiable(ATable, AA);
    TServicesBase::VerifierModifiable(ATable, AB);
    T a = ATable.Get(AA);
    T b = ATable.Get(AB);
    const core::Integer ordreA = a.Ordre;
    a.Ordre = b.Ordre;
    b.Ordre = ATemporaire;
    ATable.ModifierCS(AB, b);
    ATable.ModifierCS(AA, a);
    b.Ordre = ordreA;
    ATable.ModifierCS(AB, b);
  });
}

// ANumeros (a group's rows in their order) rewritten with 1, 2, 3 ...,
// every one, changed or not. The rows whose order goes down or stays are
// written first, in their order; those whose order goes up (orders of 0 or
// less, before rows of 1 and more) then from the last one back. The orders
// being distinct and ascending, no write then meets an order still held.
template <class T>
void Renumeroter(objectdb::TXiClientServeur<T>& ATable, const core::TCardinalDynArray& ANumeros) {
  const auto ecrire = [&](size_t k, T& ligne) {
    ligne.Ordre = static_cast<core::Integer>(k + 1);
    ATable.ModifierCS(ANumeros[k], ligne);
  };
  std::vector<size_t> montantes;
  for (size_t k = 0; k < ANumeros.size(); ++k) {
    T ligne = ATable.Get(ANumeros[k]);
    if (ligne.Ordre < static_cast<core::Integer>(k + 1))
      montantes.push_back(k);
    else
      ecrire(k, ligne);
  }
  for (auto k = montantes.rbegin(); k != montantes.rend(); ++k) {
    T ligne = ATable.Get(ANumeros[*k]);
    ecrire(*k, ligne);
  }
}

// The work of a deletion that renumbers its group, in the caller's
// transaction: ACascades, the row read and destroyed, and the rows AGroupe
// (row) gives, in their order, renumbered.
template <class T, class FC, class FG>
void DetruireEtRenumeroter(objectdb::TXiClientServeur<T>& ATable, Cardinal ANumero, FC&& ACascades, FG&& AGroupe) {
  std::forward<FC>(ACascades)();
  const T ligne = ATable.Get(ANumero);
  ATable.DetruireCS(ANumero);
  Renumeroter(ATable, std::forward<FG>(AGroupe)(ligne));
}

// A row's deletion that renumbers its group: VerifierSupprimable, then that
// work in one transaction.
template <class T, class FC, class FG>
void SupprimerEtRenumeroter(const TServicesBaseTransactionnel& AService, objectdb::TXiClientServeur<T>& ATable,
                            Cardinal ANumero, FC&& ACascades, FG&& AGroupe) {
  TServicesBase::VerifierSupprimable(ATable, ANumero);
  EnTransaction(AService, [&] {
    DetruireEtRenumeroter(ATable, ANumero, std::forward<FC>(ACascades), std::forward<FG>(AGroupe));
  });
}

}  // namespace services::shared
