#pragma once
// A student's teaching team ("PageEquipePedagogique", parents' space): one
// "Professeur" per teacher of the team, with his e-mail when he receives
// the parents' messages, a mark when he is principal teacher of the
// student's class, and the services he teaches the student (sub-subject
// services nested under their subject service).
//
// A teacher who is in the team through several classes or groups is
// listed once, his services gathered under him. A service concerns the
// student when it is over one of his classes of the year without a group,
// or over one of his groups without a class. Missing rows are left out;
// the page moves no cursor and writes nothing. Main thread only.
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesEquipePedagogique {
 public:
  THttpDonneesEquipePedagogique() = delete;
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
};

// Plugs "PageEquipePedagogique" into the user session's dispatch table.
void InscrireProducteurEquipePedagogique();

}  // namespace web::pages
