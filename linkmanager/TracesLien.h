#pragma once
// The link's two traces, made when the link is installed, before its first
// connection, and off unless asked for:
// - "Reseau": the link's journal lines (orders, sizes, causes), at the level
//   of the machine registry value "Reseau" of "Software\Quorvel\Traces" (0,
//   off, when missing);
// - "TraceTempsTransfertFlux": each stream received, its size and the time
//   from its request to its last byte, when the library options' network
//   group asks for it (TraceChargementBase, its level).
// Each appends to a file of the data folder named after the program, with
// ".Reseau.traces" and ".TempsTransfertFlux.traces": the program's folder is
// never written.
#include <filesystem>

#include "core/OptionsLibrairies.h"
#include "core/Types.h"

namespace app {
class TRegistre;
}

namespace linkmanager {

inline constexpr char16_t kTraceReseau[] = u"Reseau";
inline constexpr char16_t kTraceTempsTransfertFlux[] = u"TraceTempsTransfertFlux";

// ARegistre may be null (no registry: "Reseau" stays off).
void CreerTracesLien(const app::TRegistre* ARegistre, const core::TypeOptionsLibrairies& AOptions,
                     const std::filesystem::path& ADossier, const core::String& ANomProgramme);

}  // namespace linkmanager
