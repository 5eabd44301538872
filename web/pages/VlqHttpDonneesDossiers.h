#pragma once
// A student's school-life files ("PageDossiers"): the titles, each file of
// the calculation period with its elements, the counts of each kind of
// event, and a message when no file is listed. Outside the teacher space
// only the files and elements published on the web are listed.
//
// The page sets the grade business objects' calculation period (in the
// teacher space to the requested period and kind, elsewhere to the whole
// school year) and leaves it so; it moves no cursor and writes nothing to
// the base. A file or element whose rows are missing is left out.
//
// The teacher space shows unpublished health, social and behaviour files:
// there the page answers only for a student of a class or group the
// teacher teaches, or of whom he is principal teacher, during the year. For
// any other student it writes nothing, so the answer holds the dispatch's
// "Chrono" alone, as a refusal does. Main thread only.
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesDossiers {
 public:
  THttpDonneesDossiers() = delete;
  // The context's user is the connected one (the teacher in his space).
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
  // The teacher may see the student's unpublished files.
  static bool ProfesseurPeutVoirDossiers(core::Cardinal AProfesseur, core::Cardinal AEleve);
};

// Plugs "PageDossiers" into the user session's dispatch table.
void InscrireProducteurDossiers();

}  // namespace web::pages
