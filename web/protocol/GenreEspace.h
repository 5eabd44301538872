#pragma once
// Helpers on kinds of space: desktop and mobile counterparts, the rank order
// of the spaces' buttons and their captions.
#include "core/Types.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::protocol {

// 6 -> 3, 7 -> 2, 8 -> 1, 9 -> 0; any other kind unchanged.
inline TypeGenreEspace EspaceNonMobile(TypeGenreEspace AGenre) { return EspaceDeBureau(AGenre); }
// 0 -> 9, 1 -> 8, 2 -> 7, 3 -> 6; any other kind unchanged.
TypeGenreEspace EspaceMobileCorrespondant(TypeGenreEspace AGenre);
bool EstEspaceMobile(TypeGenreEspace AGenre);
// Ranks 1 to NombreEspaces(): teacher, school life, parent, student,
// company, inspector; any other rank gives Espace_Commun.
TypeGenreEspace EspaceDeRang(core::Integer ARang);
core::Integer NombreEspaces();
// "Espace" (translated, when asked), a space and the space's translated
// name; empty for a kind without a desktop page.
core::String LibelleEspace(TypeGenreEspace AGenre, bool AAvecPrefixe);
// The page of a desktop space ("professeur.html", ...); empty for the others.
core::String PageDEspace(TypeGenreEspace AGenre);

}  // namespace web::protocol
