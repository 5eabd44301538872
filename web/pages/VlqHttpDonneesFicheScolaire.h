#pragma once
// The grades page of a teaching service ("PageNotes", teacher space): for
// one service and one grading period, the classes concerned with their
// periods, the students with their bonus and memberships, the assignments
// with every student's grade, and the grading parameters of the service
// and of those it stands with. A part of a group service is shown through
// its group service.
//
// The page computes for the request's teacher (the caller's put back at the
// end) and sets the calculation period and the official period's kind
// (left as set), the current service and its class; it writes nothing to
// the base and puts back the cursors of the class, group, service and
// period-service tables. A request naming no
// service, or a service the teacher does not teach, gets the session's
// error node alone. Main thread only.
//
// The school record of one student ("PageFicheScolaire", teacher space):
// his averages per teaching service over each period of the class's
// marking scheme and over the year, the year's appraisals, and on request
// the class's statistics; a teacher who is not a principal teacher of the
// class sees his own services only. The calculation period is switched per
// column and put back (the teacher in force kept), and so are the student,
// class, service and group cursors; nothing is written.
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesFicheScolaire {
 public:
  THttpDonneesFicheScolaire() = delete;
  static void PageNotes(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                        const TContexteAppel& AContexte);
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
};

// Plugs "PageNotes" and "PageFicheScolaire" into the user session's dispatch table.
void InscrireProducteurFicheScolaire();

}  // namespace web::pages
