#pragma once
// The report-card models of the current base (BaseVlq): lookups by name,
// whether a model is used or may go, the evolution tolerance of a class's
// model, what the current model shows, the models of a group's classes, and
// the conversion of the models of an older base at load. Reads leave every
// cursor as they found it; the writes go through the bulletin service.
#include "business/assessment/BaseVlqCourante.h"
#include "business/assessment/Type_Note.h"
#include "core/TypeVersion.h"
#include "model/assessment/Type_Bulletin.h"
#include "model/contracts/Contrats.h"
#include "objectdb/XiClientServeur.h"

namespace model::assessment {
struct TypeBulletin;
}
namespace model::queries {
struct TypePeriodeNotationCalcul;
}

namespace business::assessment {

using model::contracts::GetServiceBulletin;
using model::contracts::IServiceBulletin;

class TBulletin {
 public:
  // The model of that name, trimmed and compared ignoring case and accents,
  // found from the name index's first row at or after it; 0 when none. The
  // base number form reads the base registered under it (0 for none).
  static Cardinal GetArticleNumero(Cardinal ARangBase, const core::String& ANom);
  static Cardinal GetArticleNumero(const core::String& ANom);
  static bool Existe(const core::String& ANom) { return GetArticleNumero(ANom) != 0; }
  // Some period of some class names the model; false for no model.
  static bool ArticleReference(Cardinal ANumero);
  // A built-in model, or one in use.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  // Empty for no model.
  static core::String StrNom(Cardinal ANumero);
};

// False on an error result, a missing service or any exception.
bool ModifierBulletin(Cardinal ANumeroBulletin, const model::assessment::TypeBulletin& ABulletin);

// The models of a base of version AVersion, in the main index's order,
// each saved with ModifierBulletin (its outcome ignored): below 10.0.0.8 the
// old first-aid heading text becomes the current one (not when the old text
// translates to nothing); below 11.0.0.0 the five absence and lateness flags
// of the header and footer go off.
void CorrigerBulletinsAnciennesVersions(const core::TypeVersion& AVersion);

// The tolerance of the model of the class for the current period (the
// table's first model when it names none), in points: tenths / 10; 0 for
// none or a missing class.
TypeNote ToleranceEvolutionDeLaClasse(Cardinal ANumeroClasse);
// How many of the current model's three teachers' appraisal columns show.
Cardinal NombreAppreciationsAffichees();
// Adds to AListe, kept ascending without repeats, the model of the
// context's period for the class of each student of the current group
// between the context's dates (models 0 left out).
void BulletinsDesClassesDuGroupe(core::TCardinalDynArray& AListe, const model::queries::TypePeriodeNotationCalcul& AContexte);
// The current model shows that guidance kind and the current grading period
// suits it (T2 requests and council opinions in the second trimester or the
// first semester; T3 requests and council decisions in the third trimester,
// the second semester or a year-long period).
bool OrientationVisibleSurBulletin(model::assessment::TypeGenreOrientation AGenreOrientation);

}  // namespace business::assessment
