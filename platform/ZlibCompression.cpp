#include "platform/ZlibCompression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <utility>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform {

namespace {

// Stream kinds of the per-thread states: zlib's own wrapping, gzip, and raw
// deflate under the zlib wrapping written here (see CompresserZlibRapide).
enum Genre { kZlib, kGzip, kBrut, kNombreGenres };
int BitsFenetre(Genre g) { return g == kGzip ? 15 + 16 : g == kBrut ? -15 : 15; }

// A deflate state is some 256 KiB that deflateInit2 allocates and clears; on
// every frame of the database link that was a fresh mapping to fault in and
// give back. One state per thread, kind and level, reset between calls,
// gives the same bytes (a reset stream is a new stream) without that cost.
class Compresseurs {
 public:
  ~Compresseurs() {
    for (auto& [z, pret] : FEtats)
      if (pret) deflateEnd(&z);
  }
  z_stream* Prendre(Genre genre, int niveau) {
    if (niveau < Z_DEFAULT_COMPRESSION || niveau > 9) return nullptr;
    auto& [z, pret] = FEtats[genre * kNiveaux + niveau + 1];
    if (pret) return deflateReset(&z) == Z_OK ? &z : nullptr;
    z = z_stream{};
    if (deflateInit2(&z, niveau, Z_DEFLATED, BitsFenetre(genre), 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
    pret = true;
    return &z;
  }

 private:
  static constexpr int kNiveaux = 11;  // -1 to 9
  std::pair<z_stream, bool> FEtats[kNombreGenres * kNiveaux]{};
};

// Likewise the inflate states and their 32 KiB windows, kept across inflateReset.
class Decompresseurs {
 public:
  ~Decompresseurs() {
    for (auto& [z, pret] : FEtats)
      if (pret) inflateEnd(&z);
  }
  // kZlib stands for zlib's automatic detection of zlib and gzip.
  z_stream* Prendre(Genre genre) {
    auto& [z, pret] = FEtats[genre];
    if (pret) return inflateReset(&z) == Z_OK ? &z : nullptr;
    z = z_stream{};
    if (inflateInit2(&z, genre == kBrut ? -15 : 15 + 32) != Z_OK) return nullptr;
    pret = true;
    return &z;
  }

 private:
  std::pair<z_stream, bool> FEtats[kNombreGenres]{};
};

thread_local Compresseurs tCompresseurs;
thread_local Decompresseurs tDecompresseurs;

uInt Borne(size_t n) { return static_cast<uInt>(std::min<size_t>(n, UINT_MAX)); }

// Runs deflate to the end into sortie from offset ecrits on, growing it as it
// fills instead of zeroing deflateBound bytes that a compressible body never
// uses.
bool Deflater(z_stream* z, std::string_view donnees, std::string& sortie, size_t ecrits) {
  const size_t borne = ecrits + deflateBound(z, static_cast<uLong>(donnees.size())) + 32;
  sortie.resize(std::min(borne, ecrits + donnees.size() / 4 + 4096));
  z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z->avail_in = Borne(donnees.size());
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (ecrits == sortie.size()) sortie.resize(std::min(borne, sortie.size() * 2));
    z->next_out = reinterpret_cast<Bytef*>(sortie.data() + ecrits);
    z->avail_out = Borne(sortie.size() - ecrits);
    const uInt avant = z->avail_out;
    rc = deflate(z, Z_FINISH);
    ecrits += avant - z->avail_out;
    if (rc == Z_BUF_ERROR && ecrits == sortie.size() && sortie.size() < borne) rc = Z_OK;
  }
  sortie.resize(ecrits);
  return rc == Z_STREAM_END;
}

// Runs inflate straight into sortie, growing it geometrically up to one byte
// past the limit (filling that byte means the stream inflates too far).
bool Inflater(z_stream* z, std::string_view donnees, std::string& sortie, size_t tailleMax) {
  const size_t plafond = tailleMax + 1;
  sortie.resize(std::min(plafond, std::max<size_t>(donnees.size() * 4, 16384)));
  z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z->avail_in = Borne(donnees.size());
  size_t ecrits = 0;
  int rc = Z_OK;
  while (rc == Z_OK) {
    if (ecrits == sortie.size()) {
      if (sortie.size() == plafond) {
        rc = Z_MEM_ERROR;
        break;
      }
      sortie.resize(std::min(plafond, sortie.size() * 2));
    }
    z->next_out = reinterpret_cast<Bytef*>(sortie.data() + ecrits);
    z->avail_out = Borne(sortie.size() - ecrits);
    const uInt avant = z->avail_out;
    rc = inflate(z, Z_NO_FLUSH);
    ecrits += avant - z->avail_out;
    if (rc == Z_BUF_ERROR && ecrits == sortie.size()) rc = Z_OK;  // only room was missing
    if (rc == Z_OK && z->avail_in == 0 && ecrits < sortie.size()) rc = Z_BUF_ERROR;  // truncated
  }
  const bool ok = rc == Z_STREAM_END && ecrits <= tailleMax;
  sortie.resize(ok ? ecrits : 0);
  return ok;
}

constexpr uint32_t kModAdler = 65521;

uint32_t Adler32Scalaire(uint32_t adler, const uint8_t* p, size_t n) {
  return static_cast<uint32_t>(adler32_z(adler, p, n));
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) uint64_t SommeVoies(__m256i v) {
  alignas(32) uint32_t t[8];
  _mm256_store_si256(reinterpret_cast<__m256i*>(t), v);
  uint64_t s = 0;
  for (uint32_t x : t) s += x;
  return s;
}

// 32 bytes a step: s1 gains the bytes' sum, s2 gains 32 times s1 before the
// step plus the bytes weighted 32 down to 1. Lanes are folded and reduced
// every kPas bytes, before any 32-bit lane can overflow.
__attribute__((target("avx2"))) uint32_t Adler32Avx2(uint32_t adler, const uint8_t* p, size_t n) {
  constexpr size_t kPas = 5536;  // 173 steps
  uint64_t s1 = adler & 0xFFFF, s2 = adler >> 16;
  const __m256i poids = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                         13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i uns = _mm256_set1_epi16(1);
  const __m256i zero = _mm256_setzero_si256();
  while (n >= 32) {
    const size_t etapes = std::min(n, kPas) / 32;
    n -= etapes * 32;
    s2 += s1 * 32 * etapes;
    __m256i v1 = zero, vPrefixes = zero, v2 = zero;
    for (size_t i = 0; i < etapes; ++i, p += 32) {
      const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      vPrefixes = _mm256_add_epi32(vPrefixes, v1);
      v1 = _mm256_add_epi32(v1, _mm256_sad_epu8(b, zero));
      v2 = _mm256_add_epi32(v2, _mm256_madd_epi16(_mm256_maddubs_epi16(b, poids), uns));
    }
    s1 = (s1 + SommeVoies(v1)) % kModAdler;
    s2 = (s2 + 32 * SommeVoies(vPrefixes) + SommeVoies(v2)) % kModAdler;
  }
  for (; n; --n) {
    s1 += *p++;
    s2 += s1;
  }
  return static_cast<uint32_t>((s2 % kModAdler) << 16 | (s1 % kModAdler));
}

using FonctionAdler = uint32_t (*)(uint32_t, const uint8_t*, size_t);
FonctionAdler ChoisirAdler32() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? Adler32Avx2 : Adler32Scalaire;
}
#else
using FonctionAdler = uint32_t (*)(uint32_t, const uint8_t*, size_t);
FonctionAdler ChoisirAdler32() { return Adler32Scalaire; }
#endif

// The zlib wrapping (RFC 1950) as zlib writes it: CMF for a 32 KiB window,
// FLG with the level class, made a multiple of 31.
void EcrireEnteteZlib(std::string& sortie, int niveau) {
  if (niveau == Z_DEFAULT_COMPRESSION) niveau = 6;
  const unsigned classe = niveau < 2 ? 0 : niveau < 6 ? 1 : niveau == 6 ? 2 : 3;
  unsigned entete = (Z_DEFLATED + ((15 - 8) << 4)) << 8 | classe << 6;
  entete += 31 - entete % 31;
  sortie.push_back(static_cast<char>(entete >> 8));
  sortie.push_back(static_cast<char>(entete & 0xFF));
}

void EcrireGrosBoutiste(std::string& sortie, uint32_t v) {
  for (int i = 3; i >= 0; --i) sortie.push_back(static_cast<char>(v >> (8 * i)));
}

// A zlib stream the fast path reads: deflate, a window of at most 32 KiB, no
// preset dictionary, a valid header check. Anything else goes to zlib itself.
bool EnteteZlibSimple(std::string_view d) {
  if (d.size() < 2) return false;
  const auto cmf = static_cast<uint8_t>(d[0]), flg = static_cast<uint8_t>(d[1]);
  return (cmf & 0x0F) == Z_DEFLATED && (cmf >> 4) <= 7 && (cmf * 256u + flg) % 31 == 0 && !(flg & 0x20);
}

// zlib's deflate and inflate check their data with a byte-at-a-time Adler-32
// that runs at about 2 GB/s: on the database link's deflated frames it took a
// third of the time, once over each body sent and once over each received.
// These two run zlib's raw deflate and inflate (the same compressed bytes)
// and write or check the zlib wrapping here, with the vectorised Adler32.
bool CompresserZlibRapide(std::string_view donnees, std::string& sortie, int niveau) {
  z_stream* z = tCompresseurs.Prendre(kBrut, niveau);
  if (!z) return false;
  sortie.clear();
  EcrireEnteteZlib(sortie, niveau);
  if (!Deflater(z, donnees, sortie, sortie.size())) return false;
  EcrireGrosBoutiste(sortie, Adler32(1, donnees.data(), donnees.size()));
  return true;
}

bool DecompresserZlibRapide(std::string_view donnees, std::string& sortie, size_t tailleMax) {
  z_stream* z = tDecompresseurs.Prendre(kBrut);
  if (!z || !Inflater(z, donnees.substr(2), sortie, tailleMax)) return false;
  if (z->avail_in < 4) {
    sortie.clear();
    return false;
  }
  const auto* fin = reinterpret_cast<const uint8_t*>(z->next_in);
  const uint32_t attendu = uint32_t(fin[0]) << 24 | uint32_t(fin[1]) << 16 | uint32_t(fin[2]) << 8 | fin[3];
  if (Adler32(1, sortie.data(), sortie.size()) != attendu) {
    sortie.clear();
    return false;
  }
  return true;
}

}  // namespace

