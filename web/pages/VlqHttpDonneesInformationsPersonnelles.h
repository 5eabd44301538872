#pragma once
// A parent's or a teacher's own contact details and consents
// ("PageInfosPerso"): names, address, e-mail and mobile telephone, then
// whether he may change them and what he agrees to receive; a parent also
// gets, per child, the recipient flags of that link. The person is the
// request's "Utilisateur", which the dispatch has checked to be the
// session's own user. The corrections come back through the input ring; the
// page writes nothing. A person who cannot be read gets the empty answer.
// Main thread only.
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesInformationsPersonnelles {
 public:
  THttpDonneesInformationsPersonnelles() = delete;
  // The parents' and the teachers' spaces only; any other answers nothing.
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
};

// Plugs "PageInfosPerso" into the user session's dispatch table.
void InscrireProducteurInformationsPersonnelles();

}  // namespace web::pages
