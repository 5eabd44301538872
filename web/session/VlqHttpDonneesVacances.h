#pragma once
// The holidays page of every space ("PageVacances"): the first and last
// dates of the school year, then each holiday period that does not start
// before the first date, in start order; and the holidays of a date range
// for the desktop gadget's calendar. Reads the context's base, moves no
// cursor. Main thread only.
#include "web/pages/ContexteAppel.h"
#include "web/protocol/Objet_SessionutilisateurXML.h"

namespace web::session {

class THttpDonneesVacances {
 public:
  THttpDonneesVacances() = delete;
  static void PageVacances(web::protocol::TNoeudXml AReponse, const web::pages::TContexteAppel& AContexte);
  // The requested "DateDebut" and "DateFin" as "PremiereDate" and
  // "DerniereDate", then in a category "Ferie" (number 0) each holiday
  // period overlapping that range, in start order.
  static void CalendrierFeriesEntreDates(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                                         const web::pages::TContexteAppel& AContexte);
};

// Plugs "PageVacances" into the user session's dispatch table.
void InscrireProducteurVacances();

}  // namespace web::session
