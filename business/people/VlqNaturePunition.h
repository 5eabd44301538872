#pragma once
// Punishment kinds of the current base: lookups by label and by genre, the
// genre of a kind, whether a kind is in use, and the built-in course
// exclusion, recognised at each call by its label: exactly (case and
// accents counting) the translated text of "VlqPunitionExclusionCours", so
// that a change of language follows the new text.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_NaturePunition.h"

namespace business::people {

using model::schoollife::TypeGenrePunition;
using model::schoollife::TypeNaturePunition;

class TNaturePunition {
 public:
  TNaturePunition() = delete;
  // The first kind at or after ALibelle in the label index, accepted when
  // the labels are equal trimmed, ignoring case and accents; 0 otherwise.
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle);
  // The first kind of that genre in label order; 0 when none.
  static Cardinal GetArticleNumero(TypeGenrePunition AGenrePunition);
  // GP_Autre for a number naming no kind.
  static TypeGenrePunition EstDeGenre(const TypeNaturePunition& ANature) { return ANature.GenrePunition; }
  static TypeGenrePunition EstDeGenre(Cardinal ANumero);
  // At least one punishment is of this kind.
  static bool ArticleReference(Cardinal ANumero);
  // A built-in kind, or one in use.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
};

// Every kind in creation order, each made current in turn.
bool ParcourirNaturesPunition(const TRappelParcours& ARappel);
// The first kind of the genre in label order; 0 when none. No cursor moves.
Cardinal NumeroPremiereNaturePunitionDeGenre(TypeGenrePunition AGenre);
// The GP_ExclusionCours kind labelled exactly the translation of
// "VlqPunitionExclusionCours"; 0 when none.
Cardinal NumeroNatureExclusionCours();

}  // namespace business::people
