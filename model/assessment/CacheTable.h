#pragma once
// Caches of lookups asked for every lesson of a timetable, built from a
// table's rows and thrown away when the table changes.
//
// TVeilleTable is a hook of the table: a creation, modification, deletion,
// emptying or rollback makes the cache stale. A stale cache is rebuilt only
// once it has been asked about one time per sixteen rows of the table, so
// that a cache walk is paid for by the lookups it saves; until then, and
// whenever a cache answers "not ready", the caller takes its index lookup,
// whose answers are the same. Main thread only, like the tables.
#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/Domaine.h"
#include "objectdb/HookPerime.h"
#include "objectdb/Index.h"
#include "objectdb/XiClientServeur.h"

namespace model::assessment {

using core::Cardinal;

class TVeilleTable final : public objectdb::THookPerime {
 public:
  explicit TVeilleTable(objectdb::TXi* ATable) { ATable->AjouterHook(this); }
  TVeilleTable(const TVeilleTable&) = delete;
  TVeilleTable& operator=(const TVeilleTable&) = delete;

  // True when the cache may answer: it is up to date, or it was asked about
  // enough since the last change and AReconstruire has just rebuilt it.
  template <class F>
  bool Pret(F&& AReconstruire) {
    if (!FPerime) return true;
    if (!TableDuHook() || ++FDemandes <= TableDuHook()->NombreArticles() / 16) return false;
    AReconstruire();
    FPerime = false;
    return true;
  }

 private:
  void Perimer() override {
    FPerime = true;
    FDemandes = 0;
  }
  bool FPerime = true;
  Cardinal FDemandes = 0;
};

// Per value of a number field, the weeks of the table's rows holding it,
// gathered: "does a row of this number meet these weeks" is one AND, as
// each row's own test is (TypeDomaine::SeRencontrent).
template <class T>
class TSemainesParNumero {
 public:
  TSemainesParNumero(objectdb::TXiClientServeur<T>* ATable, Cardinal T::*ANumero, core::TypeDomaine T::*ADomaine)
      : FTable(ATable), FNumero(ANumero), FDomaine(ADomaine), FVeille(ATable) {}

  // Whether a row holding ANumero meets the weeks; nothing when not ready.
  std::optional<bool> SeRencontrent(Cardinal ANumero, const core::TypeDomaine& ADomaine) {
    if (!FVeille.Pret([this] { Reconstruire(); })) return std::nullopt;
    return ANumero < FSemaines.size() && (FSemaines[ANumero] & ADomaine.Image() & core::TypeDomaine::kMasque) != 0;
  }

 private:
  void Reconstruire() {
    FSemaines.clear();
    for (Cardinal n : *FTable) {
      const T& r = *FTable->Lire(n);
      const Cardinal v = r.*FNumero;
      if (v >= FSemaines.size()) FSemaines.resize(static_cast<size_t>(v) + 1, 0);
      FSemaines[v] |= (r.*FDomaine).Image();
    }
  }

  objectdb::TXiClientServeur<T>* FTable;  // not owned
  Cardinal T::*FNumero;
  core::TypeDomaine T::*FDomaine;
  std::vector<core::UInt64> FSemaines;
  TVeilleTable FVeille;
};

// The entries of an index whose leading field is a small number (an article
// number, an enumeration), as a copy in index order with where each value's
// run lies: the rows of one value without a rank search. An index whose
// runs are not in one piece per value is never cached.
template <class T, class Champ>
class TRepertoireIndex {
 public:
  TRepertoireIndex(objectdb::TXiClientServeur<T>* ATable, objectdb::TIndexComparaison<T>* AIndex, Champ T::*AChamp)
      : FIndex(AIndex), FTable(ATable), FChamp(AChamp), FVeille(ATable) {}

  // The rows whose leading field is AValeur, in the index's order; nothing
  // when not ready. Valid until the table changes: walks over it only read.
  std::optional<std::span<const Cardinal>> Numeros(Champ AValeur) {
    if (!FVeille.Pret([this] { Reconstruire(); }) || !FEnUnePiece) return std::nullopt;
    const size_t v = static_cast<size_t>(AValeur);
    if (v >= FPlages.size()) return std::span<const Cardinal>();
    const auto [debut, fin] = FPlages[v];
    return std::span<const Cardinal>(FNumeros.data() + debut, fin - debut);
  }

  objectdb::TIndexComparaison<T>* const FIndex;  // not owned

 private:
  void Reconstruire() {
    FNumeros.clear();
    FPlages.clear();
    FEnUnePiece = true;
    const Cardinal nombre = FIndex->Count();
    FNumeros.reserve(nombre);
    size_t precedente = static_cast<size_t>(-1);
    for (Cardinal rang = 1; rang <= nombre; ++rang) {
      const Cardinal n = FIndex->NumeroDuRang(rang);
      const size_t v = static_cast<size_t>(FTable->Lire(n)->*FChamp);
      if (v >= FPlages.size()) FPlages.resize(v + 1, {0, 0});
      auto& [debut, fin] = FPlages[v];
      if (v != precedente) {
        if (fin != debut) FEnUnePiece = false;
        debut = static_cast<Cardinal>(FNumeros.size());
      }
      FNumeros.push_back(n);
      fin = static_cast<Cardinal>(FNumeros.size());
      precedente = v;
    }
  }

  objectdb::TXiClientServeur<T>* FTable;  // not owned
  Champ T::*FChamp;
  std::vector<Cardinal> FNumeros;
  std::vector<std::pair<Cardinal, Cardinal>> FPlages;  // [debut, fin) in FNumeros, by value
  bool FEnUnePiece = true;
  TVeilleTable FVeille;
};

// Per value of a small leading field (an enumeration, a number), the
// largest value of a measure among the rows holding it: a walk in place
// order can start past the rows that end before a point.
template <class T, class Champ>
class TMaximumParValeur {
 public:
  TMaximumParValeur(objectdb::TXiClientServeur<T>* ATable, Champ T::*AChamp, Cardinal T::*AMesure)
      : FTable(ATable), FChamp(AChamp), FMesure(AMesure), FVeille(ATable) {}

  // The largest measure of the rows whose field is AValeur, 0 when none;
  // nothing when not ready.
  std::optional<Cardinal> Maximum(Champ AValeur) {
    if (!FVeille.Pret([this] { Reconstruire(); })) return std::nullopt;
    const size_t v = static_cast<size_t>(AValeur);
    return v < FMaxima.size() ? FMaxima[v] : 0;
  }

 private:
  void Reconstruire() {
    FMaxima.clear();
    for (Cardinal n : *FTable) {
      const T& r = *FTable->Lire(n);
      const size_t v = static_cast<size_t>(r.*FChamp);
      if (v >= FMaxima.size()) FMaxima.resize(v + 1, 0);
      FMaxima[v] = std::max(FMaxima[v], r.*FMesure);
    }
  }

  objectdb::TXiClientServeur<T>* FTable;  // not owned
  Champ T::*FChamp;
  Cardinal T::*FMesure;
  std::vector<Cardinal> FMaxima;
  TVeilleTable FVeille;
};

}  // namespace model::assessment
