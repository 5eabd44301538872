#pragma once
// Value lists and sorted sets: small value types carrying plain values.
//
// TEMPLATE_LISTE keeps insertion order and allows duplicates; TEMPLATE_ENSEMBLE
// is kept strictly increasing and searched by bisection. Both are values:
// copying one shares the storage, and the first write to either side gives
// that side its own storage (copy-on-write). The storage length is the
// capacity; slots from Count() on are spare.
//
// Indexes are 0-based; a negative index counts from the end (-1 is the last
// item). A failed search answers -(Count() + 1); callers test for >= 0.
// Growth: a list starts at 20 slots, then Count + Count / 2 + 1; a set grows
// by 6 slots.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/ObjetInterfacable.h"
#include "core/Types.h"

namespace core {

// The run-time range error raised by checked accessors.
class ERangeError : public std::out_of_range {
 public:
  ERangeError() : std::out_of_range("Erreur de vérification d'étendue") {}
  using std::out_of_range::out_of_range;
};

namespace detail {

template <class T>
using TStockageValeurs = std::vector<T>;

template <class T>
void RendreUnique(std::shared_ptr<TStockageValeurs<T>>& AItems) {
  if (AItems && AItems.use_count() > 1) AItems = std::make_shared<TStockageValeurs<T>>(*AItems);
}

// Resizes the storage to ALongueur slots; shared storage is copied first.
template <class T>
void Redimensionner(std::shared_ptr<TStockageValeurs<T>>& AItems, Integer ACount, Integer ALongueur) {
  if (!AItems) {
    AItems = std::make_shared<TStockageValeurs<T>>(static_cast<size_t>(ALongueur));
  } else if (AItems.use_count() > 1) {
    auto nouveau = std::make_shared<TStockageValeurs<T>>(static_cast<size_t>(ALongueur));
    std::copy_n(AItems->begin(), std::min(ACount, ALongueur), nouveau->begin());
    AItems = std::move(nouveau);
  } else {
    AItems->resize(static_cast<size_t>(ALongueur));
  }
}

[[noreturn]] inline void ErreurEtendue() { throw ERangeError(); }

// Forward walk over a snapshot of the storage: MoveNext does not advance,
// GetCurrent gives the item and advances (the for-each protocol of the
// original). begin()/end() give the same walk to a C++ range-for.
template <class T>
class TIterateurFwd {
 public:
  TIterateurFwd(std::shared_ptr<TStockageValeurs<T>> AItems, Integer ALimIndex)
      : FItems(std::move(AItems)), FLimIndex(ALimIndex) {}
  bool MoveNext() const { return FIndexCourant != FLimIndex; }
  const T& GetCurrent() { return (*FItems)[static_cast<size_t>(FIndexCourant++)]; }
  TIterateurFwd& GetEnumerator() { return *this; }

  struct Fin {};
  struct Pas {
    TIterateurFwd* FIt;
    const T& operator*() const { return (*FIt->FItems)[static_cast<size_t>(FIt->FIndexCourant)]; }
    Pas& operator++() {
      ++FIt->FIndexCourant;
      return *this;
    }
    bool operator!=(Fin) const { return FIt->FIndexCourant != FIt->FLimIndex; }
    bool operator==(Fin) const { return FIt->FIndexCourant == FIt->FLimIndex; }
  };
  Pas begin() { return Pas{this}; }
  Fin end() const { return {}; }

 private:
  std::shared_ptr<TStockageValeurs<T>> FItems;
  Integer FLimIndex;
  Integer FIndexCourant = 0;
};

// Plain element order: unsigned for unsigned numbers, UTF-16 code unit for
// strings (std::u16string's own order).
template <class T, class Ordre>
inline Integer ComparerParOrdre(const T& a, const T& b) {
  Ordre inf;
  return inf(a, b) ? -1 : (inf(b, a) ? 1 : 0);
}

}  // namespace detail

template <class T, class Ordre = std::less<T>>
struct TEMPLATE_LISTE {
  using TIterateurListeFwd = detail::TIterateurFwd<T>;
  // A comparison answering negative, zero or positive; may be empty.
  using TComparaison = std::function<Integer(const T&, const T&)>;

