#pragma once
// For the pages' tests: a test's base served to the pages while the object
// lives (the bindings and the dispatch read it), and a call's context on it.
#include "model/queries/BaseXiVlq.h"
#include "web/pages/ContexteAppel.h"

namespace web::pages::essai {

class TBaseServieEssai {
 public:
  explicit TBaseServieEssai(model::queries::TBaseXiVlq& ABase) {
    InstallerSourceBaseServie([&ABase]() -> model::queries::TBaseXiVlq& { return ABase; });
  }
  ~TBaseServieEssai() { InstallerSourceBaseServie(nullptr); }
  TBaseServieEssai(const TBaseServieEssai&) = delete;
  TBaseServieEssai& operator=(const TBaseServieEssai&) = delete;
};

// A call on ABase from that space and user, the teacher set for a teachers'
// space, the calculation period the one in force.
inline TContexteAppel ContexteEssai(model::queries::TBaseXiVlq& ABase,
                                    webserver::TypeGenreEspace AEspace = webserver::TypeGenreEspace::Espace_Commun,
                                    core::Cardinal AUtilisateur = 0) {
  TContexteAppel c{.Base = ABase};
  c.Espace = AEspace;
  c.NumeroUtilisateur = AUtilisateur;
  if (EstEspaceProfesseur(AEspace)) c.Professeur = AUtilisateur;
  c.Periode = business::assessment::TContextePeriodeNotation::Courant();
  return c;
}

}  // namespace web::pages::essai
