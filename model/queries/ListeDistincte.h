#pragma once
// The lists the queries answer in first-found order, a value once: short
// lists (the students of a class, a team), so a linear look-up beats a
// hashed one.
#include <algorithm>

#include "objectdb/CollectionsJournalisees.h"

namespace model::queries {

class TListeDistincte {
 public:
  // True when the value was not yet listed.
  bool Ajouter(core::Cardinal AValeur) {
    if (Contient(AValeur)) return false;
    FValeurs.push_back(AValeur);
    return true;
  }
  void AjouterValeurs(const objectdb::TCardinalDynArray& AValeurs) {
    for (core::Cardinal v : AValeurs) Ajouter(v);
  }
  bool Contient(core::Cardinal AValeur) const {
    return std::find(FValeurs.begin(), FValeurs.end(), AValeur) != FValeurs.end();
  }
  const objectdb::TCardinalDynArray& Valeurs() const { return FValeurs; }
  objectdb::TCardinalDynArray Extraire() { return std::move(FValeurs); }

 private:
  objectdb::TCardinalDynArray FValeurs;
};

}  // namespace model::queries
