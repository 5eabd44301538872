#pragma once
// Collections of 32-bit values (record numbers) and of article references that
// can be rolled back level by level without copying them when a level opens.
// Every change records its inverse in an undo journal; rolling a level back
// replays the inverses newest first. Emptying a collection inside a level
// hands the whole storage to the journal once; the level then records nothing
// more. Levels nest; committing folds a level into its parent.
//
// A level is only counted when it is requested (InitTrans) and opens on the
// collection's first change inside it, as a table's levels do: a collection
// left unchanged by a transaction costs it one increment and one decrement.
// The journal keeps its storage between transactions while it stays small.
//
// Storage: the article list of a table needs O(1) access by position (a
// vector); the sorted lists of the indexes and the sorted sets hold up to
// millions of numbers with inserts anywhere, so they live in blocks of at most
// kTailleBloc values with a table of block starts (inserting costs a move
// inside one block, not of the whole array).
// Main thread only.
#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Types.h"

namespace objectdb {

using core::Cardinal;
using TCardinalDynArray = std::vector<Cardinal>;

// ---------------------------------------------------------------------------
// Storages (positional arrays)

// Plain contiguous storage.
template <typename E>
class TStockageVecteur {
 public:
  using value_type = E;
  size_t size() const { return FItems.size(); }
  E at(size_t i) const { return FItems[i]; }
  E& ref(size_t i) { return FItems[i]; }
  void set(size_t i, E v) { FItems[i] = v; }
  void insert(size_t i, E v) {
    if (FItems.size() == FItems.capacity()) Agrandir();
    FItems.insert(FItems.begin() + static_cast<std::ptrdiff_t>(i), v);
  }
  void push_back(E v) {
    if (FItems.size() == FItems.capacity()) [[unlikely]] Agrandir();
    FItems.push_back(v);
  }
  E erase(size_t i) {
    E v = FItems[i];
    FItems.erase(FItems.begin() + static_cast<std::ptrdiff_t>(i));
    return v;
  }
  void move(size_t from, size_t to) {
    if (from == to) return;
    E v = FItems[from];
    if (from < to)
      std::memmove(&FItems[from], &FItems[from + 1], (to - from) * sizeof(E));
    else
      std::memmove(&FItems[to + 1], &FItems[to], (from - to) * sizeof(E));
    FItems[to] = v;
  }
  void clear() { FItems.clear(); }
  void release() { std::vector<E>().swap(FItems); }
  // No room left beyond the values (a list done growing).
  void Tasser() { FItems.shrink_to_fit(); }
  void reserve(size_t n) { FItems.reserve(n); }
  void resize(size_t n) { FItems.resize(n); }
  size_t capacity() const { return FItems.capacity(); }
  void swap(TStockageVecteur& o) noexcept { FItems.swap(o.FItems); }
  template <typename F>
  void ForEach(F&& f) const {
    for (E v : FItems) f(v);
  }
  // First position whose element satisfies a monotone predicate (false...true).
  template <typename P>
  size_t PremierVrai(P&& pred) const {
    size_t lo = 0, hi = FItems.size();
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      if (pred(FItems[mid])) hi = mid; else lo = mid + 1;
    }
    return lo;
  }
  const E* data() const { return FItems.data(); }
  size_t MemoireOctets() const { return FItems.capacity() * sizeof(E); }
  // The blocks' AjouterSiPlace: a vector always has room.
  bool AjouterSiPlace(E v) {
    push_back(v);
    return true;
  }

 private:
  // Room for half again as many, from 20.
  [[gnu::noinline]] void Agrandir() { FItems.reserve(FItems.empty() ? 20 : FItems.size() + FItems.size() / 2 + 1); }
  std::vector<E> FItems;
};

// Values in blocks; positions are global. Blocks are split when full and
// dropped when empty. Where each block starts is summed from a Fenwick tree
// of the blocks' counts: an insert into a big list out of order (an index
// filled by a table read in another order) changes a few of its cells, where
// a start per block would move every later block's start.
// A block starts with room for kPremiereTaille values and doubles until it
// holds kTailleBloc: most tables are small, and a full block for each of
// their indexes and lists would be most of a small base's memory.
template <typename E>
class TStockageBlocsT {
  static_assert(std::is_trivially_copyable_v<E>, "values are moved with memcpy");

 public:
  using value_type = E;
  static constexpr uint32_t kTailleBloc = 1024;
  static constexpr uint32_t kPremiereTaille = 16;

