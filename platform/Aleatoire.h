#pragma once
// Random sources. Secrets (passwords, keys, tokens, counter blocks) always
// come from OctetsAleatoires (OpenSSL's RAND_bytes). Non-secret randomness
// (shuffles, jitter) goes through an injectable SourceAleatoire so tests can
// fix it.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace platform {

// Fills with cryptographically strong bytes; aborts if the generator fails,
// since handing out weak secrets would be worse than stopping.
void OctetsAleatoires(void* destination, size_t taille);
// 32 strong bits, from a per-thread block of the same generator.
uint32_t ValeurAleatoireCrypto();
uint32_t EntierAleatoireCrypto(uint32_t borneExclue);

class SourceAleatoire {
 public:
  virtual ~SourceAleatoire() = default;
  // Uniform in [0, borneExclue); 0 when borneExclue is 0.
  virtual uint32_t Suivant(uint32_t borneExclue) = 0;
};

// The process's source: the cryptographic one unless a test installs another.
SourceAleatoire& SourceAleatoireCourante();
void InstallerSourceAleatoire(std::unique_ptr<SourceAleatoire> source);  // nullptr restores the default

}  // namespace platform
