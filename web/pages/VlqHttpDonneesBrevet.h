#pragma once
// The brevet pages.
//
// The brevet record of a third-year student ("PageFicheBrevet": teacher,
// parent and student spaces): one line per discipline of his exam with his
// yearly average, the class's, the points counted and the bonus of the
// optional disciplines, the totals, the head's opinion and, for families,
// the competence pillars of the lower-secondary stage. Families see it only
// once the class publishes it, from its date on, and see the history-of-arts
// grade only from its own date (today is the installed clock's).
//
// The brevet appraisals of a class in one discipline
// ("PageAppreciationsBrevetParDiscipline": teacher space): the students who
// take it, with their exam, their yearly average and, where the teacher may
// write it, their annual appraisal; the class's average.
//
// Both compute over the whole year for their teacher (the record: the
// connected teacher in the teachers' space, none elsewhere; the appraisals:
// the request's), put back the current teacher, the calculation period and
// the cursors they move, and write nothing to the base. Main thread only.
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

// The writer of a page's own block of texts (a new "Traductions" category).
using TEcrivainTraductions = void (*)(web::protocol::TNoeudXml ANoeud, web::protocol::TNoeudXml ANoeudParametres,
                                      webserver::TypeGenreEspace& AGenreEspace);

struct TypeTraductionsBrevet {
  TEcrivainTraductions FicheBrevet = nullptr;
  TEcrivainTraductions AppreciationsBrevetParDiscipline = nullptr;
};

void PageFicheBrevet(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                     const TContexteAppel& AContexte, TEcrivainTraductions ATraductions = nullptr);
void PageAppreciationsBrevetParDiscipline(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                          const TContexteAppel& AContexte, TEcrivainTraductions ATraductions = nullptr);

// Plugs both into the user session's dispatch table, with their texts' writers.
void InscrireProducteursBrevet(const TypeTraductionsBrevet& ATraductions);

}  // namespace web::pages
