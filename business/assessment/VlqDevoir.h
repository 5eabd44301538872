#pragma once
// Assignments of the current base (BaseVlq): lookups by identifier and by
// creation instant, whether grading is closed for one, their display texts,
// the walks over them, the statistics of an assignment (average and mean
// deviations) with the running sums of its teacher, meta-subject and level,
// and the corrections that link every assignment to the right services.
// Stateless: every cursor moved is put back unless a routine says it
// positions one; writes go through the Boolean wrappers, whose false result
// is ignored unless a routine says otherwise. Main thread only.
#include "business/assessment/ParcoursVlq.h"
#include "core/Types.h"
#include "model/assessment/TableVlq_Devoir.h"

namespace business::assessment {

using model::assessment::TypeDevoir;

class TDevoir {
 public:
  TDevoir() = delete;
  // Searched on the (creation instant, service) index from the value's key:
  // the row found there when its creation instant is exactly the value's
  // (whatever its service); 0 otherwise.
  static Cardinal GetArticleNumero(const TypeDevoir& ADevoir);
  static Cardinal GetArticleNumero(Cardinal ARangBase, const TypeDevoir& ADevoir);
  // One of its links has its main or second period closed for grades for
  // the link's service.
  static bool NotationClotureePourLeDevoirNumero(Cardinal ANumero);
  // Changed in the teacher edition since the last import; false for no row.
  static bool DevoirNumeroModifieDansBrisquet(Cardinal ANumero);
  // Emptied, then the assignments of the active period in creation order.
  static void ListeDevoirsDeLaPeriodeActive(TCardinalDynArray& AListe);
  // Emptied, then: for an assignment of a group service, the sons of that
  // service without a link to it; otherwise its own service when it has no
  // link to it. Raises the missing-row exception for no row.
  static void ListeServicesSansRelationsDevoirServiceAvecDevoirNumero(Cardinal ANumeroDevoir,
                                                                      TCardinalDynArray& AListe);
  // One of the services linked to the assignment has that service as father.
  static bool LieAuUnServiceFilsDuServiceNumero(Cardinal ANumeroDevoir, Cardinal ANumeroService);
  // "/" and the scale without decimals; empty for no row.
  static core::String StrBareme(Cardinal ANumero);
  // "dd/mm/yy à hh:nn" of the creation instant; empty when its day is 0 or
  // for no row.
  static core::String StrDateCreation(Cardinal ANumero);
  // "Ident = <ident> > Service = <label> > Créé le = <creation>"; for no
  // row "Le devoir numéro <n> n'existe plus".
  static core::String StrInformations(Cardinal ANumero);
};

// Leaves the assignment table on the row of that identifier; false, the
// table unmoved, when none has it.
bool AccederAuDevoirDIdent(Cardinal AIdent);
Cardinal NumeroDevoirDIdent(Cardinal AIdent);
// 0 for no row.
Cardinal IdentDuDevoirNumero(Cardinal ANumero);
bool DevoirCourantModifieDansBrisquet();
void EffacerModificationClientDevoirCourant();

// The teacher/meta-subject/level row the assignment's statistics go to:
// that of its service's teacher, meta-subject and level; 0 when none.
Cardinal NumeroRelationProfMetaMatiereExistanteDuDevoir(Cardinal ANumero);
// The average and mean deviations recomputed from the grades, and the
// running sums of the assignment's row moved from the old figures to the
// new ones (set to 0 when its last graded result goes). Nothing until the
// grade series of the people layer is installed (TTestsDevoirs).
void CalculerMoyenneEtEcartsDuDevoir(Cardinal ANumero);
// The assignment's figures, times its coefficient, added to its row's sums.
void AjouterDevoirAuxStatistiquesProfMetaMatiere(Cardinal ANumero);
void RecalculerStatistiquesDesDevoirsDuProfesseur(Cardinal ANumeroProfesseur);

// Callback over services: ADonnees is a Cardinal* holding the assignment.
// Nothing when it is linked to the current service; moved to it when it is
// linked to one of its sons; linked to it otherwise, in the first standard
// period of its class's kind. Answers false.
bool RattacherDevoirAuServiceCourant(void* ADonnees);
// Every assignment: one whose service is missing or none of whose links
// leads to a service goes to the service of a link (its father for a
// service with a group) or is deleted; then it is attached to its service
// (to each son of a group service); with AEffacerModificationClient its
// teacher-edition flag is cleared.
void CorrigerDevoirs(bool AEffacerModificationClient);
// CorrigerDevoirs(false) while the loaded base is being converted.
void CorrigerDevoirsApresChargement();
// After an import: CorrigerDevoirs(false), then, with AAvecRecalcul, each
// assignment left has its average and deviations recomputed from its grades.
void VerifierDevoirs(bool AAvecRecalcul);

// Every assignment, in creation order, made current.
bool ParcourirDevoirs(const TRappelParcours& ARappel);
// For each service of the current class, part services included, its own
// assignments (ASansDedoublonnage passed on, every other option off).
bool ParcourirDevoirsDeLaClasseCourante(const TRappelParcours& ARappel, bool ASansDedoublonnage);
// For each service of the current teacher, its own assignments.
bool ParcourirDevoirsDuProfesseurCourant(const TRappelParcours& ARappel);

}  // namespace business::assessment
