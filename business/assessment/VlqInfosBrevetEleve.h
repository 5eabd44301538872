#pragma once
// A student's national-exam information (the jury's opinion, the regional
// language at level A2, the foreign language taken) and the relations of a
// student with the period settings of a teaching service, which carry his
// bonus. The writes fetch their service from the current base's proxies
// (model::contracts::GetServiceInfosBrevetEleve and
// GetServiceRelationEleveService find them by GUID) and answer true for
// success, false for any failure (an error result, an exception, a missing
// base, table or service): nothing gets out.
#include "business/assessment/ParcoursVlq.h"
#include "core/Resultat.h"
#include "core/Types.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using core::String;
using model::assessment::TypeAvisBrevet;

// ---- exam information

// On success the exam-information table is on the new row.
bool CreerInfosBrevetEleve(Cardinal ANumeroEleve, Cardinal ANumeroRelationElevePilier);
bool ModifierRelationElevePilierInfosBrevet(Cardinal ANumeroInfosBrevet, Cardinal ANumeroRelationElevePilier);
// Puts the table on the student's row; true when exactly one was found.
bool ChercherInfosBrevetDeLEleve(Cardinal ANumeroEleve);
// Of the student table's current row; Avis_NonRempli without a row.
TypeAvisBrevet AvisBrevetDeLEleveCourant();
// The translated text of an opinion; "not filled in" (when asked) or empty otherwise.
String TexteAvisBrevet(TypeAvisBrevet AAvis, bool AAvecNonRempli);

class TInfosBrevetEleve {
 public:
  // The student's row; 0 when he has none.
  static Cardinal GetArticleNumero(Cardinal ANumeroEleve);
  // The subject of his foreign-language service; empty without one.
  static String StrLibelleMatiereLVEDEleve(Cardinal ANumeroEleve);
  // 1 validated, 2 not validated, 3 absent; 0 without a row.
  static Cardinal EvaluationA2LangueRegionaleDEleve(Cardinal ANumeroEleve);
  // The display text of that value; any other value leaves AChaine as it was.
  static void StrEvaluationA2LangueRegionaleDEleve(Cardinal ANumeroEleve, String& AChaine);
  // The distinct values of the students, in the order first met.
  static void EvaluationA2LangueRegionaleDeTableauEleves(const TCardinalDynArray& AEleves,
                                                         TCardinalDynArray& AEvaluations);
};

// ---- student-service relations

// On success the relation table is on the new row.
bool CreerRelationEleveService(Cardinal ANumeroEleve, Cardinal ANumeroRelationPeriodeService, Cardinal ABonus);
// For the period settings of (service, period); nothing (false) when they do not exist.
bool CreerRelationEleveServicePourPeriode(Cardinal ANumeroEleve, Cardinal ANumeroService, Cardinal ANumeroPeriode,
                                          Cardinal ABonus);
bool ModifierRelationPeriodeServiceDeRelation(Cardinal ANumeroRelation, Cardinal ANumeroRelationPeriodeService);
bool ModifierRelationPeriodeServiceDeRelationCourante(Cardinal ANumeroRelationPeriodeService);
bool SupprimerRelationEleveService(Cardinal ANumeroRelation);
bool SupprimerRelationEleveServiceCourante();
// True for an empty list, without a call.
bool SupprimerRelationsEleveService(const TCardinalDynArray& ARelations);

// The current relation moved between the standard periods when the marking
// rhythm changes: 1 towards the trimesters, 2 towards the semesters, 3
// towards the year. A period with no counterpart loses the relation; the
// year split into trimesters or semesters gives one relation per part, each
// with the same bonus. Other modes and periods change nothing.
enum class TypeConversionPeriodeRelation : uint8_t { VersTrimestres = 1, VersSemestres = 2, VersAnnee = 3 };
void ConvertirPeriodeRelationEleveServiceCourante(TypeConversionPeriodeRelation AMode);

// Each relation of the student table's current row, current in turn (in
// the index's order, collected first); stops at the first true, which it
// answers. The relation table's cursor comes back afterwards.
bool ParcourirRelationsEleveServiceDeLEleveCourant(const TRappelParcours& ARappel);

}  // namespace business::assessment
