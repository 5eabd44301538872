#include "platform/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <climits>
#include <cstring>
#include <stdexcept>

namespace platform {

namespace {

struct LibererCtx {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxChiffre = std::unique_ptr<EVP_CIPHER_CTX, LibererCtx>;
struct LibererCtxCondensat {
  void operator()(EVP_MD_CTX* c) const { EVP_MD_CTX_free(c); }
};
using CtxCondensat = std::unique_ptr<EVP_MD_CTX, LibererCtxCondensat>;

CtxChiffre NouveauCtx(const EVP_CIPHER* algo, const uint8_t* cle, const uint8_t* iv, bool chiffrer) {
  CtxChiffre ctx(EVP_CIPHER_CTX_new());
  if (!ctx || EVP_CipherInit_ex(ctx.get(), algo, nullptr, cle, iv, chiffrer ? 1 : 0) != 1)
    throw std::runtime_error("EVP cipher initialisation failed");
  EVP_CIPHER_CTX_set_padding(ctx.get(), 0);
  return ctx;
}

// An algorithm named by its EVP_xxx() function is looked up in the providers
// at each initialisation; fetched once, it serves every context of the process.
const EVP_CIPHER* AesEcb() {
  static EVP_CIPHER* const a = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
  return a ? a : EVP_aes_128_ecb();
}
const EVP_CIPHER* AesCtr() {
  static EVP_CIPHER* const a = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
  return a ? a : EVP_aes_128_ctr();
}
const EVP_MD* AlgoMd5() {
  static EVP_MD* const m = EVP_MD_fetch(nullptr, "MD5", nullptr);
  return m ? m : EVP_md5();
}
const EVP_MD* AlgoSha256() {
  static EVP_MD* const m = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  return m ? m : EVP_sha256();
}

void Passer(EVP_CIPHER_CTX* ctx, const uint8_t* entree, uint8_t* sortie, size_t taille) {
  // EVP takes int lengths: feed very large buffers in slices.
  constexpr size_t kTranche = size_t(1) << 30;
  while (taille > 0) {
    const size_t n = taille < kTranche ? taille : kTranche;
    int ecrit = 0;
    if (EVP_CipherUpdate(ctx, sortie, &ecrit, entree, static_cast<int>(n)) != 1 ||
        static_cast<size_t>(ecrit) != n)
      throw std::runtime_error("EVP cipher update failed");
    entree += n;
    sortie += n;
    taille -= n;
  }
}

}  // namespace

// Each direction is keyed at its first use: most users only cipher or only
// decipher, and keying a context costs more than a short text's blocks.
struct Aes128::Etat {
  uint8_t cle[16];
  CtxChiffre chiffre;
  CtxChiffre dechiffre;
  ~Etat() { OPENSSL_cleanse(cle, sizeof cle); }
  EVP_CIPHER_CTX* Sens(bool chiffrer) {
    CtxChiffre& c = chiffrer ? chiffre : dechiffre;
    if (!c) c = NouveauCtx(AesEcb(), cle, nullptr, chiffrer);
    return c.get();
  }
};

Aes128::Aes128(const uint8_t cle[16]) : FEtat(new Etat{}) { std::memcpy(FEtat->cle, cle, sizeof FEtat->cle); }
Aes128::~Aes128() = default;

void Aes128::ChiffrerBloc(const uint8_t entree[16], uint8_t sortie[16]) { Passer(FEtat->Sens(true), entree, sortie, 16); }
void Aes128::DechiffrerBloc(const uint8_t entree[16], uint8_t sortie[16]) { Passer(FEtat->Sens(false), entree, sortie, 16); }

struct Aes128Ctr::Etat {
  CtxChiffre ctx;
};

Aes128Ctr::Aes128Ctr(const uint8_t cle[16], const uint8_t compteur[16])
    : FEtat(new Etat{NouveauCtx(AesCtr(), cle, compteur, true)}) {}
Aes128Ctr::~Aes128Ctr() = default;

void Aes128Ctr::Traiter(const uint8_t* entree, uint8_t* sortie, size_t taille) {
  Passer(FEtat->ctx.get(), entree, sortie, taille);
}

struct Condensat::Etat {
  CtxCondensat ctx;
};

Condensat::Condensat(Algorithme algorithme) : FEtat(new Etat{}) {
  FEtat->ctx.reset(EVP_MD_CTX_new());
  const EVP_MD* md = algorithme == Algorithme::Md5 ? AlgoMd5() : AlgoSha256();
  if (!FEtat->ctx || EVP_DigestInit_ex(FEtat->ctx.get(), md, nullptr) != 1)
    throw std::runtime_error("EVP digest initialisation failed");
}
Condensat::~Condensat() = default;

void Condensat::Ajouter(const void* donnees, size_t taille) {
  if (taille == 0) return;
  if (EVP_DigestUpdate(FEtat->ctx.get(), donnees, taille) != 1)
    throw std::runtime_error("EVP digest update failed");
}

std::vector<uint8_t> Condensat::Terminer() {
  std::vector<uint8_t> resultat(EVP_MAX_MD_SIZE);
  unsigned int n = 0;
  if (EVP_DigestFinal_ex(FEtat->ctx.get(), resultat.data(), &n) != 1)
    throw std::runtime_error("EVP digest final failed");
  resultat.resize(n);
  return resultat;
}

Bloc16 Md5(const void* donnees, size_t taille) {
  static_assert(sizeof(Bloc16) == MD5_DIGEST_LENGTH);
  Bloc16 r{};
  // The one-shot digest OpenSSL 3 keeps for compatibility: through EVP each
  // digest paid its provider's dispatch, more than a short text's blocks.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  MD5(static_cast<const unsigned char*>(donnees), taille, r.data());
#pragma GCC diagnostic pop
  return r;
}

Empreinte32 Sha256(const void* donnees, size_t taille) {
  Empreinte32 r{};
  unsigned int n = 0;
  if (EVP_Digest(donnees, taille, r.data(), &n, AlgoSha256(), nullptr) != 1 || n != r.size())
    throw std::runtime_error("SHA-256 failed");
  return r;
}

namespace {
constexpr char kAlphabet64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Valeur64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}
}  // namespace

std::string Base64Encoder(const void* donnees, size_t taille) {
  const auto* p = static_cast<const uint8_t*>(donnees);
  std::string r;
  r.reserve((taille + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= taille; i += 3) {
    const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
    r += kAlphabet64[(v >> 18) & 63];
    r += kAlphabet64[(v >> 12) & 63];
    r += kAlphabet64[(v >> 6) & 63];
    r += kAlphabet64[v & 63];
  }
  if (taille - i == 1) {
    const uint32_t v = uint32_t(p[i]) << 16;
    r += kAlphabet64[(v >> 18) & 63];
    r += kAlphabet64[(v >> 12) & 63];
    r += "==";
  } else if (taille - i == 2) {
    const uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
    r += kAlphabet64[(v >> 18) & 63];
    r += kAlphabet64[(v >> 12) & 63];
    r += kAlphabet64[(v >> 6) & 63];
    r += '=';
  }
  return r;
}

std::optional<std::vector<uint8_t>> Base64Decoder(std::string_view texte) {
  if (texte.size() % 4 != 0) return std::nullopt;
  std::vector<uint8_t> r;
  r.reserve(texte.size() / 4 * 3);
  for (size_t i = 0; i < texte.size(); i += 4) {
    const bool dernier = i + 4 == texte.size();
    int v[4];
    int remplissage = 0;
    for (int k = 0; k < 4; ++k) {
      const char c = texte[i + k];
      if (c == '=' && dernier && k >= 2) {
        v[k] = 0;
        ++remplissage;
        continue;
      }
      if (remplissage > 0) return std::nullopt;  // data after padding
      v[k] = Valeur64(c);
      if (v[k] < 0) return std::nullopt;
    }
    const uint32_t n = (uint32_t(v[0]) << 18) | (uint32_t(v[1]) << 12) | (uint32_t(v[2]) << 6) | uint32_t(v[3]);
    r.push_back(uint8_t(n >> 16));
    if (remplissage < 2) r.push_back(uint8_t(n >> 8));
    if (remplissage < 1) r.push_back(uint8_t(n));
  }
  return r;
}

bool EgalTempsConstant(const void* a, const void* b, size_t ATaille) { return CRYPTO_memcmp(a, b, ATaille) == 0; }

bool EgalTempsConstant(std::string_view a, std::string_view b) {
  return a.size() == b.size() && EgalTempsConstant(a.data(), b.data(), a.size());
}

void EffacerSecret(void* ADonnees, size_t ATaille) { OPENSSL_cleanse(ADonnees, ATaille); }

}  // namespace platform
