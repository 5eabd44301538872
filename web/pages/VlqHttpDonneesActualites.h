#pragma once
// The news tab of the spaces ("PageActualites_Categories" and
// "PageActualites_Actualite") and the menus page ("PageMenus"). What a
// user may see of the news is decided here: an item outside his visible
// list is never written, not even its title. Reads the context's base and
// leaves every cursor as it was. Main thread only.
#include <functional>

#include "core/TableauIndex.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/HttpDivers.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::pages {

using web::protocol::TNoeudXml;
using webserver::TypeGenreEspace;

// What the news pages need beyond the base: the published address of an
// external file (none: "") and the secured form of a path for a session.
struct TypeContexteActualites {
  IGestionnaireFichiersPublies* Fichiers = nullptr;
  std::function<core::String(core::StringView AChemin, core::Cardinal ANumeroSession)> CheminSecurise;
};

class THttpDonneesActualites {
 public:
  THttpDonneesActualites() = delete;
  // The items of the connected user ("Utilisateur") or of the member shown
  // ("Membre"), before the tests of a shown item, in list order.
  static core::TCardinalDynArray ActualitesVisibles(TNoeudXml ARequete, const TContexteAppel& AContexte);
  // The item is shown today in the context's space: it exists, is no
  // questionnaire outside the parent space, is within its publication window
  // (today kept within the year), published, and of a published category.
  static bool ActualiteAffichee(const TContexteAppel& AContexte, core::Cardinal ANumero);

  static void Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                   const TypeContexteActualites& AFichiers);
  // The secured paths are the context's session's.
  static void Actualite(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                        const TypeContexteActualites& AFichiers);
  static void PageMenus(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte);
};

// Plugs the three pages into the user session's dispatch table.
void InscrireProducteursActualites(TypeContexteActualites AFichiers);

}  // namespace web::pages