  Integer FCount = 0;
  std::shared_ptr<detail::TStockageValeurs<T>> FItems;

  TEMPLATE_LISTE() = default;
  TEMPLATE_LISTE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

  Integer Count() const { return FCount; }
  Integer Capacite() const { return FItems ? static_cast<Integer>(FItems->size()) : 0; }

  TIterateurListeFwd GetEnumerator() const { return TIterateurListeFwd(FItems, FCount); }
  // Range-for walks a snapshot, as GetEnumerator does.
  TIterateurListeFwd Parcours() const { return GetEnumerator(); }
  // Plain walk over the current items; the loop body must not write the
  // container (use Parcours for that).
  const T* begin() const { return FItems ? FItems->data() : nullptr; }
  const T* end() const { return FItems ? FItems->data() + FCount : nullptr; }

  std::vector<T> VersTableau() const {
    return FCount ? std::vector<T>(FItems->begin(), FItems->begin() + FCount) : std::vector<T>();
  }

  Integer Ajouter(const T& AValeur) {
    if (!FItems)
      detail::Redimensionner(FItems, FCount, 20);
    else if (static_cast<Integer>(FItems->size()) == FCount)
      detail::Redimensionner(FItems, FCount, FCount + FCount / 2 + 1);
    else
      detail::RendreUnique(FItems);
    (*FItems)[static_cast<size_t>(FCount)] = AValeur;
    return FCount++;
  }
  void AjouterValeurs(std::initializer_list<T> AValeurs) {
    for (const T& v : AValeurs) Ajouter(v);
  }
  void AjouterValeurs(const std::vector<T>& AValeurs) {
    for (const T& v : AValeurs) Ajouter(v);
  }
  void AjouterListe(const TEMPLATE_LISTE& AListe) {
    // The other list may be this one: walk a snapshot.
    const auto source = AListe.FItems;
    const Integer n = AListe.FCount;
    detail::RendreUnique(FItems);
    for (Integer i = 0; i < n; ++i) Ajouter((*source)[static_cast<size_t>(i)]);
  }

  T SupprimerIndice(Integer AIndex) {
    const Integer i = IndiceVerifie(AIndex);
    T valeur = (*FItems)[static_cast<size_t>(i)];
    detail::RendreUnique(FItems);
    auto& items = *FItems;
    std::move(items.begin() + i + 1, items.begin() + FCount, items.begin() + i);
    items[static_cast<size_t>(FCount - 1)] = T{};
    --FCount;
    return valeur;
  }
  Integer Enlever(const T& AValeur, bool ADepuisLaFin = false) {
    const Integer i = ADepuisLaFin ? LastIndexOf(AValeur, 0) : IndexOf(AValeur, 0);
    if (i >= 0) SupprimerIndice(i);
    return i;
  }
  Integer EnleverTous(const T& AValeur) {
    if (FCount == 0) return 0;
    auto gardes = std::make_shared<detail::TStockageValeurs<T>>();
    gardes->reserve(static_cast<size_t>(FCount));
    for (Integer i = 0; i < FCount; ++i) {
      const T& v = (*FItems)[static_cast<size_t>(i)];
      if (!(v == AValeur)) gardes->push_back(v);
    }
    const Integer enleves = FCount - static_cast<Integer>(gardes->size());
    FCount = static_cast<Integer>(gardes->size());
    FItems = std::move(gardes);
    return enleves;
  }

