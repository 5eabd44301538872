#pragma once
// Results shared by the result pages, and the class's general appraisals
// before the council ("PageAppreciationsGenerales", teacher space): each
// student of the class over the period with his general average and the
// bulletin footer's appraisals of the slots asked for (a group of slots or
// one slot), those the class's bulletin shows.
//
// The page computes for the request's teacher over the request's period,
// both put back at the end; it writes nothing to the base and puts back
// every cursor it moves. A class without a bulletin for the period raises
// the bulletin table's missing-row error. Main thread only.
#include "business/assessment/Type_Note.h"
#include "core/Types.h"
#include "model/assessment/Type_Bulletin.h"
#include "web/pages/ContexteAppel.h"
#include "web/protocol/XmlDonneesProduit.h"

namespace model::assessment {
struct TypeBulletin;
}

namespace web::pages {

class THttpDonneesResultat {
 public:
  THttpDonneesResultat() = delete;
  // Leaves the student table on the student: his net general average in the
  // class over the calculation period in force.
  static business::assessment::TypeNote MoyenneGeneraleEleve(model::queries::TBaseXiVlq& ABase, core::Cardinal AEleve,
                                                             core::Cardinal AClasse);
  // "MoyenneEleve": the average, or -2 for a mark unless AAvecAnnotation.
  static web::protocol::TNoeudXml CreerMoyenneEleve(web::protocol::TNoeudXml ANoeud, business::assessment::TypeNote AMoyenne,
                                                bool AAvecAnnotation);
  // "LibelleAppreciation" of a slot the bulletin shows; nothing otherwise.
  static void CreerLibelleAppreciation(web::protocol::TNoeudXml ANoeud, const model::assessment::TypeBulletin& ABulletin,
                                       model::assessment::TypeAppreciationGenerale ASlot);
  // The student's "Appreciation" of a slot the bulletin shows over the
  // call's period (the one in force); nothing otherwise.
  static void CreerAppreciationGenerale(web::protocol::TNoeudXml ANoeud, const TContexteAppel& AContexte,
                                        const model::assessment::TypeBulletin& ABulletin,
                                        model::assessment::TypeAppreciationGenerale ASlot, core::Cardinal AClasse,
                                        core::Cardinal AEleve);
};

class THttpDonneesAppreciationsGenerales : public THttpDonneesResultat {
 public:
  static void Page(web::protocol::TNoeudXml AReponse, web::protocol::TNoeudXml ARequete,
                   const TContexteAppel& AContexte);
};

// Plugs "PageAppreciationsGenerales" into the user session's dispatch table.
void InscrireProducteurAppreciationsGenerales();

}  // namespace web::pages