  TStockageBlocsT() = default;
  TStockageBlocsT(TStockageBlocsT&&) noexcept = default;
  TStockageBlocsT& operator=(TStockageBlocsT&&) noexcept = default;

  size_t size() const { return FCount; }
  E at(size_t i) const {
    const size_t b = Bloc(i);
    return FBlocs[b]->v[i - FDebutDernier];
  }
  void set(size_t i, E v) {
    const size_t b = Bloc(i);
    FBlocs[b]->v[i - FDebutDernier] = v;
  }
  void insert(size_t i, E v) {
    if (i == FCount && !FBlocs.empty() && FBlocs.back()->n < FBlocs.back()->capacite) {
      AjouterALaFin(v);
      return;
    }
    InsererDansUnBloc(i, v);
  }
  void push_back(E v) { insert(FCount, v); }
  // The last value (size() > 0: no block is ever empty).
  E Dernier() const {
    const Bloc_& b = *FBlocs.back();
    return b.v[b.n - 1];
  }
  // An append that the last block has room for; false, nothing done, otherwise.
  bool AjouterSiPlace(E v) {
    if (FBlocs.empty() || FBlocs.back()->n == FBlocs.back()->capacite) return false;
    AjouterALaFin(v);
    return true;
  }
  E erase(size_t i) {
    const size_t b = Bloc(i);
    Bloc_& bl = *FBlocs[b];
    const uint32_t k = static_cast<uint32_t>(i - FDebutDernier);
    const E v = bl.v[k];
    std::memmove(bl.v + k, bl.v + k + 1, (bl.n - k - 1) * sizeof(E));
    --bl.n;
    --FCount;
    Ajuster(b, -1);
    if (bl.n == 0) {
      FBlocs.erase(FBlocs.begin() + static_cast<std::ptrdiff_t>(b));
      Reconstruire();
    }
    return v;
  }
  void move(size_t from, size_t to) {
    if (from == to) return;
    const E v = erase(from);
    insert(to, v);
  }
  void clear() {
    FBlocs.clear();
    FArbre.clear();
    FCount = 0;
    FDernier = 0;
    FDebutDernier = 0;
  }
  void release() {
    clear();
    FBlocs.shrink_to_fit();
    FArbre.shrink_to_fit();
  }
  void reserve(size_t) {}
  size_t capacity() const {
    size_t n = 0;
    for (const auto& b : FBlocs) n += b->capacite;
    return n;
  }
  void swap(TStockageBlocsT& o) noexcept {
    FBlocs.swap(o.FBlocs);
    FArbre.swap(o.FArbre);
    std::swap(FCount, o.FCount);
    std::swap(FDernier, o.FDernier);
    std::swap(FDebutDernier, o.FDebutDernier);
  }
  template <typename F>
  void ForEach(F&& f) const {
    for (const auto& b : FBlocs)
      for (uint32_t k = 0; k < b->n; ++k) f(b->v[k]);
  }
  // First position whose element satisfies a monotone predicate (false...true):
  // first over the blocks' last values, then inside one block.
  template <typename P>
  size_t PremierVrai(P&& pred) const {
    size_t lo = 0, hi = FBlocs.size();
    while (lo < hi) {
      const size_t mid = (lo + hi) / 2;
      const Bloc_& b = *FBlocs[mid];
      if (pred(b.v[b.n - 1])) hi = mid; else lo = mid + 1;
    }
    if (lo == FBlocs.size()) return FCount;
    const Bloc_& b = *FBlocs[lo];
    uint32_t l = 0, h = b.n - 1;  // the last one is known true
    while (l < h) {
      const uint32_t m = (l + h) / 2;
      if (pred(b.v[m])) h = m; else l = m + 1;
    }
    return Debut(lo) + l;
  }
  // Replaces the content with values given in order (bulk load).
  void Assigner(const E* v, size_t n) {
    clear();
    // Blocks filled to three quarters leave room for later inserts.
    const uint32_t remplissage = kTailleBloc * 3 / 4;
    Disposer(v, n, remplissage, [&](uint32_t nombre) { return n > remplissage ? kTailleBloc : TailleAuMoins(nombre); });
  }
  // Every block full and the last one sized to its values, positions kept:
  // for a list done growing (a table just read, a list built whole), the
  // room left by splits and doublings would only stay empty. Full blocks
  // at the front are kept as they are; the rest is laid out again.
  void Tasser() {
    size_t b = 0;
    while (b < FBlocs.size() && FBlocs[b]->n == kTailleBloc) ++b;
    if (b < FBlocs.size() && !(b + 1 == FBlocs.size() && FBlocs[b]->n == FBlocs[b]->capacite)) {
      const size_t debut = Debut(b);
      std::vector<E> reste;
      reste.reserve(FCount - debut);
      for (size_t k = b; k < FBlocs.size(); ++k) reste.insert(reste.end(), FBlocs[k]->v, FBlocs[k]->v + FBlocs[k]->n);
      FBlocs.resize(b);
      FCount = debut;
      Disposer(reste.data(), reste.size(), kTailleBloc, [](uint32_t nombre) { return nombre; });
    }
    FBlocs.shrink_to_fit();
    FArbre.shrink_to_fit();
  }
  size_t MemoireOctets() const {
    size_t n = FArbre.capacity() * sizeof(uint32_t) + FBlocs.capacity() * sizeof(void*);
    for (const auto& b : FBlocs) n += OctetsBloc(b->capacite);
    return n;
  }

