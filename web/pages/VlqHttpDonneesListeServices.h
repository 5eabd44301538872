#pragma once
// The teaching services a teacher chooses among ("ListeServices", teacher
// space), and the walker that places services in a tree of "Service"
// nodes: a sub-subject service under its subject service, an attached
// service under the one it is attached to. The bulletin pages build their
// service lines with the same walker.
//
// The list computes over the request's period for its duration (the
// teacher in force kept) and puts it back; it writes nothing to the base
// and puts back every cursor it moves. A class or group naming no row gives
// an empty "Liste". Main thread only.
#include <functional>

#include "business/assessment/ContextePeriodeNotation.h"
#include "core/Types.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

class THttpDonneesListeServices {
 public:
  THttpDonneesListeServices() = delete;

  // What one walk knows besides the service: made by the walk's caller.
  struct TypeContexteParcours {
    core::Cardinal Professeur = 0;
    business::assessment::TypeChoixNotation Choix = business::assessment::TypeChoixNotation::TousLesDevoirs;
    core::Cardinal Periode = 0;
    business::assessment::TypeGenreNotation GenreNotation = business::assessment::TypeGenreNotation::Aucun;
    bool EstProfPrincipal = false;
  };

  // Writes the node of the service table's current service under the
  // parent and answers it (null when it writes nothing).
  using TCreerNoeud = std::function<web::protocol::TNoeudXml(web::protocol::TNoeudXml APere)>;

  static void Liste(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                    const TContexteAppel& AContexte);
  // One step of the walk for the service table's current service: when it
  // is active for the walk's choice and period, its node goes under its
  // parent's node among ANoeud's "Service" children (the parent's written
  // first when missing, with the service table on the parent). AContexte is
  // the call in force, over its calculation period. The service cursor
  // comes back as it was.
  static void ParcourirService(web::protocol::TNoeudXml ANoeud, const TContexteAppel& AContexte,
                               const TypeContexteParcours& AParcours, const TCreerNoeud& ACreerNoeud);
  // The node of one service with its subject, class, group and teachers;
  // null for a number naming no row.
  static web::protocol::TNoeudXml CreerNoeudService(web::protocol::TNoeudXml ANoeud, model::queries::TBaseXiVlq& ABase,
                                                    core::Cardinal AService);
  // Whether the service is active for the choice and period, the class's
  // notation kind deciding the whole year.
  static bool EstActif(model::queries::TBaseXiVlq& ABase, core::Cardinal AService,
                       business::assessment::TypeChoixNotation AChoix, core::Cardinal APeriode,
                       business::assessment::TypeGenreNotation AGenre);
};

// The call over the period and choice a request names, for the teacher the
// business objects already work for: what a page that computes over a
// period, and for no teacher of its own, puts in force (TPorteeContexte).
TContexteAppel SurLaPeriode(const TContexteAppel& AContexte, core::Cardinal APeriode,
                            business::assessment::TypeChoixNotation AChoix);

// Plugs "ListeServices" into the user session's dispatch table.
void InscrireProducteurListeServices();

}  // namespace web::pages
