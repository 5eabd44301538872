#pragma once
// The declarations of the deployed web-client files, compiled into the
// program: 226 entries of seven ASCII texts, generated at build time from
// DeclarationsWWWROOT.manifest (paths in table order, version numbers,
// spaces, media, progression) and the files of web/protocol/wwwroot (their
// lower-case MD5 digests and, where the manifest gives none, their sizes).
// Table order is the order of the style sheets and scripts in each space's
// page head. The spaces' declarations reader copies it once per run.
#include <array>

#include "core/Types.h"

namespace serverlink {

inline constexpr int kNombreDeclarationsWWWROOT = 226;

struct TypeDeclarationFichierWWWROOT {
  core::String Chemin;           // without version number; not read
  core::String CheminVersionne;  // deployed and published under this name
  core::String CheckSum;         // 32 lower-case hexadecimal digits
  core::String Espaces;          // space names joined by ";", or empty
  core::String Taille;           // decimal
  core::String Media;            // "screen", "print" or empty
  core::String Progression;      // "false" or empty
};
using TypeTableDeclarationsWWWROOT = std::array<TypeDeclarationFichierWWWROOT, kNombreDeclarationsWWWROOT>;

extern const char* const TableDeclarationsWWWROOT[kNombreDeclarationsWWWROOT][7];

// Each of the destination's 1582 texts takes the table's text at its place.
void CopierDeclarationsWWWROOT(TypeTableDeclarationsWWWROOT& ADestination);

}  // namespace serverlink
