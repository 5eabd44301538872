#pragma once
// The data of the common page, shown before any login: the school's name,
// the version, and for each published space, in button order, the school
// year's caption and first date and the space's button (its name and text
// colour from the space's publication settings, and its page).
#include <functional>

#include "web/pages/ContexteAppel.h"
#include "web/pages/VlqHttpDonneesDivers.h"

namespace web::pages {

class THttpDonneesPageCommune {
 public:
  // The version text of the running program, for "Version"; the program
  // installs it (empty until then, and again after a reset of the process
  // context).
  static std::function<String()>& VersionProgramme();
  // Fills the answer node from the context's base; the parameter node is not
  // read. Outside any producer's call: the shell gives ContexteHorsAppel().
  static void Page(TNoeudXml ANoeud, TNoeudXml ANoeudParametres, const TContexteAppel& AContexte);
  // "LienSiteQuorvel" and "Version" under ANoeud.
  static void AjouterVersion(TNoeudXml ANoeud);
};

}  // namespace web::pages