 private:
  // The values follow the header, `capacite` of them.
  struct Bloc_ {
    uint32_t n;
    uint32_t capacite;
    E v[];
  };
  struct LibererBloc_ {
    void operator()(Bloc_* b) const { ::operator delete(b); }
  };
  using PtrBloc = std::unique_ptr<Bloc_, LibererBloc_>;
  static size_t OctetsBloc(uint32_t capacite) { return offsetof(Bloc_, v) + capacite * sizeof(E); }
  static PtrBloc NouveauBloc(uint32_t capacite) {
    auto* b = new (::operator new(OctetsBloc(capacite))) Bloc_;
    b->n = 0;
    b->capacite = capacite;
    return PtrBloc(b);
  }
  // Appends n values in order, `parBloc` to a block of capacity(count).
  template <typename Capacite>
  void Disposer(const E* v, size_t n, uint32_t parBloc, Capacite&& capacite) {
    for (size_t pos = 0; pos < n; pos += parBloc) {
      const auto nombre = static_cast<uint32_t>(std::min<size_t>(parBloc, n - pos));
      auto b = NouveauBloc(capacite(nombre));
      b->n = nombre;
      std::memcpy(b->v, v + pos, b->n * sizeof(E));
      FBlocs.push_back(std::move(b));
    }
    FCount += n;
    Reconstruire();
  }
  // The first of the block sizes that holds n values.
  static uint32_t TailleAuMoins(uint32_t n) {
    uint32_t t = kPremiereTaille;
    while (t < n && t < kTailleBloc) t *= 2;
    return t;
  }
  // Block b, full and smaller than kTailleBloc, moved to one twice its size.
  void Agrandir(size_t b) {
    Bloc_& ancien = *FBlocs[b];
    PtrBloc nouveau = NouveauBloc(std::min(2 * ancien.capacite, kTailleBloc));
    nouveau->n = ancien.n;
    std::memcpy(nouveau->v, ancien.v, ancien.n * sizeof(E));
    FBlocs[b] = std::move(nouveau);
  }
  // Any other insert: into a block, split when full. Out of line, so that
  // the append above stays small enough to sit in its callers.
  [[gnu::noinline]] void InsererDansUnBloc(size_t i, E v) {
    if (FBlocs.empty()) {
      FBlocs.push_back(NouveauBloc(kPremiereTaille));
      Reconstruire();
    }
    size_t b, debut;
    if (i >= FCount) {
      b = FBlocs.size() - 1;
      debut = FCount - FBlocs[b]->n;
    } else {
      b = Bloc(i);
      debut = FDebutDernier;
    }
    if (FBlocs[b]->n == FBlocs[b]->capacite && FBlocs[b]->capacite < kTailleBloc) Agrandir(b);
    if (FBlocs[b]->n == kTailleBloc) {
      if (i == FCount && b == FBlocs.size() - 1) {
        // Appending at the very end opens a new block: sequential loads fill blocks.
        FBlocs.push_back(NouveauBloc(kTailleBloc));
        Reconstruire();
        b = FBlocs.size() - 1;
        debut = FCount;
      } else {
        PtrBloc nouveau = NouveauBloc(kTailleBloc);
        Bloc_& ancien = *FBlocs[b];
        const uint32_t moitie = kTailleBloc / 2;
        std::memcpy(nouveau->v, ancien.v + moitie, (kTailleBloc - moitie) * sizeof(E));
        nouveau->n = kTailleBloc - moitie;
        ancien.n = moitie;
        FBlocs.insert(FBlocs.begin() + static_cast<std::ptrdiff_t>(b + 1), std::move(nouveau));
        Reconstruire();
        // A value at the split point goes to the end of the first half.
        if (i > debut + moitie) {
          ++b;
          debut += moitie;
        }
      }
    }
    Bloc_& bl = *FBlocs[b];
    const uint32_t k = static_cast<uint32_t>(i - debut);
    std::memmove(bl.v + k + 1, bl.v + k, (bl.n - k) * sizeof(E));
    bl.v[k] = v;
    ++bl.n;
    ++FCount;
    Ajuster(b, 1);
    FDernier = b;
    FDebutDernier = debut;
  }
  // What insert does at the end when the last block has room, without its
  // search and its move of nothing: a sorted list filled in key order (a
  // table being read) appends every value.
  void AjouterALaFin(E v) {
    Bloc_& bl = *FBlocs.back();
    bl.v[bl.n] = v;
    ++bl.n;
    ++FCount;
    // Only the tree's last cell covers the last block, and no block's start
    // moves: the block last asked keeps its start.
    FArbre.back() += 1;
  }
  // The block holding position i (i < size()), its start kept beside it.
  size_t Bloc(size_t i) const {
    if (FDernier < FBlocs.size() && i >= FDebutDernier && i < FDebutDernier + FBlocs[FDernier]->n)
      return FDernier;
    if (i >= FCount) {
      FDernier = FBlocs.size() - 1;
      FDebutDernier = FCount - FBlocs.back()->n;
      return FDernier;
    }
    // The most leading blocks whose counts sum to at most i: the next one holds it.
    size_t b = 0;
    size_t reste = i;
    for (size_t pas = std::bit_floor(FBlocs.size()); pas != 0; pas >>= 1)
      if (b + pas <= FBlocs.size() && FArbre[b + pas - 1] <= reste) {
        b += pas;
        reste -= FArbre[b - 1];
      }
    FDernier = b;
    FDebutDernier = i - reste;
    return b;
  }
  // Position of block b's first value.
  size_t Debut(size_t b) const {
    size_t s = 0;
    for (size_t k = b; k > 0; k &= k - 1) s += FArbre[k - 1];
    return s;
  }
  // Block b's count changed by delta: the cells that cover it follow. The
  // block last asked is b or one before it (its start does not move).
  void Ajuster(size_t b, int delta) {
    const uint32_t u = static_cast<uint32_t>(delta);
    for (size_t k = b + 1; k <= FArbre.size(); k += k & (~k + 1)) FArbre[k - 1] += u;
  }
  // After blocks are added or dropped: the tree from the counts, in one pass.
  void Reconstruire() {
    const size_t n = FBlocs.size();
    FArbre.assign(n, 0);
    for (size_t k = 1; k <= n; ++k) {
      FArbre[k - 1] += FBlocs[k - 1]->n;
      const size_t parent = k + (k & (~k + 1));
      if (parent <= n) FArbre[parent - 1] += FArbre[k - 1];
    }
    FDernier = 0;
    FDebutDernier = 0;
  }
  std::vector<PtrBloc> FBlocs;
  // Cell k (from 1, at FArbre[k - 1]) sums the counts of blocks k - lowbit(k)
  // to k - 1: one cell per block.
  std::vector<uint32_t> FArbre;
  size_t FCount = 0;
  mutable size_t FDernier = 0;
  mutable size_t FDebutDernier = 0;
};
using TStockageBlocs = TStockageBlocsT<uint32_t>;

