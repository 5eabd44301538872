#include "core/SectionCritiqueGlobale.h"

#include <mutex>
#include <new>
#include <thread>

namespace core {

namespace {
constexpr uint32_t kUnInitialisant = 0x100000;
constexpr uint32_t kMasqueInitialisants = 0x3FF00000;
constexpr uint32_t kInitialise = 0x40000000;
constexpr uint32_t kFinalisationDemandee = 0x80000000;

std::recursive_mutex& Section(unsigned char* AStockage) { return *reinterpret_cast<std::recursive_mutex*>(AStockage); }
}  // namespace

void TSectionCritiqueGlobale::Entrer() {
  static_assert(sizeof(std::recursive_mutex) == kTailleSection && alignof(std::recursive_mutex) == kAlignementSection,
                "the room kept in the header no longer matches the mutex");
  FEtat.fetch_add(1);
  while (!(FEtat.load() & kInitialise)) {
    const uint32_t avant = FEtat.fetch_add(kUnInitialisant);
    // Nobody else initialising, and nobody finished meanwhile: without the
    // second test a thread arriving just after the first one set the bit
    // would create a second mutex over the first.
    if ((avant & kMasqueInitialisants) == 0 && !(avant & kInitialise)) {
      new (FSection) std::recursive_mutex();
      FInitialisations.fetch_add(1);
      FEtat.fetch_add(kInitialise);
    } else {
      std::this_thread::yield();
    }
    FEtat.fetch_sub(kUnInitialisant);
  }
  Section(FSection).lock();
}

void TSectionCritiqueGlobale::Sortir() {
  Section(FSection).unlock();
  FEtat.fetch_sub(1);
  uint32_t attendu = kFinalisationDemandee | kInitialise;
  if (FEtat.compare_exchange_strong(attendu, kFinalisationDemandee | kUnInitialisant)) {
    Section(FSection).~recursive_mutex();
    FEtat.fetch_sub(kUnInitialisant);
  }
}

void TSectionCritiqueGlobale::Finaliser() {
  if (FFinalise.exchange(true)) return;
  FEtat.fetch_add(kFinalisationDemandee);
}

}  // namespace core
