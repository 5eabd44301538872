#pragma once
// gzip and zlib ("deflate" in HTTP's sense: RFC 1950) streams in one call.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

enum class FormatZlib { Gzip, Deflate };

// Level 1..9; false only when zlib fails (out of memory).
bool CompresserZlib(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau = 6);
// Reads either format (automatic header detection); false on a corrupt or truncated stream.
bool DecompresserZlib(std::string_view donnees, std::string& sortie, size_t tailleMax = 256u * 1024 * 1024);
// The Adler-32 check value of RFC 1950 (start with 1), vectorised where the processor allows.
uint32_t Adler32(uint32_t adler, const void* octets, size_t taille);

// zlib's own paths for the same results, which the calls above take only
// where theirs would differ (gzip, unusual headers): the tests hold the two
// equal.
bool CompresserZlibReference(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau = 6);
bool DecompresserZlibReference(std::string_view donnees, std::string& sortie,
                               size_t tailleMax = 256u * 1024 * 1024);
uint32_t Adler32Reference(uint32_t adler, const void* octets, size_t taille);

}  // namespace platform
