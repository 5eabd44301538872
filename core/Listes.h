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
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <new>
#include <type_traits>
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

// The storage: its capacity is the record's capacity; slots are made as
// they are first written, so the slots in use (0 to Count - 1) always exist
// and the ones past size() are spare. Plain values grow in place (realloc)
// and every slot of theirs counts as made.
template <class T>
class TStockageValeurs {
 public:
  static constexpr bool kBrut = std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>;

  TStockageValeurs() = default;
  TStockageValeurs(const TStockageValeurs&) = delete;
  TStockageValeurs& operator=(const TStockageValeurs&) = delete;
  ~TStockageValeurs() {
    if constexpr (!kBrut) std::destroy(FDonnees, FDonnees + FTaille);
    std::free(FDonnees);
  }

  size_t size() const { return FTaille; }
  size_t capacity() const { return FCapacite; }
  T* data() { return FDonnees; }
  const T* data() const { return FDonnees; }
  T* begin() { return FDonnees; }
  const T* begin() const { return FDonnees; }
  T* end() { return FDonnees + FTaille; }
  const T* end() const { return FDonnees + FTaille; }
  T& operator[](size_t i) { return FDonnees[i]; }
  const T& operator[](size_t i) const { return FDonnees[i]; }

  // Exactly ACapacite slots (never shrinks).
  void reserve(size_t ACapacite) {
    if (ACapacite <= FCapacite) return;
    if constexpr (kBrut) {
      void* p = std::realloc(FDonnees, ACapacite * sizeof(T));
      if (!p) throw std::bad_alloc();
      FDonnees = static_cast<T*>(p);
      FTaille = ACapacite;
    } else {
      T* nouveau = static_cast<T*>(std::malloc(ACapacite * sizeof(T)));
      if (!nouveau) throw std::bad_alloc();
      std::uninitialized_move(FDonnees, FDonnees + FTaille, nouveau);
      std::destroy(FDonnees, FDonnees + FTaille);
      std::free(FDonnees);
      FDonnees = nouveau;
    }
    FCapacite = ACapacite;
  }
  // Only for storages made entry by entry (Union, Intersection, EnleverTous).
  void push_back(const T& AValeur) {
    if constexpr (kBrut) {
      FDonnees[FFin++] = AValeur;
    } else {
      if (FTaille == FCapacite) reserve(FCapacite + FCapacite / 2 + 1);
      ::new (static_cast<void*>(FDonnees + FTaille)) T(AValeur);
      ++FTaille;
    }
  }
  // Items appended by push_back (the others count all their slots).
  size_t Remplis() const {
    if constexpr (kBrut)
      return FFin;
    else
      return FTaille;
  }
  void emplace_back() {
    if (FTaille == FCapacite) reserve(FCapacite + FCapacite / 2 + 1);
    ::new (static_cast<void*>(FDonnees + FTaille)) T();
    ++FTaille;
  }
  // Stores at AIndex, which is at most size() (and below the capacity).
  void Ecrire(size_t AIndex, const T& AValeur) {
    if constexpr (kBrut) {
      FDonnees[AIndex] = AValeur;
    } else if (AIndex < FTaille) {
      FDonnees[AIndex] = AValeur;
    } else {
      push_back(AValeur);
    }
  }
  // Makes the slot at the end of the made ones, when needed, for a shift.
  void PreparerFin(size_t ACount) {
    if constexpr (!kBrut)
      if (ACount == FTaille) emplace_back();
  }
  // The first ANombre items of ASource (a fresh storage only).
  void Remplir(const TStockageValeurs& ASource, size_t ANombre) {
    if constexpr (kBrut) {
      if (ANombre) std::memcpy(FDonnees, ASource.FDonnees, ANombre * sizeof(T));
    } else {
      for (size_t i = 0; i < ANombre; ++i) push_back(ASource.FDonnees[i]);
    }
  }

 private:
  template <class>
  friend class TPartage;
  T* FDonnees = nullptr;
  size_t FTaille = 0;
  size_t FCapacite = 0;
  size_t FFin = 0;  // plain values: slots filled by push_back
  std::atomic<long> FReferences{1};
};

