#pragma once
// Debug captures of the web client's requests and answers (option `Debug`):
// one helper for the session protocol and the user session. Files go under
// the data folder, outside the web root, in "Journaux/requetes/yyyy-mm-dd",
// each with mode 0600; the texts of "Challenge", "Cle", "Identifiant" (a
// login) and of any element whose name holds "MotDePasse" are replaced by
// "***" before anything is written, and a text that is not XML is not written at all.
//
// Main thread only. The program installs the data folder and the switch (the
// option is read at each use); until then nothing is captured.
#include <filesystem>
#include <functional>

#include "core/Types.h"

namespace web::protocol {

void InstallerCaptureDebug(std::filesystem::path ADossierDonnees, std::function<bool()> AActive);
void ReinitialiserCaptureDebug();
bool CaptureDebugActive();
// The captures' root, "Journaux/requetes" under the data folder; empty
// until installed.
std::filesystem::path RacineCaptureDebug();
// The folder of today's captures.
std::filesystem::path DossierCaptureDebug();

// Saves one document as "<hhnnss>-<counter>-<name>.xml" (the name keeps only
// letters, digits and "_"); false when captures are off, the text is not XML
// or the file cannot be written.
bool CapturerXmlDebug(core::StringView ANom, core::StringView AXml);
// The document with its secrets masked, as UTF-8 markup; empty when not XML.
std::string MasquerSecretsXml(core::StringView AXml);

}  // namespace web::protocol