  void Copier(bool APartage, TEMPLATE_LISTE& ADestination) const {
    if (&ADestination == this) return;
    ADestination.FCount = FCount;
    if (APartage || !FItems)
      ADestination.FItems = FItems;
    else
      ADestination.FItems = std::make_shared<detail::TStockageValeurs<T>>(*FItems);
  }
  void AffecterValeurs(std::initializer_list<T> AValeurs) {
    Liberer();
    AjouterValeurs(AValeurs);
  }
  void AffecterValeurs(const std::vector<T>& AValeurs) {
    Liberer();
    AjouterValeurs(AValeurs);
  }
  void Assign(const TEMPLATE_LISTE& AAutre) {
    if (&AAutre == this) return;
    FCount = AAutre.FCount;
    FItems = AAutre.FItems ? std::make_shared<detail::TStockageValeurs<T>>(*AAutre.FItems) : nullptr;
  }
  void Liberer() {
    FCount = 0;
    FItems.reset();
  }
  void Vider() { FCount = 0; }

  bool Contient(const T& AValeur) const { return IndexOf(AValeur, 0) >= 0; }
  Integer IndexOf(const T& AValeur, Integer ADebut = 0) const {
    Integer i = ADebut < 0 ? ADebut + FCount : ADebut;
    if (i < 0) i = 0;
    for (; i < FCount; ++i)
      if ((*FItems)[static_cast<size_t>(i)] == AValeur) return i;
    return ~FCount;
  }
  // Looks backwards at the items before ADebut (0 = the whole list).
  Integer LastIndexOf(const T& AValeur, Integer ADebut = 0) const {
    Integer fin = ADebut <= 0 ? ADebut + FCount : ADebut;
    if (fin > FCount) fin = FCount;
    for (Integer i = fin - 1; i >= 0; --i)
      if ((*FItems)[static_cast<size_t>(i)] == AValeur) return i;
    return ~FCount;
  }
  bool EgalAValeurs(std::initializer_list<T> AValeurs) const {
    if (static_cast<Integer>(AValeurs.size()) != FCount) return false;
    return FCount == 0 || std::equal(AValeurs.begin(), AValeurs.end(), FItems->begin());
  }
  bool Egal(const TEMPLATE_LISTE& AAutre) const {
    if (AAutre.FCount != FCount) return false;
    return FCount == 0 || std::equal(FItems->begin(), FItems->begin() + FCount, AAutre.FItems->begin());
  }

  void Trier(const TComparaison& AComparaison = nullptr) {
    if (FCount <= 1) return;
    detail::RendreUnique(FItems);
    if (AComparaison)
      TriRapide(FItems->data(), 0, FCount - 1, AComparaison);
    else
      TriRapide(FItems->data(), 0, FCount - 1, &detail::ComparerParOrdre<T, Ordre>);
  }

  const T& GetItem(Integer AIndex) const { return (*FItems)[static_cast<size_t>(IndiceVerifie(AIndex))]; }
  const T& operator[](Integer AIndex) const { return GetItem(AIndex); }
  void SetItem(Integer AIndex, const T& AValeur) {
    const Integer i = IndiceVerifie(AIndex);
    detail::RendreUnique(FItems);
    (*FItems)[static_cast<size_t>(i)] = AValeur;
  }

 private:
  Integer IndiceVerifie(Integer AIndex) const {
    const Integer i = AIndex < 0 ? AIndex + FCount : AIndex;
    if (i < 0 || i >= FCount) detail::ErreurEtendue();
    return i;
  }

  template <class C>
  static void TriRapide(T* a, Integer L, Integer R, const C& cmp) {
    Integer i, j;
    do {
      i = L;
      j = R;
      Integer p = static_cast<Integer>((static_cast<uint32_t>(L) + static_cast<uint32_t>(R)) >> 1);
      do {
        while (cmp(a[i], a[p]) < 0) ++i;
        while (cmp(a[j], a[p]) > 0) --j;
        if (i <= j) {
          if (i != j) std::swap(a[i], a[j]);
          if (p == i)
            p = j;
          else if (p == j)
            p = i;
          ++i;
          --j;
        }
      } while (i <= j);
      if (L < j) TriRapide(a, L, j, cmp);
      L = i;
    } while (i < R);
  }
};

template <class T, class Ordre = std::less<T>>
struct TEMPLATE_ENSEMBLE {
  using TIterateurEnsembleFwd = detail::TIterateurFwd<T>;

