#pragma once
// The kinds of move of the current base: the lookup by label, whether a
// kind is in use by a level-path link or kept from deletion (built in, or
// in use), its label, and the moves between idents and numbers.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_Nature.h"

namespace business::people {

using model::schoollife::TypeNature;

class TNature {
 public:
  TNature() = delete;
  // The first kind at or after ALibelle (cut to 20 characters) in the label
  // index, accepted when the labels are equal trimmed, ignoring case and
  // accents; 0 otherwise.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle);
  // The kind exists and a level-path link has it.
  static bool ArticleReference(Cardinal ANumero);
  // A built-in kind, or one in use.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  // Empty for a missing kind.
  static String StrLibelle(Cardinal ANumero);
};

// False for a missing kind; else whether a level-path link has it. No
// cursor moves.
bool NatureEstUtilisee(Cardinal ANumero);
// Position the kind table on the row of that ident: whether found,
// respectively its number or 0.
bool ChercherNatureDIdent(Cardinal AIdent);
Cardinal NumeroNatureDIdent(Cardinal AIdent);
// 0 for a missing kind.
Cardinal IdentNature(Cardinal ANumero);

}  // namespace business::people
