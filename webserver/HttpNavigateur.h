#pragma once
// Browser and system detection from the User-Agent header, and the table of
// compatible browsers per kind of space. The table is filled by the web
// client at start-up; it belongs to the process.
#include <vector>

#include "core/Types.h"

namespace webserver {

enum class TypeGenreNomNavigateur { Inconnu, Explorer, Firefox, Chrome, Safari, Camino, Iceweasel, Opera };
enum class TypeGenreNomSysteme { Inconnu, Windows, Mac, Linux, Android };
enum class TypeNiveauCompatibilite { Incompatible, CompatiblePartiellement, Compatible };

struct TypeUserAgent {
  core::String UserAgentString;
  TypeGenreNomNavigateur NomNavigateur = TypeGenreNomNavigateur::Inconnu;
  core::String VersionNavigateur;
  TypeGenreNomSysteme NomSysteme = TypeGenreNomSysteme::Inconnu;
  core::String VersionSysteme;
};

struct TypeNavigateurCompatibilite {
  core::Integer GenreEspace = 0;
  TypeGenreNomSysteme NomSysteme = TypeGenreNomSysteme::Inconnu;
  TypeGenreNomNavigateur NomNavigateur = TypeGenreNomNavigateur::Inconnu;
  TypeNiveauCompatibilite NiveauCompatibilite = TypeNiveauCompatibilite::Compatible;
  core::String Version;
  core::String Url;
  core::String Commentaire;
  bool AfficherSurPage = true;
};

// The text with <, >, & and " as entities, for HTML text and attributes.
core::String HtmlEchappe(core::StringView ATexte);

class _THttpNavigateur {
 public:
  static TypeUserAgent GetUserAgent(core::StringView AUserAgent);
  static core::String NomNavigateur(TypeGenreNomNavigateur A);
  static core::String NomSysteme(TypeGenreNomSysteme A);

  static void AjouterNavigateurCompatibilite(core::Integer AEspace, TypeGenreNomSysteme ASysteme, bool AAfficher,
                                             core::StringView ACommentaire, core::StringView AUrl,
                                             core::StringView AVersion, TypeNiveauCompatibilite ANiveau,
                                             TypeGenreNomNavigateur ANavigateur);
  static void ViderNavigateursCompatibilite();
  static TypeNiveauCompatibilite GetNiveauCompatibilite(core::StringView AUserAgent, core::Integer AEspace);
  static core::String ComposeLigneNavigateurCompatible(core::Integer AEspace, TypeGenreNomSysteme ASysteme,
                                                       core::StringView ATitre, TypeNiveauCompatibilite ANiveau);
  // Compares dotted versions part by part as numbers: -1, 0, 1.
  static int ComparerVersions(core::StringView A, core::StringView B);

 private:
  static std::vector<TypeNavigateurCompatibilite>& Table();
};

}  // namespace webserver
