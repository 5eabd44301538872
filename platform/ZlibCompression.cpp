#include "platform/ZlibCompression.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <utility>

namespace platform {

namespace {

// A deflate state is some 256 KiB that deflateInit2 allocates and clears; on
// every frame of the database link that was a fresh mapping to fault in and
// give back. One state per thread and setting, reset between calls, gives the
// same bytes (a reset stream is a new stream) without that cost.
class Compresseurs {
 public:
  ~Compresseurs() {
    for (auto& [z, pret] : FEtats)
      if (pret) deflateEnd(&z);
  }
  z_stream* Prendre(FormatZlib format, int niveau) {
    if (niveau < Z_DEFAULT_COMPRESSION || niveau > 9) return nullptr;
    auto& [z, pret] = FEtats[(format == FormatZlib::Gzip ? 11 : 0) + niveau + 1];
    if (pret) return deflateReset(&z) == Z_OK ? &z : nullptr;
    z = z_stream{};
    const int bits = format == FormatZlib::Gzip ? 15 + 16 : 15;
    if (deflateInit2(&z, niveau, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return nullptr;
    pret = true;
    return &z;
  }

 private:
  std::pair<z_stream, bool> FEtats[22]{};  // levels -1 to 9, both formats
};

// Likewise the inflate state and its 32 KiB window, kept across inflateReset.
class Decompresseur {
 public:
  ~Decompresseur() {
    if (FPret) inflateEnd(&FZ);
  }
  z_stream* Prendre() {
    if (FPret) return inflateReset(&FZ) == Z_OK ? &FZ : nullptr;
    FZ = z_stream{};
    if (inflateInit2(&FZ, 15 + 32) != Z_OK) return nullptr;
    FPret = true;
    return &FZ;
  }

 private:
  z_stream FZ{};
  bool FPret = false;
};

thread_local Compresseurs tCompresseurs;
thread_local Decompresseur tDecompresseur;

uInt Borne(size_t n) { return static_cast<uInt>(std::min<size_t>(n, UINT_MAX)); }

}  // namespace

bool CompresserZlib(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau) {
  z_stream* z = tCompresseurs.Prendre(format, niveau);
  if (!z) return false;
  // Grow the output as it fills instead of zeroing deflateBound bytes that a
  // compressible body never uses.
  const size_t borne = deflateBound(z, static_cast<uLong>(donnees.size())) + 32;
  sortie.resize(std::min(borne, donnees.size() / 4 + 4096));
  z->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z->avail_in = Borne(donnees.size());
  size_t ecrits = 0;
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

bool DecompresserZlib(std::string_view donnees, std::string& sortie, size_t tailleMax) {
  sortie.clear();
  z_stream* z = tDecompresseur.Prendre();
  if (!z) return false;
  // Inflate straight into the output, growing it geometrically up to one byte
  // past the limit (filling that byte means the stream inflates too far).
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
  sortie.resize(rc == Z_STREAM_END ? ecrits : 0);
  return rc == Z_STREAM_END && ecrits <= tailleMax;
}

}  // namespace platform