// A set of record numbers addressed by value: position v holds the number v,
// so the journal's inverse of an insert or a removal names the number itself
// (the set never records a move or a replacement). A few numbers are kept
// in a sorted vector, many in a bitmap up to the largest (see EnBits): the
// numbers a load queues are dense, one bit each instead of four bytes.
class TStockageNumeros {
 public:
  using value_type = uint32_t;
  static constexpr size_t kListeMin = 16;
  static constexpr size_t kListeMax = 1024;

  size_t size() const { return FCount; }
  bool contains(uint32_t v) const {
    if (FEnBits) return (v >> 6) < FBits.size() && ((FBits[v >> 6] >> (v & 63)) & 1) != 0;
    // A number past the last one (rows created in turn) is told at once.
    if (FListe.empty() || v > FListe.back()) return false;
    return std::binary_search(FListe.begin(), FListe.end(), v);
  }
  // `i` is `v` (see above); the caller has checked that v is absent.
  void insert(size_t i, uint32_t v) {
    (void)i;
    ++FCount;
    if (FEnBits) {
      if ((v >> 6) < FBits.size() || EnBits(FCount, v)) {
        Marquer(v);
        return;
      }
      VersListe();
    }
    if (FListe.empty() || v > FListe.back()) FListe.push_back(v);
    else FListe.insert(std::lower_bound(FListe.begin(), FListe.end(), v), v);
    if (EnBits(FCount, FListe.back())) VersBits();
  }
  // Removes the number i, present.
  uint32_t erase(size_t i) {
    const auto v = static_cast<uint32_t>(i);
    if (--FCount == 0) {
      clear();
      return v;
    }
    if (FEnBits) FBits[v >> 6] &= ~(uint64_t{1} << (v & 63));
    else FListe.erase(std::lower_bound(FListe.begin(), FListe.end(), v));
    return v;
  }
  [[noreturn]] void move(size_t, size_t) { throw std::logic_error("TStockageNumeros : déplacement"); }
  [[noreturn]] void set(size_t, uint32_t) { throw std::logic_error("TStockageNumeros : remplacement"); }
  void clear() {
    FCount = 0;
    FEnBits = false;
    std::vector<uint64_t>().swap(FBits);
    if (FListe.capacity() > kListeMin) std::vector<uint32_t>().swap(FListe);
    else FListe.clear();
  }
  void release() {
    clear();
    std::vector<uint32_t>().swap(FListe);
  }
  void swap(TStockageNumeros& o) noexcept {
    FListe.swap(o.FListe);
    FBits.swap(o.FBits);
    std::swap(FCount, o.FCount);
    std::swap(FEnBits, o.FEnBits);
  }
  // Replaces the content with ascending numbers without repeats.
  void Assigner(const uint32_t* v, size_t n) {
    clear();
    if (n == 0) return;
    FCount = n;
    if (EnBits(n, v[n - 1])) {
      FEnBits = true;
      FBits.assign(MotsJusqua(v[n - 1]), 0);
      for (size_t k = 0; k < n; ++k) FBits[v[k] >> 6] |= uint64_t{1} << (v[k] & 63);
    } else {
      FListe.assign(v, v + n);
    }
  }
  // Ascending.
  template <typename F>
  void ForEach(F&& f) const {
    if (!FEnBits) {
      for (uint32_t v : FListe) f(v);
      return;
    }
    for (size_t w = 0; w < FBits.size(); ++w)
      for (uint64_t m = FBits[w]; m != 0; m &= m - 1)
        f(static_cast<uint32_t>(w * 64 + static_cast<size_t>(__builtin_ctzll(m))));
  }
  // No room left beyond the numbers.
  void Tasser() {
    while (!FBits.empty() && FBits.back() == 0) FBits.pop_back();
    FBits.shrink_to_fit();
    FListe.shrink_to_fit();
  }
  size_t MemoireOctets() const { return FListe.capacity() * sizeof(uint32_t) + FBits.capacity() * sizeof(uint64_t); }