// Counted handle on a storage shared by value records and their iterators.
template <class T>
class TPartage {
 public:
  TPartage() noexcept = default;
  TPartage(std::nullptr_t) noexcept {}
  TPartage(const TPartage& o) noexcept : FS(o.FS) {
    if (FS) FS->FReferences.fetch_add(1, std::memory_order_relaxed);
  }
  TPartage(TPartage&& o) noexcept : FS(std::exchange(o.FS, nullptr)) {}
  ~TPartage() { reset(); }
  TPartage& operator=(TPartage o) noexcept {
    std::swap(FS, o.FS);
    return *this;
  }
  static TPartage Nouveau() {
    TPartage p;
    p.FS = new TStockageValeurs<T>();
    return p;
  }
  void reset() noexcept {
    if (FS && FS->FReferences.fetch_sub(1, std::memory_order_acq_rel) == 1) delete FS;
    FS = nullptr;
  }
  long use_count() const noexcept { return FS ? FS->FReferences.load(std::memory_order_relaxed) : 0; }
  TStockageValeurs<T>* get() const noexcept { return FS; }
  TStockageValeurs<T>* operator->() const noexcept { return FS; }
  TStockageValeurs<T>& operator*() const noexcept { return *FS; }
  explicit operator bool() const noexcept { return FS != nullptr; }
  friend bool operator==(const TPartage& a, const TPartage& b) noexcept { return a.FS == b.FS; }

 private:
  TStockageValeurs<T>* FS = nullptr;
};

// An independent copy with the same capacity.
template <class T>
TPartage<T> Copie(const TStockageValeurs<T>& ASource) {
  auto copie = TPartage<T>::Nouveau();
  copie->reserve(ASource.capacity());
  copie->Remplir(ASource, ASource.size());
  return copie;
}

template <class T>
void RendreUnique(TPartage<T>& AItems) {
  if (AItems && AItems.use_count() > 1) AItems = Copie(*AItems);
}

// Grows the storage to ALongueur slots; shared storage is copied first.
template <class T>
void Redimensionner(TPartage<T>& AItems, Integer ACount, Integer ALongueur) {
  const size_t longueur = static_cast<size_t>(ALongueur);
  if (!AItems) {
    AItems = TPartage<T>::Nouveau();
    AItems->reserve(longueur);
  } else if (AItems.use_count() > 1) {
    auto nouveau = TPartage<T>::Nouveau();
    nouveau->reserve(longueur);
    nouveau->Remplir(*AItems, static_cast<size_t>(std::min(ACount, ALongueur)));
    AItems = std::move(nouveau);
  } else {
    AItems->reserve(longueur);
  }
}

[[noreturn]] inline void ErreurEtendue() { throw ERangeError(); }

// Forward walk over a snapshot of the storage: MoveNext does not advance,
// GetCurrent gives the item and advances (the for-each protocol of the
// original). begin()/end() give the same walk to a C++ range-for.
template <class T>
class TIterateurFwd {
 public:
  TIterateurFwd(TPartage<T> AItems, Integer ALimIndex)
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
  TPartage<T> FItems;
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
  detail::TPartage<T> FItems;

  TEMPLATE_LISTE() = default;
  TEMPLATE_LISTE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

