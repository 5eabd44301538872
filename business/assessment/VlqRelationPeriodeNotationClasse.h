#pragma once
// The settings of a class in a notation period, read from the current base's
// class-period rows: coefficient, rounding, closure of grades and
// appraisals, report-card model, school-life closing date. A missing row
// reads as the defaults: coefficient 256 (1.00), no rounding, nothing
// closed, no model, no date. Every read leaves the tables' cursors as it
// found them, except the searches and the three reads that say they leave
// the class-period table on the row they looked for.
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "core/Types.h"
#include "model/assessment/Type_ArrondiMoyenne.h"
#include "objectdb/InterfacesNetBase.h"

namespace model::assessment {
struct TypeRelationPeriodeNotationClasse;
}

namespace business::assessment {

using model::assessment::TypeArrondi;
using model::assessment::TypeRelationPeriodeNotationClasse;

class TRelationPeriodeNotationClasse {
 public:
  // Copies the row of (class, period) into ARelation; unchanged without one.
  static void GetArticle(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse,
                         TypeRelationPeriodeNotationClasse& ARelation);
  static Cardinal GetArticleNumero(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
  static bool EstUnArticleParDefaut(const TypeRelationPeriodeNotationClasse&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal ANumero) {
    return EstUnArticleParDefaut(ANumero) || ArticleReference(ANumero);
  }
};

// Leave the class-period table on the row found (none when absent).
bool ChercherRelationPeriodeNotationClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
bool ChercherRelationDeLaClasseCourante(Cardinal ANumeroPeriodeNotation);
// The row's model when the period suits the class's notation kind
// (trimesters 1 to 3, semesters 4 and 5, the year 6, and period 0 and the
// user periods for each), else 0; leaves the class-period table on the row.
Cardinal NumeroBulletinDeLaPeriodePourLaClasseCourante(Cardinal ANumeroPeriodeNotation);
Cardinal NumeroBulletinDeLaPeriodeEtDeLaClasseNumero(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
core::Word CoefficientDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
TypeArrondi ArrondiDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
bool NotationClotureePourLaPeriodeEtLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
bool AppreciationClotureePourLaPeriodeEtLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
// A service of a class reads its class's row; a group service without class
// is closed when one of its parts' classes is; a service with neither is
// not. Grades only: false for a period the service is not active in.
bool NotationClotureePourLaPeriodeEtLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
bool AppreciationClotureePourLaPeriodeEtLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
// Grades or appraisals closed, without the activity test.
bool PeriodeClotureePourLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
// The same test made in two steps, for a caller that asks it of many
// periods of one service: the classes whose rows decide (the service's
// class, or its parts' classes for a group service; none for a service
// with neither), then a period over them.
std::vector<Cardinal> ClassesDeCloturePourLeService(Cardinal ANumeroService);
bool PeriodeClotureePourLesClasses(Cardinal ANumeroPeriodeNotation, const std::vector<Cardinal>& AClasses);
// Grades or appraisals closed on the class's row of the period.
bool PeriodeClotureePourLaClasse(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroClasse);
bool PeriodeVerrouilleePourLeService(Cardinal ANumeroPeriodeNotation, Cardinal ANumeroService);
// A user period's own end date; else the row's date, 0 without a row; leaves
// the class-period table on the row.
TDateTime DateClotureVSDeLaPeriodePourLaClasse(Cardinal ANumeroClasse, Cardinal ANumeroPeriodeNotation);
// The end of the official period whose current translated label is exactly
// ALibelle (trimesters, semesters, the year); 0 for any other text.
TDateTime DateFinPeriodeOfficielleDuLibelle(const core::String& ALibelle);

// Every row in row-number order; the rows of the current class by period,
// from period 0.
bool ParcourirRelationsPeriodeNotationClasse(const TRappelParcours& ARappel);
bool ParcourirRelationsDeLaClasseCourante(const TRappelParcours& ARappel);

// Updates, each through one write of the class-period service whose
// failure is ignored (the walks go on).
// Every row of the current class to no rounding.
void SupprimerArrondisDeLaClasseCourante();
// A row of the period for every class lacking one; true.
bool CreerRelationsClassesDeLaPeriode(Cardinal ANumeroPeriodeNotation);
// On the current row: the closing date from its period's label (0 when
// the label names no official period, or the period row is missing).
void RecalerDateClotureVSRelationCourante();
// On the current row and the current class: the standard model for period
// 0 and for the standard periods that do not suit the class's kind.
void AppliquerBulletinStandardRelationCourante();
// On the current row: grades, then appraisals, reopened.
void DecloturerRelationCourante();

// The correction of the rows of a base loaded from a file or an older
// version: run by the load sequence only, never on the stream of a current
// base. When the load converts the base, the standard models, period 0
// reopened, the year's closing dates and a period-0 row for every class;
// in every load, closing dates outside the school year recomputed.
void ConvertirRelationsPeriodeNotationClasse(const objectdb::TChargementBase& AChargement);

}  // namespace business::assessment
