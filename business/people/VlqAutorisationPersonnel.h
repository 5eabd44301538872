#pragma once
// Staff authorisation profiles of the current base (or of a base by rank):
// the lookup of a profile by its exact label, whether it can be deleted,
// and what a staff member may do on the web, which the staff space asks page
// by page. Missing staff members or profiles answer false, 0 or the empty
// text; nothing raises once a base is current.
#include "business/people/CadreObjetsVlq.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"

namespace business::people {

class TAutorisationPersonnel {
 public:
  TAutorisationPersonnel() = delete;

  // The first profile at or after the record's label in the label index,
  // kept only when its label is the same bytes (case, blanks and length
  // count); 0 otherwise.
  static Cardinal GetArticleNumero(Cardinal A_IBase, const model::shared::TypeAutorisationPersonnel& AAutorisation);
  static Cardinal GetArticleNumero(const model::shared::TypeAutorisationPersonnel& AAutorisation);
  // The profile exists and a staff member points to it.
  static bool ArticleReference(Cardinal ANumero);
  // A built-in profile, or one in use.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  static String StrInfos(const model::shared::TypeAutorisationPersonnel&) { return {}; }
  static String StrInfos(Cardinal) { return {}; }
  static String StrLibelle(Cardinal ANumero);
  // False for a missing row; else true when the mode's element grants none
  // of grid absences, roll call, letters, SMS, news, agenda and menus (the
  // entry flag, reasons, meals, boarding and the simplified roll call do not
  // count).
  static bool LeProfilDAutorisationEstVide(Cardinal ANumero,
                                           model::shared::TypeModeConnectionPersonnel AModeConnection);

  // One right of the web element of the staff member's profile.
  static bool LaPersonneEstAutoriseeASaisir(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirGrilleAbsence(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierMotifs(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierAbsencesRepas(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAModifierAbsencesInternat(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeASaisirFeuilleAppel(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstLimiteeEnSaisieSimplifieeDAbsence(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAEnvoyerCourrier(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAEnvoyerSMS(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterActualites(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterAgenda(Cardinal ANumeroPersonnel);
  static bool LaPersonneEstAutoriseeAConsulterMenus(Cardinal ANumeroPersonnel);
};

}  // namespace business::people
