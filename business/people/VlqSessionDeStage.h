#pragma once
// The internship sessions over the current base: lookups by kind and label,
// references, lists and the display texts (which raise the table's
// missing-row exception for a number naming no session).
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"

namespace business::people {

using model::schoollife::TypeSessionDeStage;

class TSessionDeStage {
 public:
  TSessionDeStage() = delete;
  static Cardinal NombreTotalArticles();
  // The first session at or after (kind, label) is of that kind with that
  // label, trimmed, case and accents ignored.
  static bool Existe(Cardinal ANumeroTypeDeStage, const String& ALibelle);
  // With accents folded; 0 when none.
  static Cardinal GetArticleNumero(Cardinal ANumeroTypeDeStage, const String& ALibelle);
  static bool EstUnArticleParDefaut(const TypeSessionDeStage&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  // The session exists and an internship belongs to it.
  static bool ArticleReference(Cardinal ANumero);
  static bool SuppressionArticleImpossible(Cardinal ANumero) { return ArticleReference(ANumero); }
  // By label, then first day.
  static TCardinalDynArray GetTableauArticlesSelonLibelleASC();
  static bool TypeDeStageNumeroUtilise(Cardinal ANumeroTypeDeStage);
  // By label.
  static TCardinalDynArray GetListeArticlesDeTypeDeStage(Cardinal ANumeroTypeDeStage);
  static String StrLibelle(Cardinal ANumero);
  static String StrTypeDeStage(Cardinal ANumero);
  // Empty for a date that is not positive.
  static String StrDateDebut(Cardinal ANumero, const String& AFormat);
  static String StrDateFin(Cardinal ANumero, const String& AFormat);
  // "dd/mm", or "dd/mm/yy" with the year.
  static String StrDateDebut(Cardinal ANumero, bool AAvecAnnee);
  static String StrDateFin(Cardinal ANumero, bool AAvecAnnee);
  // "du <first day> au <last day>", the words translated.
  static String StrPeriode(Cardinal ANumero, bool AAvecAnnee);
};

// The date with the pattern; empty when not positive.
String DateDeStage(TDateTime ADate, const String& AFormat);
// "dd/mm", or "dd/mm/yy" when AAvecAnnee.
String DateCourteDeStage(TDateTime ADate, bool AAvecAnnee);
// The text of "VlqConstDu", the first day, the text of "VlqConstAu" and
// the last day, blank-separated (an unset day leaves its place empty).
String PeriodeDeStage(TDateTime ADebut, TDateTime AFin, bool AAvecAnnee);

}  // namespace business::people
