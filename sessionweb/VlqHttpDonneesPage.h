#pragma once
// The structure of a space, the first page data its scripts ask for
// ("FonctionParametres"): the space's published tab tree, the settings
// shared by every space, the texts, then the school year, the weekly grid
// and the hours. Mobile spaces get instead the short list of tabs their
// desktop space publishes. Also the small structural answers
// ("TraitementEnCours", "PageCompte") and the tabs' captions, which the
// texts of the scripts use too. A missing node of the publication tree
// writes nothing. Main thread only.
#include "webclient/Objet_SessionutilisateurXML.h"

namespace sessionweb {

using webclient::TNoeudXml;
using webserver::TypeGenreEspace;

inline constexpr unsigned kNombreGenresOnglet = 64;

// The tab's caption for that space kind; "" for a genre without one or 64
// and above.
core::String StrLibelleOnglet(unsigned AGenreOnglet, TypeGenreEspace AGenreEspace);
// The caption on printouts: the timetable tabs only.
core::String StrLibelleImpressionOnglet(unsigned AGenreOnglet);

// The host of the maker's site serving the teachers' manual: a setting,
// empty by default; the path and the query are fixed.
class TReglageManuelEnseignant {
 public:
  static core::String& Hote();
  static void Reinitialiser() { Hote().clear(); }
};

class THttpDonneesPage {
 public:
  // AGenreEspace is set from the request's "Espace" "G".
  static void Espace(TNoeudXml AReponse, TNoeudXml ARequete, TypeGenreEspace& AGenreEspace);
  // "Traitement" with its "N" while the input ring still holds that entry.
  static void PageTraitementEnCours(TNoeudXml AReponse, TNoeudXml ARequete,
                                    webclient::THttpBufferSaisieClientLeger* ABuffer);
  static void PageCompte(TNoeudXml AReponse, TypeGenreEspace AGenreEspace);
};

// Plugs "FonctionParametres", "TraitementEnCours" and "PageCompte" into the
// user session's dispatch table.
void InscrireProducteursDonneesPage();

}  // namespace sessionweb
