#pragma once
// The multi-year follow-up of one student ("PageSuiviPluriannuel", parents'
// space): the class of each school year, then per meta-subject the
// student's and the class's averages year by year, the past years from the
// history kept in the base, the current one computed from the grades.
//
// The page moves the student and class tables onto the student and his
// class of the year and switches the calculation period to the year: all
// are put back, an exception included. It writes nothing to the base; a
// student who does not exist gets an empty answer. Main thread only.
#include "webclient/XmlDonneesProduit.h"
#include "webserver/PublicationServeurHttp.h"

namespace donneesweb {

class THttpDonneesStage {
 public:
  THttpDonneesStage() = delete;
  static void PageSuiviPluriannuel(webclient::TNoeudXml AReponse, webclient::TNoeudXml ARequete,
                                   webserver::TypeGenreEspace AGenreEspace);
};

// Plugs "PageSuiviPluriannuel" into the user session's dispatch table.
void InscrireProducteurStage();

}  // namespace donneesweb
