#pragma once
// Thin layer over OpenSSL libcrypto (EVP): AES-128 single blocks and CTR,
// MD5, SHA-256 and Base64. The rest of the code base reaches OpenSSL only
// through here, so its headers stay out of every other file.
//
// Key schedules live in EVP contexts that are freed (and so wiped by OpenSSL)
// when the wrapper goes out of scope.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bloc16 = std::array<uint8_t, 16>;
using Empreinte32 = std::array<uint8_t, 32>;

// AES-128 in ECB mode, one 16-byte block per call.
class Aes128 {
 public:
  explicit Aes128(const uint8_t cle[16]);
  ~Aes128();
  Aes128(const Aes128&) = delete;
  Aes128& operator=(const Aes128&) = delete;

  void ChiffrerBloc(const uint8_t entree[16], uint8_t sortie[16]);
  void DechiffrerBloc(const uint8_t entree[16], uint8_t sortie[16]);

 private:
  struct Etat;
  std::unique_ptr<Etat> FEtat;
};

// AES-128 in counter mode: the counter starts at the given block and is
// incremented as one 128-bit big-endian number per block. Enciphering and
// deciphering are the same operation; consecutive calls continue the stream.
class Aes128Ctr {
 public:
  Aes128Ctr(const uint8_t cle[16], const uint8_t compteur[16]);
  ~Aes128Ctr();
  Aes128Ctr(const Aes128Ctr&) = delete;
  Aes128Ctr& operator=(const Aes128Ctr&) = delete;

  // entree and sortie may be the same buffer.
  void Traiter(const uint8_t* entree, uint8_t* sortie, size_t taille);

 private:
  struct Etat;
  std::unique_ptr<Etat> FEtat;
};

Bloc16 Md5(const void* donnees, size_t taille);
inline Bloc16 Md5(std::string_view octets) { return Md5(octets.data(), octets.size()); }
Empreinte32 Sha256(const void* donnees, size_t taille);

// Incremental digests, for streams and files read in pieces.
class Condensat {
 public:
  enum class Algorithme { Md5, Sha256 };
  explicit Condensat(Algorithme algorithme);
  ~Condensat();
  Condensat(const Condensat&) = delete;
  Condensat& operator=(const Condensat&) = delete;

  void Ajouter(const void* donnees, size_t taille);
  // 16 bytes for MD5, 32 for SHA-256; the object cannot be fed afterwards.
  std::vector<uint8_t> Terminer();

 private:
  struct Etat;
  std::unique_ptr<Etat> FEtat;
};

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encoder(const void* donnees, size_t taille);
// Strict: only the standard alphabet, length a multiple of 4, padding only at
// the end. Anything else gives nullopt.
std::optional<std::vector<uint8_t>> Base64Decoder(std::string_view texte);

// Comparison whose time does not depend on where the bytes differ: for
// secrets (signatures, digests, password payloads).
bool EgalTempsConstant(const void* a, const void* b, size_t ATaille);
// Texts of different lengths differ; only the length leaks.
bool EgalTempsConstant(std::string_view a, std::string_view b);
// Wipes a buffer that held a secret, in a way the compiler keeps.
void EffacerSecret(void* ADonnees, size_t ATaille);

}  // namespace platform
