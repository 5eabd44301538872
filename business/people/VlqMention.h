#pragma once
// The distinctions a class council gives (congratulations, warnings...)
// and the one a student received for a marking period, read from his
// student-period row. Distinctions have no built-in rows; one in use by a
// student-period row cannot be deleted.
#include "business/people/CadreObjetsVlq.h"
#include "model/assessment/TableVlq_Mention.h"

namespace business::people {

using model::assessment::TypeMention;

class TMention {
 public:
  TMention() = delete;
  // The distinction whose label equals ALibelle trimmed, ignoring case and
  // accents; 0 when none.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle) { return GetArticleNumero(ALibelle) != 0; }
  // Every distinction, by row number.
  static TCardinalDynArray GetListeMentions();
  // Another table's row refers to it.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero) { return ArticleReference(ANumero); }
};

// The label of the distinction table's current row.
String StrLibelleMentionCourante();
// Empty for 0 or a missing row; no cursor moves.
String StrLibelleMentionNumero(Cardinal ANumero);
// Positions the student-period table on the student's row of the period;
// true when found. The caller saves and restores that cursor.
bool PositionnerRelationPeriodeEleve(Cardinal ANumeroEleve, Cardinal ANumeroPeriode);
// The label of the distinction of the current student-period row; empty
// for a row naming none.
String StrMentionDeLaRelationCourante();
// The same for a student-period row number; empty for a missing row.
String StrMentionDeRelationNumero(Cardinal ANumero);
// The label of the distinction the student received for the period; empty
// when he has no row for it or its row names none. No cursor moves.
String StrMentionDEleveSurPeriode(Cardinal ANumeroEleve, Cardinal ANumeroPeriode);

}  // namespace business::people
