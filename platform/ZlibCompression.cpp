#include "platform/ZlibCompression.h"

#include <zlib.h>

namespace platform {

bool CompresserZlib(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau) {
  z_stream z{};
  const int bits = format == FormatZlib::Gzip ? 15 + 16 : 15;
  if (deflateInit2(&z, niveau, Z_DEFLATED, bits, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  sortie.resize(deflateBound(&z, static_cast<uLong>(donnees.size())) + 32);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z.avail_in = static_cast<uInt>(donnees.size());
  z.next_out = reinterpret_cast<Bytef*>(sortie.data());
  z.avail_out = static_cast<uInt>(sortie.size());
  const int rc = deflate(&z, Z_FINISH);
  sortie.resize(z.total_out);
  deflateEnd(&z);
  return rc == Z_STREAM_END;
}

bool DecompresserZlib(std::string_view donnees, std::string& sortie, size_t tailleMax) {
  z_stream z{};
  if (inflateInit2(&z, 15 + 32) != Z_OK) return false;
  sortie.clear();
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(donnees.data()));
  z.avail_in = static_cast<uInt>(donnees.size());
  char bloc[16384];
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(bloc);
    z.avail_out = sizeof bloc;
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    sortie.append(bloc, sizeof bloc - z.avail_out);
    if (sortie.size() > tailleMax) { rc = Z_MEM_ERROR; break; }
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) { rc = Z_BUF_ERROR; break; }
  }
  inflateEnd(&z);
  return rc == Z_STREAM_END;
}

}  // namespace platform
