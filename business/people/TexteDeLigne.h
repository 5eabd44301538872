#pragma once
// The display text of a row by its article number: ATexte(row), or the
// empty text for 0, a missing table or a number naming no row.
#include "business/people/CadreObjetsVlq.h"

namespace business::people::detail {

template <class T, class F>
String TexteDeLigne(const objectdb::TXiClientServeur<T>* ATable, Cardinal ANumero, F&& ATexte) {
  const T* r = ANumero && ATable ? ATable->Lire(ANumero) : nullptr;
  return r ? ATexte(*r) : String();
}

}  // namespace business::people::detail
