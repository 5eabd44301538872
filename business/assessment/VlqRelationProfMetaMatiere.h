#pragma once
// The teachers' meta-subject rows over the current base (BaseVlq): one row
// per (teacher, meta-subject, level), holding the running sums of the
// teacher's assignments there (averages, deviations above and below, and
// coefficients, each weighted by the assignment's coefficient). Lookups,
// and how the rows are found or created for an assignment, rebuilt for a
// teacher and recomputed when a subject changes meta-subject. Writes go
// through the Boolean wrappers, whose false answer is let go: the routine
// goes on. The routines put back the cursors they move, unless they say
// they leave the row table on a row.
#include <set>

#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"

namespace business::assessment {

using model::assessment::TypeRelationProfMetaMatiere;

class TRelationProfMetaMatiere {
 public:
  TRelationProfMetaMatiere() = delete;
  // The row of the triple; 0 when none (or no table).
  static Cardinal GetNumeroRelation(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau, Cardinal ANumeroProfesseur);
  // The same in the base of that rank.
  static Cardinal GetNumeroRelation(Cardinal A_iBase, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                    Cardinal ANumeroProfesseur);
  static bool EstUnArticleParDefaut(const TypeRelationProfMetaMatiere&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// True when the row exists; the row table is left on it.
bool ChercherRelationProfMetaMatiere(Cardinal ANumeroProfesseur, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau);
// For the current service's teacher, its subject's meta-subject and its level.
bool ChercherRelationProfMetaMatiereDuServiceCourant();
// The same with that service made current meanwhile; false when it does not exist.
bool ChercherRelationProfMetaMatiereDuServiceNumero(Cardinal ANumeroService);
// On the first existing service of the current assignment; when the row
// is missing and ACreer, it is created and the answer is the creation's.
bool ChercherRelationProfMetaMatiereDuDevoirCourant(bool ACreer);
// The row of the assignment, created when missing; 0 when none.
Cardinal NumeroRelationProfMetaMatiereDuDevoir(Cardinal ANumeroDevoir);

// The assignment's average and deviations, each weighted by its
// coefficient, and the coefficient, added to the row's sums.
void AjouterDevoirAuxSommes(TypeRelationProfMetaMatiere& ARelation, const model::assessment::TypeDevoir& ADevoir);
// Adds the assignment's weighted statistics to the row and writes it;
// nothing when its average is a mark or the row is gone.
void AccumulerDevoirDansRelationProfMetaMatiere(Cardinal ANumeroRelation, const model::assessment::TypeDevoir& ADevoir);

// The deletion's answer; false when the service has no row.
bool SupprimerRelationProfMetaMatiereDuService(Cardinal ANumeroService);
void SupprimerRelationsProfMetaMatiereDuProfesseur(Cardinal ANumeroProfesseur);
// Deletes the teacher's rows, then adds every assignment of his services
// into the row found or created for it.
void ReconstruireRelationsProfMetaMatiereDuProfesseur(Cardinal ANumeroProfesseur);
// The sums of the teacher's rows made again from the graded assignments of
// each of his services, co-teaching included, each into his row of the
// service's meta-subject and level (created when missing). Only rows whose
// sums change are written.
void RecalculerTotauxProfMetaMatiere(Cardinal ANumeroProfesseur);
// For a service (of a subject moving from meta-subject A to B): its
// teacher's rows at its level for A and for B are set to zero, B's created
// when missing, and their numbers added to ARelations. Nothing for a
// missing service or one without level.
void ReinitialiserRelationsProfMetaMatiereDuService(Cardinal ANumeroService, Cardinal ANumeroMetaMatiereA,
                                                    Cardinal ANumeroMetaMatiereB, std::set<Cardinal>& ARelations);
// The subject's services' rows of both meta-subjects are recomputed from
// the assignments of the services each row stands for; a row left without
// service goes.
void RecalculerRelationsProfMetaMatiereDeLaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiereA,
                                                   Cardinal ANumeroMetaMatiereB);

// The teacher's only service of that level and meta-subject: over his rows
// (sub-services included), at most one has them, this one counted.
bool EstLeSeulServiceDuProfesseurPourLaMetaMatiere(const model::assessment::TypeService& AService);

}  // namespace business::assessment
