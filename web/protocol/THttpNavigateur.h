#pragma once
// The browsers the web client supports, filled once at start-up, and the
// page an incompatible browser gets in place of a space page. What the pages
// read of the application and the base comes through TypeContextePagesEspace,
// which the program fills; an unset entry reads as off or empty.
#include <functional>
#include <utility>

#include "core/Types.h"
#include "web/protocol/TTraitementRequetePost.h"
#include "webserver/PublicationServeurHttp.h"

namespace web::protocol {

using webserver::TypeGenreEspace;

// The browser makers' download pages: settings, empty by default (a row
// without one is listed without a link).
struct TypeLiensNavigateurs {
  core::String Explorer, Firefox, Chrome, Safari, Camino, Opera;
};

struct TypeContextePagesEspace {
  TypeContexteClientWeb Client;
  // Published files were found altered: the publication is stopped.
  std::function<bool()> ArretUrgence;
  // The publication manager asks for the browser check.
  std::function<bool()> ControleNavigateur;
  // Options of the application.
  std::function<bool()> AvecDoctypeMobile;
  std::function<bool()> Debug;
  std::function<core::Cardinal()> FenetreDebug;  // 1 and 2 show the debug window
  // The school's main name, as stored (escaped where it goes into HTML).
  std::function<core::String()> NomEtablissement;
  // The running program's version text.
  std::function<core::String()> Version;
  // The text recorded with an ENT token while it is valid; empty otherwise.
  std::function<core::String(core::Cardinal)> TexteDuJeton;
  // Background and text colours ("#RRGGBB") of a desktop space's settings.
  std::function<std::pair<core::String, core::String>(TypeGenreEspace)> CouleursEspace;
  // The maker's web site for the home page's hidden link: a setting, empty by default.
  core::String SiteEditeur;
};

// Every occurrence of AMotif replaced by AValeur (which is not searched again).
core::String Remplacer(core::String ATexte, core::StringView AMotif, core::StringView AValeur);

class THttpNavigateur {
 public:
  // The compatible browsers of the desktop (0) and mobile (9) pages.
  static void InitialisationNavigateurCompatibilite(const TypeLiensNavigateurs& ALiens = {});
  // The page for a browser the space's page does not support; APath is the
  // request's path (empty when there is none).
  static core::String ComposeNavigateursCompatibles(const TypeContextePagesEspace& AContexte,
                                                    core::StringView AUserAgent, TypeGenreEspace AGenreEspace,
                                                    core::StringView APath);
};

}  // namespace web::protocol
