#pragma once
// The web server's debugging options ("Options Velmare.NET"): read by the
// session protocol, the user session, the space pages and the server link
// at each use; nothing in the web client writes them. They start from the
// library option `debug`: set, the record starts with `Debug` true and the
// debug window accessible.
#include <cstdint>

#include "core/Types.h"

namespace core {
class TDescriptionType;
}

namespace app {

enum class TypeOptionHttpFenetreDebug : uint8_t {
  HttpFenetreDebug_Inaccessible,
  HttpFenetreDebug_AccessibleLimite,
  HttpFenetreDebug_Accessible,
};

struct TypeOptionsApplicationServeurHttp {
  bool Debug = false;
  TypeOptionHttpFenetreDebug FenetreDebug = TypeOptionHttpFenetreDebug::HttpFenetreDebug_Inaccessible;
  bool AvecDoctypeMobile = false;
  bool TestServeurHTTP_Enregistrement = false;
  // The maker's download host named in the desktop client installer's
  // configuration; empty by default.
  core::String HoteTelechargementClientRiche;
  // The word that shows the diagnostic page's last text; empty (the
  // default), that view is never given.
  core::String MotAccesPageTest;
};

TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttp();
// The record's constant defaults (all off).
const TypeOptionsApplicationServeurHttp& OptionsApplicationServeurHttpParDefaut();
// The defaults, then `Debug` and the debug window from the library option
// `debug` as it stands now.
void ReinitialiserOptionsApplicationServeurHttp();
const core::TDescriptionType& DescriptionDeOptions(TypeOptionsApplicationServeurHttp*);

}  // namespace app