 private:
  static size_t MotsJusqua(uint32_t v) { return (static_cast<size_t>(v) >> 6) + 1; }
  // Whether n numbers up to `plusGrand` go in bits: when the bitmap costs
  // no more than the vector, or, for many numbers (whose sorted inserts
  // would each move a long vector), no more than 16 times it. Far numbers
  // stay in the vector: a bitmap never grows out of proportion.
  static bool EnBits(size_t n, uint32_t plusGrand) {
    const size_t mots = MotsJusqua(plusGrand);
    return n > kListeMin && (mots * 2 <= n || (n > kListeMax && mots <= 8 * n));
  }
  void Marquer(uint32_t v) {
    const size_t w = v >> 6;
    if (w >= FBits.size()) FBits.resize(w + 1);
    FBits[w] |= uint64_t{1} << (v & 63);
  }
  void VersBits() {
    FBits.assign(MotsJusqua(FListe.back()), 0);
    for (uint32_t v : FListe) FBits[v >> 6] |= uint64_t{1} << (v & 63);
    std::vector<uint32_t>().swap(FListe);
    FEnBits = true;
  }
  void VersListe() {
    std::vector<uint32_t> liste;
    liste.reserve(FCount);
    ForEach([&](uint32_t v) { liste.push_back(v); });
    std::vector<uint64_t>().swap(FBits);
    FListe.swap(liste);
    FEnBits = false;
  }
  std::vector<uint32_t> FListe;  // ascending, while not in bits
  std::vector<uint64_t> FBits;
  size_t FCount = 0;
  bool FEnBits = false;
};

