#include "objectdb/CollectionsJournalisees.h"

#include "core/Listes.h"

namespace objectdb {

void TStockageBlocs::insert(size_t i, uint32_t v) {
  if (FBlocs.empty()) {
    FBlocs.push_back(std::make_unique<Bloc_>());
    FDebuts.push_back(0);
  }
  size_t b;
  if (i >= FCount) {
    b = FBlocs.size() - 1;
  } else {
    b = Bloc(i);
  }
  if (FBlocs[b]->n == kTailleBloc) {
    // Appending at the very end opens a new block: sequential loads fill blocks.
    if (i == FCount && b == FBlocs.size() - 1) {
      FBlocs.push_back(std::make_unique<Bloc_>());
      FDebuts.push_back(static_cast<uint32_t>(FCount));
      b = FBlocs.size() - 1;
    } else {
      auto nouveau = std::make_unique<Bloc_>();
      Bloc_& ancien = *FBlocs[b];
      const uint32_t moitie = kTailleBloc / 2;
      std::memcpy(nouveau->v, ancien.v + moitie, (kTailleBloc - moitie) * sizeof(uint32_t));
      nouveau->n = kTailleBloc - moitie;
      ancien.n = moitie;
      FBlocs.insert(FBlocs.begin() + static_cast<std::ptrdiff_t>(b + 1), std::move(nouveau));
      FDebuts.insert(FDebuts.begin() + static_cast<std::ptrdiff_t>(b + 1), FDebuts[b] + moitie);
      // A value at the split point goes to the end of the first half.
      if (i > FDebuts[b + 1]) ++b;
    }
  }
  Bloc_& bl = *FBlocs[b];
  const uint32_t k = static_cast<uint32_t>(i - FDebuts[b]);
  std::memmove(bl.v + k + 1, bl.v + k, (bl.n - k) * sizeof(uint32_t));
  bl.v[k] = v;
  ++bl.n;
  ++FCount;
  Decaler(b, 1);
  FDernier = b;
}

uint32_t TStockageBlocs::erase(size_t i) {
  const size_t b = Bloc(i);
  Bloc_& bl = *FBlocs[b];
  const uint32_t k = static_cast<uint32_t>(i - FDebuts[b]);
  const uint32_t v = bl.v[k];
  std::memmove(bl.v + k, bl.v + k + 1, (bl.n - k - 1) * sizeof(uint32_t));
  --bl.n;
  --FCount;
  Decaler(b, -1);
  if (bl.n == 0) {
    FBlocs.erase(FBlocs.begin() + static_cast<std::ptrdiff_t>(b));
    FDebuts.erase(FDebuts.begin() + static_cast<std::ptrdiff_t>(b));
    FDernier = 0;
  }
  return v;
}

void TStockageBlocs::Assigner(const uint32_t* v, size_t n) {
  clear();
  // Blocks filled to three quarters leave room for later inserts.
  const uint32_t remplissage = kTailleBloc * 3 / 4;
  for (size_t pos = 0; pos < n; pos += remplissage) {
    auto b = std::make_unique<Bloc_>();
    b->n = static_cast<uint32_t>(std::min<size_t>(remplissage, n - pos));
    std::memcpy(b->v, v + pos, b->n * sizeof(uint32_t));
    FDebuts.push_back(static_cast<uint32_t>(pos));
    FBlocs.push_back(std::move(b));
  }
  FCount = n;
}

void TEnsemble_Transactionnel::AssignSorted(const std::vector<uint32_t>& a) {
  for (size_t i = 1; i < a.size(); ++i)
    if (a[i] < a[i - 1])
      throw core::ERangeError("Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  Clear();
  std::vector<uint32_t> uniques;
  uniques.reserve(a.size());
  for (size_t i = 0; i < a.size(); ++i)
    if (i == 0 || a[i] != a[i - 1]) uniques.push_back(a[i]);
  FItems.Assigner(uniques.data(), uniques.size());
}

}  // namespace objectdb
