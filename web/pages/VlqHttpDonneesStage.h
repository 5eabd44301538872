#pragma once
// The multi-year follow-up of one student ("PageSuiviPluriannuel", parents'
// space): the class of each school year, then per meta-subject the
// student's and the class's averages year by year, the past years from the
// history kept in the base, the current one computed from the grades.
//
// The page moves the student and class tables onto the student and his
// class of the year and computes over the year (TPorteeContexte): all are
// put back, an exception included. It writes nothing to the base; a
// student who does not exist gets an empty answer.
//
// The internship tab: the list of a student's internships (or, in the
// company space, of the tutor's trainee) with the kinds of follow-up event
// and the places ("PageStage.General"), and the follow-up sheet of one
// internship ("PageAppreciationFinDeStage"): dates, subject, company, tutors
// with their appraisals, referent teachers and the dated events, and
// whether the user may follow and edit it. The sheet is given only for an
// internship of the requested student; the dispatch has checked that
// student and user against the session. Main thread only.
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesStage {
 public:
  THttpDonneesStage() = delete;
  static void PageSuiviPluriannuel(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                   const TContexteAppel& AContexte);
  static void PageGeneral(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                          const TContexteAppel& AContexte);
  // Editing: always for the tutor; for a teacher when he is a referent of
  // the internship, else as his rights profile's web right says.
  static void PageSuivi(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                        const TContexteAppel& AContexte);
};

// Plugs "PageSuiviPluriannuel" and the two internship pages into the user
// session's dispatch table.
void InscrireProducteurStage();

}  // namespace web::pages
