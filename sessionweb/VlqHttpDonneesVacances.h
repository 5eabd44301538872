#pragma once
// The holidays page of every space ("PageVacances"): the first and last
// dates of the school year, then each holiday period that does not start
// before the first date, in start order. Reads the current base, moves no
// cursor. Main thread only.
#include "webclient/Objet_SessionutilisateurXML.h"

namespace sessionweb {

class THttpDonneesVacances {
 public:
  THttpDonneesVacances() = delete;
  static void PageVacances(webclient::TNoeudXml AReponse);
};

// Plugs "PageVacances" into the user session's dispatch table.
void InscrireProducteurVacances();

}  // namespace sessionweb
