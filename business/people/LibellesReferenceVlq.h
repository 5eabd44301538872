#pragma once
// Shared lookups of the small reference lists that describe people
// (civilities, countries, professions, situations): a row's label by number,
// and a row by label, where only the first row at or after the trimmed label
// in the label's index is compared, ignoring case and accents.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_Commun.h"

namespace business::people::detail {

// The row's field as a string; empty for 0, a missing table or a missing row.
template <class T, class C>
String ChampDe(const objectdb::TXiClientServeur<T>* ATable, Cardinal ANumero, C T::*AChamp) {
  const T* r = ANumero && ATable ? ATable->Lire(ANumero) : nullptr;
  return r ? String(r->*AChamp) : String();
}

// The number of the row whose label is ALibelle; 0 when none.
template <class T, class C>
Cardinal NumeroDeLibelle(objectdb::TXiClientServeur<T>* ATable, objectdb::TIndexXi* AIndex, C T::*AChamp,
                         const String& ALibelle) {
  if (!ATable) return 0;
  T cle;
  ATable->InitialiserArticle(cle);
  cle.*AChamp = C(model::shared::Rogner(ALibelle));
  return ChercherParLibelle(ATable, AIndex, cle, 1,
                            [&](const T& r) { return LibellesEgaux(String(r.*AChamp), ALibelle); });
}

}  // namespace business::people::detail
