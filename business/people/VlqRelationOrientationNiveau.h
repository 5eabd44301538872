#pragma once
// The paths a level opens, with the kind of move each means from it: the
// link of a path and a level, the walks over the links (all of them, or
// the current level's with the path table on each path), and the setting
// of a link's kind through the links' service.
#include "business/people/CadreObjetsVlq.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"

namespace business::people {

using model::schoollife::TypeRelationOrientationNiveau;

class TRelationOrientationNiveau {
 public:
  TRelationOrientationNiveau() = delete;
  // The link of exactly this path and level; 0 when none.
  static Cardinal GetNumeroRelation(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau);
  static bool Existe(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau);
  // The link's row into AArticle when it exists (AArticle untouched otherwise).
  static bool GetArticle(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, TypeRelationOrientationNiveau& AArticle);
  // The links have no default row, and nothing keeps one from deletion.
  static bool EstUnArticleParDefaut(const TypeRelationOrientationNiveau&) { return false; }
  static bool EstUnArticleParDefaut(Cardinal) { return false; }
  static Cardinal NumeroArticleParDefaut() { return 0; }
  static bool ArticleReference(Cardinal) { return false; }
  static bool SuppressionArticleImpossible(Cardinal) { return false; }
};

// Every link in creation order, each made current in turn.
bool ParcourirRelationsOrientationNiveau(const TRappelParcours& ARappel);
// The links of the level table's current row, by path: for each, the path
// table is put on the link's path before the callback. Both cursors come
// back.
bool ParcourirOrientationsDuNiveauCourant(const TRappelParcours& ARappel);
// Gives the link of the path and the level the kind ANumeroNature: the link
// is modified when its kind differs (nothing is called when it is the
// same), created when there is none. The service's outcome is not reported.
void AffecterNatureOrientationNiveau(Cardinal ANumeroOrientation, Cardinal ANumeroNiveau, Cardinal ANumeroNature);

}  // namespace business::people
