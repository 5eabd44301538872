#pragma once
// The agenda tab of the spaces ("PageAgenda"): the published events of the
// school calendar addressed to the user, for one week, clipped to it, with
// their attached school files, and the weeks of the year in which the user
// has events at all. A teacher, an inspector or a staff member gets what is
// addressed to him; the parent, student and company spaces what is
// addressed to the member student's classes and groups and meant for the
// space's public. The mobile spaces list nothing. Main thread only.
#include "core/Domaine.h"
#include "core/TableauIndex.h"
#include "web/pages/ContexteAppel.h"
#include "web/pages/VlqHttpDonneesActualites.h"

namespace web::pages {

class THttpDonneesAgenda {
 public:
  THttpDonneesAgenda() = delete;
  // The week of a date: (day - first day of week 1) div 7 + 1, truncated
  // toward zero as the year's weeks are counted.
  static core::Integer SemaineDeDate(core::TDateTime APremierJour, core::TDateTime ADate);
  // The events addressed to the member student's classes, then to his
  // groups, kept when meant for the space's public, each once, in the order
  // found.
  static core::TCardinalDynArray EvenementsDeLEleve(const TContexteAppel& AContexte, core::Cardinal AEleve);
  // The events of the user of the request ("Utilisateur", "Membre") in the
  // context's space; none in the other spaces.
  static core::TCardinalDynArray EvenementsDeLUtilisateur(TNoeudXml ARequete, const TContexteAppel& AContexte);
  // "PieceJointe" for each school file attached to the event, with its
  // secured "Url"; addresses are not written.
  static void AjouterPiecesJointesEvenement(TNoeudXml AEvenement, core::Cardinal ANumero,
                                            const TContexteAppel& AContexte, const TypeContexteActualites& AFichiers);
  // "ListeEvenements" of the week "NumeroSemaine", then "DomaineDePresence".
  static void Page(TNoeudXml AReponse, TNoeudXml ARequete, const TContexteAppel& AContexte,
                   const TypeContexteActualites& AFichiers);
};

// Plugs "PageAgenda" into the user session's dispatch table.
void InscrireProducteurAgenda(TypeContexteActualites AFichiers);

}  // namespace web::pages