// ---------------------------------------------------------------------------
// Journal

enum class TypeGenreRollback : uint8_t { opInsert, opDel, opMove, opRestore, opSet };

template <typename S>
class TCollection_Transactionnelle {
 public:
  using E = typename S::value_type;

  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;

  int Count() const { return static_cast<int>(FItems.size()); }
  E Get(size_t i) const { return FItems.at(i); }
  std::vector<E> Items() const {
    std::vector<E> r;
    r.reserve(FItems.size());
    FItems.ForEach([&](E v) { r.push_back(v); });
    return r;
  }
  bool IsEqual(const std::vector<E>& a) const {
    if (a.size() != FItems.size()) return false;
    size_t i = 0;
    bool ok = true;
    FItems.ForEach([&](E v) { ok = ok && v == a[i++]; });
    return ok;
  }
  E Delete(size_t pos) {
    const E v = FItems.erase(pos);
    AjouterOp(TypeGenreRollback::opInsert, static_cast<uint32_t>(pos), v);
    return v;
  }
  void Clear();
  void Grow(size_t n) {
    if (FItems.size() > n) FItems.resize(n);
    FItems.reserve(n);
  }
  // Levels requested and not ended, opened or not.
  int NiveauxOuverts() const {
    size_t n = FDemandes;
    for (const Niveau& v : FNiveaux) n += 1 + v.DemandesDessous;
    return static_cast<int>(n);
  }
  // Journal entries currently held: the changes recorded and one opening
  // mark per level (tests and diagnostics).
  size_t EntreesJournal() const { return FOps.size() + static_cast<size_t>(NiveauxOuverts()); }
  size_t CopiesJournal() const { return FNbBackups; }

  void InitTrans() { ++FDemandes; }
  void Commit();
  void Rollback();

  const S& Stockage() const { return FItems; }
  size_t MemoireOctets() const { return FItems.MemoireOctets() + FOps.capacity() * sizeof(Op); }
  // An append at the end that needs no journal entry (no level requested or
  // open) and that the storage takes in place (AjouterSiPlace); false,
  // nothing done, otherwise.
  bool AjouterHorsNiveau(E v) {
    if (FDemandes != 0 || !FNiveaux.empty()) return false;
    return FItems.AjouterSiPlace(v);
  }

 protected:
  void InsererA(size_t pos, E v) {
    FItems.insert(pos, v);
    AjouterOp(TypeGenreRollback::opDel, static_cast<uint32_t>(pos), E{});
  }
  E Remplacer(size_t pos, E v) {
    const E old = FItems.at(pos);
    FItems.set(pos, v);
    AjouterOp(TypeGenreRollback::opSet, static_cast<uint32_t>(pos), old);
    return old;
  }
  void Deplacer(size_t from, size_t to) {
    if (from == to) return;
    FItems.move(from, to);
    AjouterOp(TypeGenreRollback::opMove, static_cast<uint32_t>(to), E{}, static_cast<uint32_t>(from));
  }
  // Bulk replacement covered by one emptying entry.
  template <typename Remplir>
  void Remplacer(Remplir&& remplir) {
    Clear();
    remplir(FItems);
  }
  S FItems;

