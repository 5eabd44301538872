#pragma once
// The link key file shared by the database side and the web server. The
// database side draws the key (16 bytes from RAND_bytes) and writes it as
// 32 upper-case hexadecimal digits into a file of mode 0600; the web server
// reads that file from the path of its service settings. The key never
// appears in a journal or a message, only the file's path.
#include <filesystem>
#include <optional>
#include <string>

#include "serverlink/ProtocoleLien.h"

namespace serverlink {

// Reads the key; a missing file, a file readable by others, or a content
// other than 32 hexadecimal digits (an end of line allowed) is refused with
// AErreur saying which.
std::optional<TCleTrame> LireFichierCleLien(const std::filesystem::path& AChemin, std::string& AErreur);

// The database side: reads the key file, or when there is none draws a new
// key and writes it (mode 0600).
std::optional<TCleTrame> ObtenirCleLien(const std::filesystem::path& AChemin, std::string& AErreur);

}  // namespace serverlink
