#pragma once
// Whole-text reads and writes of memory streams and of the program's text
// resources. The default encoding is the original system's ANSI code page
// (Windows-1252), unless the bytes start with a UTF-8 or UTF-16 byte-order
// mark, which wins.
#include <stdexcept>

#include "core/Flux.h"
#include "core/Types.h"

namespace webserver {

enum class TEncodageTexte { Defaut, Utf8, Unicode };

class TFluxMemoireTexte {
 public:
  static void LireContenu(core::TMemoryStream& AFlux, core::String& ATexte, TEncodageTexte AEncodage = TEncodageTexte::Defaut);
  // Replaces the stream's content (no byte-order mark) and rewinds it.
  static void EcrireContenu(core::TMemoryStream& AFlux, core::StringView ATexte, TEncodageTexte AEncodage = TEncodageTexte::Defaut);
  static core::String Decoder(const std::string& AOctets, TEncodageTexte AEncodage);
};

class ERessourceAbsente : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program's named resources (WSDL documents, page templates), registered
// at start-up in place of the resources linked into a Windows program.
class TRessourceTexte {
 public:
  static void Enregistrer(core::StringView ANom, std::string AOctets);
  static bool Existe(core::StringView ANom);
  // Raises ERessourceAbsente when no resource has that name.
  static void LireContenu(core::StringView ANom, core::String& ATexte, TEncodageTexte AEncodage = TEncodageTexte::Defaut);
};

}  // namespace webserver
