#pragma once
// What the file and folder dialogs compute on texts, without a toolkit: the
// filter of the original dialogs ("Description|*.a;*.b|...") as the name
// filters of Qt's file dialog, and the archive name proposed for a base to
// compact.
#include <vector>

#include "core/Types.h"

namespace desktop::rules {

// One "Description (*.a *.b)" per pair; a description that already ends
// with its patterns in brackets is kept as it is; a pair without patterns
// matches everything.
std::vector<core::String> FiltresNommes(core::StringView AFiltre);
// The archive proposed for a base: its name without extension, then its
// extension in brackets when it has one, then ".zip" (C:\Bases\Lycee.vlq
// gives C:\Bases\Lycee(vlq).zip). Both separators count, so that a stored
// Windows path keeps its folder.
core::String NomZipPropose(core::StringView AFichier);
// The part after the last separator.
core::String PartieFichier(core::StringView AChemin);

}  // namespace desktop::rules
