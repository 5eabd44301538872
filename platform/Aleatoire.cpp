#include "platform/Aleatoire.h"

#include "platform/ContexteProcessus.h"

#include <openssl/rand.h>
#include <pthread.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace platform {

void OctetsAleatoires(void* destination, size_t taille) {
  // RAND_bytes takes an int count: large requests go in chunks.
  constexpr size_t kMorceau = size_t{1} << 30;
  auto* octets = static_cast<unsigned char*>(destination);
  while (taille > 0) {
    const size_t n = taille < kMorceau ? taille : kMorceau;
    if (RAND_bytes(octets, static_cast<int>(n)) != 1) {
      std::fprintf(stderr, "RAND_bytes failed\n");
      std::abort();
    }
    octets += n;
    taille -= n;
  }
}

uint32_t ValeurAleatoireCrypto() {
  // Drawn from the generator by blocks: one call per value costs more than
  // most of what the values serve (a login, a password, an encoding prefix).
  // The block is per thread and is dropped in a forked child, so no two
  // processes hand out the same values; a value handed out is wiped.
  static std::atomic<unsigned> generation{1};
  static const bool surveille = [] {
    ::pthread_atfork(nullptr, nullptr, [] { generation.fetch_add(1, std::memory_order_relaxed); });
    return true;
  }();
  (void)surveille;
  struct Reserve {
    uint32_t Valeurs[256];
    size_t Suivante = 256;
    unsigned Generation = 0;
  };
  thread_local Reserve r;
  const unsigned g = generation.load(std::memory_order_relaxed);
  if (r.Suivante == std::size(r.Valeurs) || r.Generation != g) {
    OctetsAleatoires(r.Valeurs, sizeof r.Valeurs);
    r.Suivante = 0;
    r.Generation = g;
  }
  const uint32_t v = r.Valeurs[r.Suivante];
  r.Valeurs[r.Suivante++] = 0;
  return v;
}

uint32_t EntierAleatoireCrypto(uint32_t borne) {
  if (borne == 0) return 0;
  // Rejection sampling: no modulo bias.
  const uint32_t limite = UINT32_MAX - (UINT32_MAX % borne);
  uint32_t v;
  do {
    v = ValeurAleatoireCrypto();
  } while (v >= limite);
  return v % borne;
}

namespace {
class SourceCrypto final : public SourceAleatoire {
 public:
  uint32_t Suivant(uint32_t borne) override { return EntierAleatoireCrypto(borne); }
};

std::unique_ptr<SourceAleatoire>& Installee() {
  static std::unique_ptr<SourceAleatoire> s;
  static const EnregistrementEtat enregistrement("platform.SourceAleatoire", [] { s.reset(); });
  return s;
}
}  // namespace

SourceAleatoire& SourceAleatoireCourante() {
  static SourceCrypto defaut;
  auto& s = Installee();
  return s ? *s : defaut;
}

void InstallerSourceAleatoire(std::unique_ptr<SourceAleatoire> source) { Installee() = std::move(source); }

}  // namespace platform
