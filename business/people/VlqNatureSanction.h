#pragma once
// The kinds of sanction over the current base: the lookup by label, the
// genre tests, whether a kind may still change its genre or be deleted; and
// the names of the disciplinary-file actors. A number that names no row
// gives false, an empty text, or GS_Autre_Exclusion for a genre.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_NatureSanction.h"

namespace business::people {

using model::schoollife::TypeGenreSanction;
using model::schoollife::TypeNatureSanction;

class TNatureSanction {
 public:
  TNatureSanction() = delete;
  // The kind whose label equals ALibelle, trimmed, case and accents ignored;
  // 0 when none.
  static Cardinal GetArticleNumero(Cardinal A_IBase, const String& ALibelle);
  static Cardinal GetArticleNumero(const String& ALibelle);
  static bool Existe(const String& ALibelle);
  static TypeGenreSanction EstDeGenre(const TypeNatureSanction& ANature) { return ANature.GenreSanction; }
  static TypeGenreSanction EstDeGenre(Cardinal ANumero);
  // One of the exclusion genres, temporary to canteen.
  static bool EstDeTypeExclusion(Cardinal ANumero);
  // Some sanction is of this kind.
  static bool ArticleReference(Cardinal ANumero);
  // A built-in kind, or one some sanction uses.
  static bool SuppressionArticleImpossible(Cardinal ANumero);
  static String StrLibelle(Cardinal ANumero);
  // False for a missing or built-in kind; true for GS_Autre_Sanction; for
  // GS_Autre_Exclusion, true while none of its sanctions has a start date
  // or a length; false for the other genres.
  static bool LeGenreNatureSanctionNumeroEstModifiable(Cardinal ANumero);
};

// Every kind in creation order, positioned.
bool ParcourirNaturesSanction(const TRappelParcours& ARappel);
// The kind's genre (GS_Autre_Exclusion for a missing one); no cursor moves.
TypeGenreSanction GenreSanctionDeNatureNumero(Cardinal ANumero);

// The file actor's name; empty for 0 or a missing row.
String StrNomActeurDossierNumero(Cardinal ANumero);
// The actor table's current row's name; empty when it has none.
String StrNomActeurDossierCourant();

}  // namespace business::people
