#pragma once
// The web-client files published for the user spaces, declared to the HTTP
// server from the table compiled into the program, and the names of the
// spaces as the declarations write them.
#include <filesystem>

#include "core/Types.h"
#include "webserver/FichiersPublies.h"

namespace webserver {
class TKxServeurHttp;
}

namespace linkmanager {

using webserver::TypeGenreEspace;
using webserver::TypeGenresEspace;

class THttpDeclarationsFichiersEspaces : public webserver::_THttpDeclarationsFichiersEspaces {
 public:
  // Exact, case-sensitive; an unknown name is the common space.
  static TypeGenreEspace NomToGenreEspace(core::StringView ANom);
  // The kinds without a name of their own (9 to 12) are "Commun".
  static core::String GenreEspaceToNom(TypeGenreEspace AGenre);
  // A ";"-separated list of names. A name counts only at the start of an
  // entry, so "Eleve" is not found inside "MobileEleve"; "Commun" also
  // brings the kinds 9 to 12.
  static TypeGenresEspace GenresEspaceDeListe(core::StringView AListe);
  // Declares the table's files to the server's router (under "wwwroot" of
  // the program folder), each with the next of the server's declaration
  // ranks; in debug, reads "wwwroot\espace\Declaration\main.xml" instead.
  // Answers the number of files declared.
  static core::Integer LireDeclarationsWWWROOT(webserver::TKxServeurHttp& AServeur, bool ADebug,
                                               const std::filesystem::path& ADossierProgramme);
};

}  // namespace linkmanager