 private:
  struct Op {
    TypeGenreRollback Genre;
    uint32_t Info1;
    uint32_t Origine;  // moves: the origin
    E Info2;
  };
  struct Niveau {
    size_t Debut;       // position of the level's first entry
    long Restauration;  // position of the level's opRestore entry, -1 when none
    // Levels requested before this one opened and none since: they hold no
    // change of their own, and this one stands for them as they end.
    uint32_t DemandesDessous;
  };
  // Opens the innermost requested level before a change is recorded.
  // The growth of the levels' list stays out of line: the opening itself
  // then takes no registers to save. Out of line itself: a change outside
  // levels only tests it.
  [[gnu::noinline]] void OuvrirNiveauDemande() {
    if (FDemandes == 0) return;
    if (FNiveaux.size() == FNiveaux.capacity()) [[unlikely]] AgrandirNiveaux();
    if (FNiveaux.size() == FNiveaux.capacity()) __builtin_unreachable();
    FNiveaux.push_back(Niveau{FOps.size(), -1, FDemandes - 1});
    FDemandes = 0;
  }
  [[gnu::noinline]] void AgrandirNiveaux() { FNiveaux.reserve(FNiveaux.empty() ? 4 : 2 * FNiveaux.size()); }
  bool AjouterOp(TypeGenreRollback g, uint32_t i1, E i2, uint32_t origine = 0) {
    OuvrirNiveauDemande();
    if (FNiveaux.empty() || FNiveaux.back().Restauration >= 0) return false;
    FOps.push_back(Op{g, i1, origine, i2});
    return true;
  }
  // The outermost level has ended: a small journal keeps its storage for the
  // next transaction, a large one gives it back.
  void FinirJournal() {
    if (FOps.capacity() > kJournalGarde) std::vector<Op>().swap(FOps);
    else FOps.clear();
    FCopies.clear();
    FNbBackups = 0;
  }
  static constexpr size_t kJournalGarde = 16;
  void Appliquer(const Op& op) {
    switch (op.Genre) {
      case TypeGenreRollback::opInsert: FItems.insert(op.Info1, op.Info2); break;
      case TypeGenreRollback::opDel: FItems.erase(op.Info1); break;
      case TypeGenreRollback::opMove: FItems.move(op.Info1, op.Origine); break;
      case TypeGenreRollback::opSet: FItems.set(op.Info1, op.Info2); break;
      case TypeGenreRollback::opRestore: break;
    }
  }
  std::vector<Op> FOps;
  std::vector<Niveau> FNiveaux;
  uint32_t FDemandes = 0;  // levels requested above the innermost opened one
  // Storages handed over by Clear, indexed by the Info1 of their opRestore.
  std::vector<S> FCopies;
  size_t FNbBackups = 0;
};

template <typename S>
void TCollection_Transactionnelle<S>::Clear() {
  OuvrirNiveauDemande();
  if (FNiveaux.empty()) {
    FItems.clear();
    return;
  }
  Niveau& n = FNiveaux.back();
  if (n.Restauration < 0) {
    S copie;
    copie.swap(FItems);
    FCopies.push_back(std::move(copie));
    n.Restauration = static_cast<long>(FOps.size());
    FOps.push_back(Op{TypeGenreRollback::opRestore, static_cast<uint32_t>(FCopies.size() - 1), 0, E{}});
    ++FNbBackups;
  } else {
    FItems.release();
  }
}

template <typename S>
void TCollection_Transactionnelle<S>::Rollback() {
  if (FDemandes > 0) {
    --FDemandes;
    return;
  }
  if (FNiveaux.empty()) return;
  const Niveau n = FNiveaux.back();
  FNiveaux.pop_back();
  size_t fin = FOps.size();
  if (n.Restauration >= 0) {
    // Everything after the emptying is dropped: the saved storage comes back.
    const Op& r = FOps[static_cast<size_t>(n.Restauration)];
    FItems.swap(FCopies[r.Info1]);
    FCopies[r.Info1].release();
    --FNbBackups;
    fin = static_cast<size_t>(n.Restauration);
  }
  for (size_t k = fin; k-- > n.Debut;) Appliquer(FOps[k]);
  FOps.resize(n.Debut);
  // The levels it stood for are still requested, with nothing changed in them.
  FDemandes = n.DemandesDessous;
  if (FNiveaux.empty()) FinirJournal();
}

template <typename S>
void TCollection_Transactionnelle<S>::Commit() {
  if (FDemandes > 0) {
    --FDemandes;
    return;
  }
  if (FNiveaux.empty()) return;
  if (FNiveaux.back().DemandesDessous > 0) {
    // Its changes fold into the enclosing level, which it now stands for.
    --FNiveaux.back().DemandesDessous;
    return;
  }
  const Niveau n = FNiveaux.back();
  FNiveaux.pop_back();
  if (FNiveaux.empty()) {
    FinirJournal();
    return;
  }
  Niveau& parent = FNiveaux.back();
  if (n.Restauration >= 0) {
    if (parent.Restauration < 0) {
      parent.Restauration = n.Restauration;
    } else {
      FCopies[FOps[static_cast<size_t>(n.Restauration)].Info1].release();
      --FNbBackups;
    }
  }
  // The committed level's entries now belong to the parent.
}

