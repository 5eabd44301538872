#pragma once
// The categories of the homework diary's entries in the current base:
// lookups by label, labels, walks and whether a category may go.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"

namespace business::people {

using model::schoollife::TypeCategorieCahierDeTexte;
using model::shared::TypeChaineCourte150;

class TCategorieCahierDeTexte {
 public:
  TCategorieCahierDeTexte() = delete;
  // In the current base, or in the base of rank A_IBase: the first row at
  // or after the label, accepted when equal trimmed, ignoring case and
  // accents; 0 otherwise.
  static Cardinal GetArticleNumero(const TypeChaineCourte150& ALibelle);
  static Cardinal GetArticleNumero(Cardinal A_IBase, const TypeChaineCourte150& ALibelle);
  static bool Existe(const TypeChaineCourte150& ALibelle);
  static TCardinalDynArray GetListeArticleOrdonneeParLibelle();
  // The table's missing-row exception for a number naming no category, 0 included.
  static String StrLibelle(Cardinal ANumero);
};

// Position the category table on the row of that ident: true when found.
bool ChercherCategorieCahierDeTexteDIdent(Cardinal AIdent);
Cardinal NumeroCategorieCahierDeTexteDIdent(Cardinal AIdent);
Cardinal IdentCategorieCahierDeTexte(Cardinal ANumero);
// Empty for a number naming no category.
String StrCategorieCahierDeTexteNumero(Cardinal ANumero);
// Every category in creation order, each made current in turn.
bool ParcourirCategoriesCahierDeTexte(const TRappelParcours& ARappel);
// Some entry has the current category.
bool CategorieCahierDeTexteCouranteEstUtilisee();
// Built in, or used.
bool CategorieCahierDeTexteCouranteNonSupprimable();
// The entries of the current category in creation order, each made current.
bool ParcourirCahiersDeTexteDeLaCategorieCourante(const TRappelParcours& ARappel);

}  // namespace business::people
