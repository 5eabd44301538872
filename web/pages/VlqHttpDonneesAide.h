#pragma once
// The appraisal assistant ("PageAssistantSaisieAppreciations", teacher
// space): the ready-made appraisal texts of the teacher and of the school,
// by family, for the families an appraisal tab uses; and the help of a
// space ("Aide"), built at each call from the three help files under the
// program's "wwwroot/aide/".
//
// A help file that is missing or not XML reads as an empty document: the
// answer then holds what the other files give, at least the two empty
// lists. The nodes the help walks with are held for one call only. Both
// pages write nothing to the base and move no cursor. Main thread only.
#include <filesystem>

#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesAssistantSaisieAppreciations {
 public:
  THttpDonneesAssistantSaisieAppreciations() = delete;
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
};

class THttpDonneesAide {
 public:
  THttpDonneesAide() = delete;
  // The help of the context's space.
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
  // The folder the help files are read under ("wwwroot/aide/" is added):
  // the program's folder unless a test gives another; empty restores it.
  static void FixerRepertoireApplication(const std::filesystem::path& ARepertoire);
};

// Plugs "PageAssistantSaisieAppreciations" and "Aide" into the user
// session's dispatch table.
void InscrireProducteursAide();

}  // namespace web::pages