  Integer Count() const { return FCount; }
  Integer Capacite() const { return FItems ? static_cast<Integer>(FItems->capacity()) : 0; }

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
    // The count is read once: a stored value may alias it, and the common
    // case (own storage with room) stays a few instructions.
    const Integer n = FCount;
    auto* items = FItems.get();
    if (!items || static_cast<size_t>(n) == items->capacity() || FItems.use_count() != 1) [[unlikely]]
      items = PreparerAjout();
    items->Ecrire(static_cast<size_t>(n), AValeur);
    FCount = n + 1;
    return n;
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
    auto gardes = detail::TPartage<T>::Nouveau();
    gardes->reserve(static_cast<size_t>(FCount));
    for (Integer i = 0; i < FCount; ++i) {
      const T& v = (*FItems)[static_cast<size_t>(i)];
      if (!(v == AValeur)) gardes->push_back(v);
    }
    const Integer enleves = FCount - static_cast<Integer>(gardes->Remplis());
    FCount = static_cast<Integer>(gardes->Remplis());
    FItems = std::move(gardes);
    return enleves;
  }

  void Copier(bool APartage, TEMPLATE_LISTE& ADestination) const {
    if (&ADestination == this) return;
    ADestination.FCount = FCount;
    if (APartage || !FItems)
      ADestination.FItems = FItems;
    else
      ADestination.FItems = detail::Copie(*FItems);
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
    FItems = AAutre.FItems ? detail::Copie(*AAutre.FItems) : nullptr;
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
    if (i >= FCount) return ~FCount;
    const T* debut = FItems->data();
    const T* trouve = std::find(debut + i, debut + FCount, AValeur);
    return trouve == debut + FCount ? ~FCount : static_cast<Integer>(trouve - debut);
  }
  // Looks backwards at the items before ADebut (0 = the whole list).
  Integer LastIndexOf(const T& AValeur, Integer ADebut = 0) const {
    Integer fin = ADebut <= 0 ? ADebut + FCount : ADebut;
    if (fin > FCount) fin = FCount;
    const T* items = FCount ? FItems->data() : nullptr;
    for (Integer i = fin - 1; i >= 0; --i)
      if (items[i] == AValeur) return i;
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

  // Gives Ajouter storage of its own with a free slot at FCount: 20 slots
  // at first, then Count + Count / 2 + 1.
  [[gnu::noinline]] detail::TStockageValeurs<T>* PreparerAjout() {
    if (!FItems)
      detail::Redimensionner(FItems, FCount, 20);
    else if (static_cast<size_t>(FCount) == FItems->capacity())
      detail::Redimensionner(FItems, FCount, FCount + FCount / 2 + 1);
    else
      detail::RendreUnique(FItems);
    return FItems.get();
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
  detail::TPartage<T> FItems;

  TEMPLATE_ENSEMBLE() = default;
  TEMPLATE_ENSEMBLE(std::initializer_list<T> AValeurs) { AjouterValeurs(AValeurs); }

  Integer Count() const { return FCount; }
  Integer Capacite() const { return FItems ? static_cast<Integer>(FItems->capacity()) : 0; }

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
    FItems = AAutre.FItems ? detail::Copie(*AAutre.FItems) : nullptr;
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
    auto resultat = detail::TPartage<T>::Nouveau();
    resultat->reserve(static_cast<size_t>(FCount + AAutre.FCount));
    auto& r = *resultat;
    Ordre inf;
    Integer i = 0, j = 0;
    while (i < FCount && j < AAutre.FCount) {
      const T& a = (*FItems)[static_cast<size_t>(i)];
      const T& b = (*AAutre.FItems)[static_cast<size_t>(j)];
      if (inf(a, b)) {
        r.push_back(a);
        ++i;
      } else if (inf(b, a)) {
        r.push_back(b);
        ++j;
      } else {
        r.push_back(a);
        ++i;
        ++j;
      }
    }
    for (; i < FCount; ++i) r.push_back((*FItems)[static_cast<size_t>(i)]);
    for (; j < AAutre.FCount; ++j) r.push_back((*AAutre.FItems)[static_cast<size_t>(j)]);
    FCount = static_cast<Integer>(r.Remplis());
    FItems = std::move(resultat);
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
    auto r = detail::TPartage<T>::Nouveau();
    r->reserve(static_cast<size_t>(std::max(FCount, AAutre.FCount)));
    Ordre inf;
    Integer i = 0, j = 0;
    while (i < FCount && j < AAutre.FCount) {
      const T& a = (*FItems)[static_cast<size_t>(i)];
      const T& b = (*AAutre.FItems)[static_cast<size_t>(j)];
      if (inf(a, b))
        ++i;
      else if (inf(b, a))
        ++j;
      else {
        r->push_back(a);
        ++i;
        ++j;
      }
    }
    FCount = static_cast<Integer>(r->Remplis());
    FItems = std::move(r);
  }

  // Bisection: true and the index when found, else false and the insertion
  // index. On a large set the first halvings have no data-dependent branch
  // (a mispredicted one costs more than a comparison) and fetch both
  // possible next probes ahead; the last 64 slots are searched with plain
  // branches, which repeated look-ups predict well.
  bool Chercher(const T& AValeur, Integer& APosition) const {
    Ordre inf;
    const T* debut = FCount ? FItems->data() : nullptr;
    const T* base = debut;
    size_t n = static_cast<size_t>(FCount);
    while (n > 64) {
      // The lower bound lies within [base, base + n]; the slot at base + n,
      // when it is not the end, was probed and found not below the value.
      const size_t moitie = n / 2;
      __builtin_prefetch(base + moitie / 2);
      __builtin_prefetch(base + moitie + moitie / 2);
      base = inf(base[moitie], AValeur) ? base + moitie : base;
      n -= moitie;
    }
    Integer lo = static_cast<Integer>(base - debut);
    Integer hi = std::min(lo + static_cast<Integer>(n), FCount - 1);
    while (lo <= hi) {
      const Integer mid = static_cast<Integer>((static_cast<uint32_t>(lo) + static_cast<uint32_t>(hi)) >> 1);
      const T& v = debut[mid];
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
    if (!FItems || static_cast<size_t>(FCount) == FItems->capacity())
      detail::Redimensionner(FItems, FCount, FCount + 6);
    else
      detail::RendreUnique(FItems);
    auto& items = *FItems;
    items.PreparerFin(static_cast<size_t>(FCount));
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
