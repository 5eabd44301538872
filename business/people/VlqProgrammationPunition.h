#pragma once
// The sessions of a punishment over the current base: the list of a
// punishment's sessions (by execution date then place), their
// postponement dates and comments as one text, and the only session of a
// punishment. Sessions have no default row and are never referenced.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"

namespace business::people {

using model::schoollife::TypeProgrammationPunition;

class TProgrammationPunition {
 public:
  TProgrammationPunition() = delete;
  // By execution date, then place.
  static TCardinalDynArray GetListeArticlesDePunitionNumero(Cardinal ANumeroPunition);
  static bool ExistePourLaPunitionNumero(Cardinal ANumeroPunition);
  // The postponement dates (dd/mm/yy) of the sessions postponed, in
  // session order, joined by ", ".
  static String StrDatesReportDePunitionNumero(Cardinal ANumeroPunition);
  static bool EstUnArticleParDefaut(const TypeProgrammationPunition&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// The punishment's only session; 0 without one, all bits set with two or more.
Cardinal NumeroProgrammationUniqueDePunition(Cardinal ANumeroPunition);
// The sessions' comments in session order joined by ", ", the empty ones
// left out; each "\r\n" becomes a blank when ASansRetourChariot.
String StrCommentairesProgrammationsDePunition(Cardinal ANumeroPunition, bool ASansRetourChariot);

}  // namespace business::people
