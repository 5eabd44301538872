#pragma once
// For the page producers' tests: every table of a base on its last row,
// through an index where it has one, and a record of where every cursor is,
// so that a test tells a producer that leaves one elsewhere.
#include <map>

#include "objectdb/FenetreArticles.h"

namespace web::pages::essai {

struct TCurseur {
  core::Cardinal Numero;
  objectdb::TIndexXi* Index;
  bool operator==(const TCurseur&) const = default;
};
using TCurseurs = std::map<const objectdb::TXi*, TCurseur>;

template <class B>
void PlacerCurseurs(B& ABase) {
  for (objectdb::TXi* xi : ABase.Tables()) {
    auto* t = dynamic_cast<objectdb::TXiCourant*>(xi);
    const auto numeros = xi->NumerosArticles();
    if (!t || numeros.empty()) continue;
    t->AccederParNumero(numeros.back());
    if (const size_t k = xi->NombreIndexesNumerotes(); k > 1) t->IndexCourant = xi->IndexComparaison(k);
  }
}

template <class B>
TCurseurs ReleverCurseurs(const B& ABase) {
  TCurseurs r;
  for (objectdb::TXi* xi : ABase.Tables())
    if (auto* t = dynamic_cast<objectdb::TXiCourant*>(xi)) r[xi] = {t->NumArticleCourant, t->IndexCourant};
  return r;
}

}  // namespace web::pages::essai
