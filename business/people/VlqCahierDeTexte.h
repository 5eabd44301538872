#pragma once
// Entries of the homework diary in the current base: publication, whether
// an entry carries anything, its texts and date, its items' and
// documents' texts, the lookups and walks of the page producers, and the
// diary service's accessor and Boolean wrappers (true on no result or a
// result that is no error; false on an error, without a base or service,
// or when anything is raised).
#include "business/people/CadreObjetsVlq.h"
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"

namespace business::people {

using model::contracts::GetServiceCahierDeTexte;
using model::schoollife::TypeCahierDeTexte;

class TCahierDeTexte {
 public:
  TCahierDeTexte() = delete;
  // By course, then week set.
  static TCardinalDynArray GetArticles();
  // Publie, or the clock past the end of its course in the first week of
  // its week set; false for a free number or an entry whose course is gone.
  static bool EstPublie(Cardinal ANumero);
  // Without category, content text, title, document and item.
  static bool NaAucunesDonnees(Cardinal ANumero);
  static String StrTitre(Cardinal ANumero);
  // The category's label; raises the category table's missing-row
  // exception for an entry without category. Empty for a free number.
  static String StrCategorie(Cardinal ANumero);
  static String StrCategorie(const TypeCahierDeTexte& AArticle);
  static String StrContenu(Cardinal ANumero);
  static String StrContenu(const TypeCahierDeTexte& AArticle) { return AArticle.Contenu; }
  // The category's label, empty without one.
  static String StrNature(const TypeCahierDeTexte& AArticle);
  // The day of its course in the first week of its week set, "lundi 3
  // septembre 2012"; empty when the course is gone.
  static String StrDate(const TypeCahierDeTexte& AArticle);
  // Of the entry of the record's course on exactly its weeks: the items'
  // labels, respectively its distinct documents' published labels, by
  // article number, joined by " , "; empty without such an entry.
  static String StrTAFs(const TypeCahierDeTexte& AArticle);
  static String StrDJs(const TypeCahierDeTexte& AArticle);
};

// The plain text of an HTML content: only what follows a ">" with no "<"
// since (all before the first ">" and every tag go), its HTML entities
// decoded (kept undecoded when decoding fails), non-breaking spaces blank.
String TexteDeContenuHtml(const String& AContenu);

// Position the diary table on the entry of that ident: true when found.
bool ChercherCahierDeTexteDIdent(Cardinal AIdent);
Cardinal NumeroCahierDeTexteDIdent(Cardinal AIdent);
Cardinal IdentCahierDeTexte(Cardinal ANumero);
// Positions the diary table on the course's entry on exactly those weeks;
// false, cursor unchanged, when there is none.
bool PositionnerCahierDeTexteDuCours(Cardinal ANumeroCours, const core::TypeDomaine& ADomaine);
// The course's entries sharing a week with ADomaine, each made current.
bool ParcourirCahiersDeTexteDuCoursSurDomaine(const TRappelParcours& ARappel, Cardinal ANumeroCours,
                                              const core::TypeDomaine& ADomaine);
String StrTitreCahierDeTexteNumero(Cardinal ANumero);
String StrContenuCahierDeTexteCourant();
String StrCategorieDuCahierDeTexteCourant();
// Add the entry's items, respectively its documents (none for entry 0), to AIndices.
void ListerTAFDuCahierDeTexte(Cardinal ANumeroCahierDeTexte, core::TTableauIndices& AIndices);
void ListerDocumentsJointsDuCahierDeTexte(Cardinal ANumeroCahierDeTexte, core::TTableauIndices& AIndices);

bool ModifierContenuCahierDeTexte(Cardinal ANumero, const String& AContenu);
// True without a call for an empty array; continues past an element's error.
bool SupprimerCahiersDeTexte(const TCardinalDynArray& ATableau, bool ASuppressionFichierExterne);

}  // namespace business::people
