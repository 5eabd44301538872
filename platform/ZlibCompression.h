#pragma once
// gzip and zlib ("deflate" in HTTP's sense: RFC 1950) streams in one call.
#include <string>
#include <string_view>

namespace platform {

enum class FormatZlib { Gzip, Deflate };

// Level 1..9; false only when zlib fails (out of memory).
bool CompresserZlib(std::string_view donnees, FormatZlib format, std::string& sortie, int niveau = 6);
// Reads either format (automatic header detection); false on a corrupt or truncated stream.
bool DecompresserZlib(std::string_view donnees, std::string& sortie, size_t tailleMax = 256u * 1024 * 1024);

}  // namespace platform
