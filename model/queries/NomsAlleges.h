#pragma once
// The loose name lookup of a person table: every row, in table order, whose
// two names, without blanks nor "-", equal the asked ones ignoring case and
// accents. A federation asks it for each ticket the exact lookup misses, so
// beside the walk over the rows it keeps, in memory only, each row's number
// under a hash of its two lightened names' primary collation keys (equal
// for names that compare equal ignoring case and accents). The hash is
// thrown away by any change of the table, a rollback included, and built
// again once asked enough (TVeilleTable); until then the rows are walked.
// Candidates of the hash are checked by the walk's own comparison, so a
// collision costs a comparison, never an answer. Main thread only.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/Types.h"
#include "model/assessment/CacheTable.h"
#include "objectdb/Xi.h"

namespace model::queries {

using core::Cardinal;
using core::String;
using core::StringView;

namespace noms_alleges {
// Blanks and hyphens dropped, so "Le-Goff", "LE GOFF" and "Legoff" meet.
String Allege(String ATexte);
// A row's name against an asked name already lightened.
bool EgauxAlleges(String ALigne, StringView ACherche);
// Equal for two lightened pairs of names that compare equal ignoring case
// and accents.
uint64_t Hachage(StringView ANomAllege, StringView APrenomAllege);
}  // namespace noms_alleges

// X: the table; ANomDe and APrenomDe read a row's two names.
template <class X, class T>
class TNomsAlleges {
 public:
  using FNom = String (*)(const T&);
  TNomsAlleges(X* ATable, FNom ANomDe, FNom APrenomDe)
      : FTable(ATable), FNomDe(ANomDe), FPrenomDe(APrenomDe), FVeille(ATable) {}

  objectdb::TCardinalDynArray Numeros(const String& ANom, const String& APrenom) {
    const String nom = noms_alleges::Allege(ANom), prenom = noms_alleges::Allege(APrenom);
    objectdb::TCardinalDynArray r;
    if (!FVeille.Pret([this] { Reconstruire(); })) {
      for (Cardinal n : *FTable)
        if (Correspond(*FTable->Lire(n), nom, prenom)) r.push_back(n);
      return r;
    }
    const uint64_t h = noms_alleges::Hachage(nom, prenom);
    const auto debut = std::lower_bound(FEntrees.begin(), FEntrees.end(), std::pair<uint64_t, Cardinal>{h, 0});
    for (auto i = debut; i != FEntrees.end() && i->first == h; ++i)
      if (FTable->Existe(i->second) && Correspond(*FTable->Lire(i->second), nom, prenom)) r.push_back(i->second);
    return r;
  }

 private:
  bool Correspond(const T& ALigne, const String& ANom, const String& APrenom) const {
    return noms_alleges::EgauxAlleges(FNomDe(ALigne), ANom) && noms_alleges::EgauxAlleges(FPrenomDe(ALigne), APrenom);
  }

  // Sorted by hash, then by number: one hash's rows come in table order.
  void Reconstruire() {
    std::vector<std::pair<uint64_t, Cardinal>> entrees;
    entrees.reserve(FTable->NombreArticles());
    for (Cardinal n : *FTable) {
      const T& l = *FTable->Lire(n);
      entrees.emplace_back(noms_alleges::Hachage(noms_alleges::Allege(FNomDe(l)), noms_alleges::Allege(FPrenomDe(l))), n);
    }
    std::sort(entrees.begin(), entrees.end());
    FEntrees = std::move(entrees);
  }

  X* FTable;  // not owned
  FNom FNomDe, FPrenomDe;
  // (hash, row number), ascending.
  std::vector<std::pair<uint64_t, Cardinal>> FEntrees;
  model::assessment::TVeilleTable FVeille;
};

}  // namespace model::queries
