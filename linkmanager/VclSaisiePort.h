#pragma once
// The entry of a port in the server choice: a number or a name of the
// system's services database, classified and, when shown, checked with the
// user through the message routine. The in-place entry over a list cell is
// the desktop toolkit's; here only the rule it applies to the text typed.
#include <cstdint>

#include "core/Types.h"

namespace linkmanager {

// 0 valid (49152 to 65535), 1 service name not found, 2 invalid (0,
// negative or above 65535), 3 reserved (1 to 49151).
enum class TypeAnalysePort : uint8_t { Valide = 0, ServiceInconnu = 1, Invalide = 2, Reserve = 3 };

// AProtocole: 0 UDP, 1 TCP, any other value none. APort: the port found
// (0 for an unknown service).
TypeAnalysePort AnalyserPort(const core::String& ATexte, core::Integer AProtocole, core::Integer& APort);
// Shows the message of the text's class (an alert) and answers whether the
// port is accepted.
bool ValiderPort(const core::String& ATexte, core::Integer AProtocole);
// The maximum length of the in-place entry.
inline constexpr size_t kLongueurMaxSaisiePort = 30;
// What the in-place entry gives on confirmation: the text cut to its
// maximum length, every blank removed.
core::String TexteSaisiPort(const core::String& ATexte);
// The rule of a confirmed entry: its text validated; ASaisi false (the
// user cancelled) answers false.
bool ConclureSaisiePort(bool ASaisi, core::String& AValeur, core::Integer AProtocole);

}  // namespace linkmanager