uint32_t Adler32(uint32_t adler, const void* octets, size_t taille) {
  static const FonctionAdler adler32 = ChoisirAdler32();
  return adler32(adler, static_cast<const uint8_t*>(octets), taille);
}

bool CompresserZlib(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau) {
  if (format == FormatZlib::Deflate) return CompresserZlibRapide(donnees, sortie, niveau);
  return CompresserZlibReference(donnees, format, sortie, niveau);
}

bool DecompresserZlib(std::string_view donnees, std::string& sortie, size_t tailleMax) {
  if (EnteteZlibSimple(donnees)) return DecompresserZlibRapide(donnees, sortie, tailleMax);
  return DecompresserZlibReference(donnees, sortie, tailleMax);
}

bool CompresserZlibReference(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau) {
  z_stream* z = tCompresseurs.Prendre(format == FormatZlib::Gzip ? kGzip : kZlib, niveau);
  if (!z) return false;
  sortie.clear();
  return Deflater(z, donnees, sortie, 0);
}

bool DecompresserZlibReference(std::string_view donnees, std::string& sortie, size_t tailleMax) {
  sortie.clear();
  z_stream* z = tDecompresseurs.Prendre(kZlib);
  return z && Inflater(z, donnees, sortie, tailleMax);
}

uint32_t Adler32Reference(uint32_t adler, const void* octets, size_t taille) {
  return Adler32Scalaire(adler, static_cast<const uint8_t*>(octets), taille);
}

}  // namespace platform
