#pragma once
// The levels' meta-subject rows over the current base (BaseVlq): which
// meta-subjects a level uses, shown or not, at which rank; the row of a
// teaching service, and how a class's change of level carries the rows of
// its services' meta-subjects. Writes go through the Boolean wrappers,
// whose false answer is let go. The routines put back the cursors they
// move, unless they say they leave the row table on a row.
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"

namespace business::assessment {

class TRelationNiveauMetaMatiere {
 public:
  TRelationNiveauMetaMatiere() = delete;
  static bool Existe(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere) {
    return GetNumeroRelation(ANumeroNiveau, ANumeroMetaMatiere) != 0;
  }
  // 0 when none.
  static Cardinal GetNumeroRelation(Cardinal ANumeroNiveau, Cardinal ANumeroMetaMatiere);
};

// The row of the level of the service's class and the meta-subject of its
// subject (a sub-subject service's parent subject); false when the service,
// its class or its subject is missing. The row table is left on the row.
bool ChercherRelationNiveauMetaMatiereDuService(Cardinal ANumeroService);
// The deletion's answer; false when there is no row.
bool SupprimerRelationNiveauMetaMatiereDuService(Cardinal ANumeroService);
// The shown rows of the current level by rank, each row's meta-subject made current.
bool ParcourirMetaMatieresAfficheesDuNiveauCourant(const TRappelParcours& ARappel);
// Adds the meta-subjects the level shows to the sorted array, each once.
void MetaMatieresAfficheesDuNiveau(Cardinal ANumeroNiveau, TCardinalDynArray& AMetaMatieres);
// After class AClasse went from level ANiveauAncien to ANiveauNouveau: the
// meta-subjects of its subject services get a row at the new level and
// lose the old level's when no class of it has a subject service of theirs
// any more; the teachers of its services without sub-service have their
// teacher rows rebuilt.
void MettreAJourMetaMatieresPourChangementDeNiveau(Cardinal ANumeroClasse, Cardinal ANiveauAncien,
                                                   Cardinal ANiveauNouveau);
// The service is the only one of its level and meta-subject: the level's
// row exists and no other service stands for it.
bool EstLeSeulServiceDeLaMetaMatiereAuNiveau(Cardinal ANumeroService);

}  // namespace business::assessment
