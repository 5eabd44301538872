#include "platform/Aleatoire.h"

#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

void OctetsAleatoires(void* destination, size_t taille) {
  if (taille == 0) return;
  if (RAND_bytes(static_cast<unsigned char*>(destination), static_cast<int>(taille)) != 1) {
    std::fprintf(stderr, "RAND_bytes failed\n");
    std::abort();
  }
}

uint32_t EntierAleatoireCrypto(uint32_t borne) {
  if (borne == 0) return 0;
  // Rejection sampling: no modulo bias.
  const uint32_t limite = UINT32_MAX - (UINT32_MAX % borne);
  uint32_t v;
  do {
    OctetsAleatoires(&v, sizeof v);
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
