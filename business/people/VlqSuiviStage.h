#pragma once
// The follow-ups of the internships over the current base: colour of the
// event, and the display texts (a letter sent about an internship without
// comment of its own reads as the letter sent).
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqObjetDossier.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_SuiviStage.h"

namespace business::people {

using model::contracts::GetServiceSuiviStage;
using model::schoollife::TypeSuiviStage;

// The letter template number of a free letter.
inline constexpr Cardinal kLettreTypeLibre = 0xFFFFFFFF;

class TSuiviStage {
 public:
  TSuiviStage() = delete;
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
  // The event's colour; white for 0, a missing follow-up or a missing event.
  static TColor GetCouleur(Cardinal ANumero);
};

class TChaineSuiviStage : public TSuiviStage {
 public:
  TChaineSuiviStage() = delete;
  // Empty for 0 or a missing follow-up.
  static String StrEvenement(Cardinal ANumero);
  static String StrEvenement(const TypeSuiviStage& ASuivi);
  // "dd mmm yy"; empty when not positive or missing.
  static String StrDate(Cardinal ANumero);
  static String StrDate(const TypeSuiviStage& ASuivi);
  // Raises the missing-row exception for a missing follow-up.
  static String StrDate(Cardinal ANumero, const String& AFormat);
  static String StrLieuDossier(Cardinal ANumero);
  static String StrLieuDossier(const TypeSuiviStage& ASuivi);
  static String StrCommentaire(Cardinal ANumero);
  static String StrCommentaire(const TypeSuiviStage& ASuivi);
};

}  // namespace business::people