  Integer FCount = 0;
  std::shared_ptr<detail::TStockageValeurs<T>> FItems;

  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

  Integer Count() const { return FCount; }
  Integer Capacite() const { return FItems ? static_cast<Integer>(FItems->size()) : 0; }

  TIterateurEnsembleFwd GetEnumerator() const { return TIterateurEnsembleFwd(FItems, FCount); }
  TIterateurEnsembleFwd Parcours() const { return GetEnumerator(); }
  // Plain walk over the current items; the loop body must not write the
  // container (use Parcours for that).
  const T* begin() const { return FItems ? FItems->data() : nullptr; }
  const T* end() const { return FItems ? FItems->data() + FCount : nullptr; }

  std::vector<T> VersTableau() const {
    return FCount ? std::vector<T>(FItems->begin(), FItems->begin() + FCount) : std::vector<T>();
  }

  // True when added, False when already present.
  bool Ajouter(const T& AValeur) {
    Integer position;
    if (Chercher(AValeur, position)) return false;
    Inserer(position, AValeur);
    return true;
  }
  void AjouterValeurs(std::initializer_list<T> AValeurs) {
    for (const T& v : AValeurs) Ajouter(v);
  }
  void AjouterValeurs(const std::vector<T>& AValeurs) {
    for (const T& v : AValeurs) Ajouter(v);
  }
  void AffecterValeurs(std::initializer_list<T> AValeurs) {
    Vider();
    AjouterValeurs(AValeurs);
  }
  void AffecterValeurs(const std::vector<T>& AValeurs) {
    Vider();
    AjouterValeurs(AValeurs);
  }
  bool Enlever(const T& AValeur) {
    Integer position;
    if (!Chercher(AValeur, position)) return false;
    SupprimerIndice(position);
    return true;
  }
  T SupprimerIndice(Integer AIndex) {
    const Integer i = IndiceVerifie(AIndex);
    T valeur = (*FItems)[static_cast<size_t>(i)];
    detail::RendreUnique(FItems);
    auto& items = *FItems;
    std::move(items.begin() + i + 1, items.begin() + FCount, items.begin() + i);
    items[static_cast<size_t>(FCount - 1)] = T{};
    --FCount;
    return valeur;
  }
  void Assign(const TEMPLATE_ENSEMBLE& AAutre) {
    if (&AAutre == this) return;
    FCount = AAutre.FCount;
    FItems = AAutre.FItems ? std::make_shared<detail::TStockageValeurs<T>>(*AAutre.FItems) : nullptr;
  }
  void Vider() { FCount = 0; }
  void Liberer() {
    FCount = 0;
    FItems.reset();
  }

  bool Contient(const T& AValeur) const {
    if (FCount == 0) return false;
    Integer position;
    return Chercher(AValeur, position);
  }
  Integer IndexOf(const T& AValeur) const {
    Integer position;
    return Chercher(AValeur, position) ? position : ~FCount;
  }
  const T& GetItem(Integer AIndex) const { return (*FItems)[static_cast<size_t>(IndiceVerifie(AIndex))]; }
  const T& operator[](Integer AIndex) const { return GetItem(AIndex); }

