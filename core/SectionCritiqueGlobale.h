#pragma once
// A process-wide lock that needs no initialisation call: the first thread to
// enter creates the underlying (recursive) mutex, the others wait by
// yielding; after Finaliser, the first Sortir that finds nobody inside
// destroys it. Usable from static initialisation and at program end.
//
// Etat: bits 0-19 count threads inside or waiting, bits 20-29 threads
// initialising, bit 30 initialised, bit 31 finalisation requested.
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace core {

class TSectionCritiqueGlobale {
 public:
  constexpr TSectionCritiqueGlobale() = default;
  TSectionCritiqueGlobale(const TSectionCritiqueGlobale&) = delete;
  TSectionCritiqueGlobale& operator=(const TSectionCritiqueGlobale&) = delete;

  void Entrer();
  void Sortir();
  void Finaliser();

  uint32_t Etat() const { return FEtat.load(); }
  // Number of times the underlying mutex was created (for the tests).
  uint32_t NombreInitialisations() const { return FInitialisations.load(); }

 private:
  // Room for the std::recursive_mutex, which only the .cpp names (checking
  // these two against it): the header's many includers need not parse <mutex>.
  static constexpr size_t kTailleSection = 40;
  static constexpr size_t kAlignementSection = 8;

  alignas(kAlignementSection) unsigned char FSection[kTailleSection] = {};
  std::atomic<uint32_t> FEtat{0};
  std::atomic<bool> FFinalise{false};
  std::atomic<uint32_t> FInitialisations{0};
};

// Scoped entry.
class TVerrouSection {
 public:
  explicit TVerrouSection(TSectionCritiqueGlobale& s) : FSection(s) { FSection.Entrer(); }
  ~TVerrouSection() { FSection.Sortir(); }
  TVerrouSection(const TVerrouSection&) = delete;
  TVerrouSection& operator=(const TVerrouSection&) = delete;

 private:
  TSectionCritiqueGlobale& FSection;
};

}  // namespace core