// ---------------------------------------------------------------------------
// Concrete collections

template <typename S>
class TListe_Transactionnelle : public TCollection_Transactionnelle<S> {
  using Base = TCollection_Transactionnelle<S>;

 public:
  using E = typename S::value_type;
  void Append(E v) { this->InsererA(this->FItems.size(), v); }
  void Insert(size_t pos, E v) { this->InsererA(pos, v); }
  void MovePos(size_t from, size_t to) { this->Deplacer(from, to); }
  E SetValeur(size_t pos, E v) { return this->Remplacer(pos, v); }
  void Assign(const std::vector<E>& a) {
    this->Clear();
    this->FItems.reserve(a.size() + 20);
    for (E v : a) this->FItems.push_back(v);
  }
  template <typename P>
  size_t PremierVrai(P&& pred) const { return this->FItems.PremierVrai(pred); }
  // Storage fitted to the values, positions kept (a list done growing).
  void Tasser() { this->FItems.Tasser(); }
};

// Sorted set of unsigned 32-bit values without repeats.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<TStockageBlocs> {
 public:
  bool Add(uint32_t v) {
    bool trouve;
    const size_t p = Chercher(v, trouve);
    if (trouve) return false;
    InsererA(p, v);
    return true;
  }
  bool Contains(uint32_t v) const {
    bool trouve;
    Chercher(v, trouve);
    return trouve;
  }
  // Position, or -(count + 1) when absent.
  long Find(uint32_t v) const {
    bool trouve;
    const size_t p = Chercher(v, trouve);
    return trouve ? static_cast<long>(p) : -(static_cast<long>(FItems.size()) + 1);
  }
  bool Remove(uint32_t v) {
    bool trouve;
    const size_t p = Chercher(v, trouve);
    if (!trouve) return false;
    Delete(p);
    return true;
  }
  // Values must be ascending; repeats are skipped.
  void AssignSorted(const std::vector<uint32_t>& a);
  uint32_t Premier() const { return FItems.at(0); }
  uint32_t Dernier() const { return FItems.at(FItems.size() - 1); }
  // Number of values strictly below v.
  size_t NombreInferieurs(uint32_t v) const {
    return FItems.PremierVrai([v](uint32_t x) { return x >= v; });
  }

 private:
  size_t Chercher(uint32_t v, bool& trouve) const {
    const size_t p = FItems.PremierVrai([v](uint32_t x) { return x >= v; });
    trouve = p < FItems.size() && FItems.at(p) == v;
    return p;
  }
};

// Set of record numbers (see TStockageNumeros), no positions: a table's
// pending numbers, dense after a load.
class TEnsembleNumeros_Transactionnel : public TCollection_Transactionnelle<TStockageNumeros> {
 public:
  bool Add(uint32_t v) {
    if (FItems.contains(v)) return false;
    InsererA(v, v);
    return true;
  }
  bool Contains(uint32_t v) const { return FItems.contains(v); }
  bool Remove(uint32_t v) {
    if (!FItems.contains(v)) return false;
    Delete(v);
    return true;
  }
  // Values must be ascending; repeats are skipped.
  void AssignSorted(const std::vector<uint32_t>& a);
  template <typename F>
  void ForEach(F&& f) const { FItems.ForEach(f); }
  void Tasser() { FItems.Tasser(); }
};

class TArticleXi_;

// Slot n-1 holds the article of record number n, null for a free number.
class TListeArticlesXi : public TListe_Transactionnelle<TStockageVecteur<TArticleXi_*>> {
 public:
  TArticleXi_* SetNum(size_t pos, TArticleXi_* a) { return SetValeur(pos, a); }
  void AppendNew(TArticleXi_* a) { Append(a); }
  // AppendNew for a caller that expects no level: outside every level the
  // journal would record nothing and is not asked.
  void AppendHorsNiveau(TArticleXi_* a) {
    if (!AjouterHorsNiveau(a)) [[unlikely]] AppendDansNiveau(a);
  }
  TArticleXi_* operator[](size_t i) const { return FItems.at(i); }

 private:
  [[gnu::noinline]] void AppendDansNiveau(TArticleXi_* a) { Append(a); }
};

}  // namespace objectdb