  // Merges the other set in; the number of values added.
  Integer Union(const TEMPLATE_ENSEMBLE& AAutre) {
    const Integer avant = FCount;
    TEMPLATE_ENSEMBLE resultat;
    resultat.FItems = std::make_shared<detail::TStockageValeurs<T>>(static_cast<size_t>(FCount + AAutre.FCount));
    auto& r = *resultat.FItems;
    Ordre inf;
    Integer i = 0, j = 0, n = 0;
    while (i < FCount && j < AAutre.FCount) {
      const T& a = (*FItems)[static_cast<size_t>(i)];
      const T& b = (*AAutre.FItems)[static_cast<size_t>(j)];
      if (inf(a, b)) {
        r[static_cast<size_t>(n++)] = a;
        ++i;
      } else if (inf(b, a)) {
        r[static_cast<size_t>(n++)] = b;
        ++j;
      } else {
        r[static_cast<size_t>(n++)] = a;
        ++i;
        ++j;
      }
    }
    for (; i < FCount; ++i) r[static_cast<size_t>(n++)] = (*FItems)[static_cast<size_t>(i)];
    for (; j < AAutre.FCount; ++j) r[static_cast<size_t>(n++)] = (*AAutre.FItems)[static_cast<size_t>(j)];
    resultat.FCount = n;
    FCount = n;
    FItems = std::move(resultat.FItems);
    return FCount - avant;
  }
  Integer AjouterEnsemble(const TEMPLATE_ENSEMBLE& AAutre) { return Union(AAutre); }
  Integer UnionValeurs(std::initializer_list<T> AValeurs) {
    TEMPLATE_ENSEMBLE autre(AValeurs);
    return Union(autre);
  }
  Integer UnionValeurs(const std::vector<T>& AValeurs) {
    TEMPLATE_ENSEMBLE autre;
    autre.AjouterValeurs(AValeurs);
    return Union(autre);
  }
  // Keeps only the values also in the other set.
  void Intersection(const TEMPLATE_ENSEMBLE& AAutre) {
    auto r = std::make_shared<detail::TStockageValeurs<T>>(static_cast<size_t>(std::max(FCount, AAutre.FCount)));
    Ordre inf;
    Integer i = 0, j = 0, n = 0;
    while (i < FCount && j < AAutre.FCount) {
      const T& a = (*FItems)[static_cast<size_t>(i)];
      const T& b = (*AAutre.FItems)[static_cast<size_t>(j)];
      if (inf(a, b))
        ++i;
      else if (inf(b, a))
        ++j;
      else {
        (*r)[static_cast<size_t>(n++)] = a;
        ++i;
        ++j;
      }
    }
    FCount = n;
    FItems = std::move(r);
  }

  // Bisection: true and the index when found, else false and the insertion
  // index.
  bool Chercher(const T& AValeur, Integer& APosition) const {
    Integer lo = 0, hi = FCount - 1;
    Ordre inf;
    while (lo <= hi) {
      const Integer mid = static_cast<Integer>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) >> 1);
      const T& v = (*FItems)[static_cast<size_t>(mid)];
      if (inf(v, AValeur))
        lo = mid + 1;
      else if (!inf(AValeur, v)) {
        APosition = mid;
        return true;
      } else
        hi = mid - 1;
    }
    APosition = lo;
    return false;
  }

 private:
  void Inserer(Integer APosition, const T& AValeur) {
    if (!FItems || static_cast<Integer>(FItems->size()) == FCount)
      detail::Redimensionner(FItems, FCount, FCount + 6);
    else
      detail::RendreUnique(FItems);
    auto& items = *FItems;
    std::move_backward(items.begin() + APosition, items.begin() + FCount, items.begin() + FCount + 1);
    items[static_cast<size_t>(APosition)] = AValeur;
    ++FCount;
  }
  Integer IndiceVerifie(Integer AIndex) const {
    const Integer i = AIndex < 0 ? AIndex + FCount : AIndex;
    if (i < 0 || i >= FCount) detail::ErreurEtendue();
    return i;
  }
};

// The instances used across the code base.
using ListeCardinal = TEMPLATE_LISTE<Cardinal>;
using ListeObjet = TEMPLATE_LISTE<TObject*>;  // objects not owned
using ListeString = TEMPLATE_LISTE<String>;
using EnsembleCardinal = TEMPLATE_ENSEMBLE<Cardinal>;
using EnsembleString = TEMPLATE_ENSEMBLE<String>;

}  // namespace core
