#pragma once
// The ordered rows of the competence framework (stages, items, competences,
// pillars, sub-items): an Ordre unique within its group, which the
// exchange and the renumbering keep unique at every write.
#include <limits>
#include <utility>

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
// every one, changed or not. With orders of 1 or more, each new order is at
// most the old one and the rows before hold the smaller ones, so no write
// meets a duplicate.
template <class T>
void Renumeroter(objectdb::TXiClientServeur<T>& ATable, const core::TCardinalDynArray& ANumeros) {
  core::Integer ordre = 0;
  for (const Cardinal n : ANumeros) {
    T ligne = ATable.Get(n);
    ligne.Ordre = ++ordre;
    ATable.ModifierCS(n, ligne);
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
