#pragma once
// The students' subjects of the current or the previous year, over the
// current base: lookups, walks, the wrappers of their service and the
// load-time purge and year change. Wrappers never raise (true on success);
// the walks restore the cursors they move.
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"

namespace business::assessment {

using model::assessment::TypeGenreAnnee;
using model::assessment::TypeRelationMatiereEleve;

class TRelationMatiereEleve {
 public:
  TRelationMatiereEleve() = delete;
  static Cardinal GetArticleNumeroParOrdre(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve, Cardinal AOrdre);
  // By year, student and subject.
  static TCardinalDynArray GetListeArticlesDAnneeEtEleve(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroEleve);
  // By subject, year, student and rank.
  static TCardinalDynArray GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee, Cardinal ANumeroMatiere);
};

// Creation order, each row made current.
bool ParcourirRelationsMatiereEleve(const TRappelParcours& ARappel);
// The current student's rows of that year by rank, each row's subject made current.
bool ParcourirMatieresDeLEleveCourant(const TRappelParcours& ARappel, TypeGenreAnnee AGenreAnnee);

// On success the new row becomes current; the answer is that positioning's.
bool AjouterMatiereALEleveEtAcceder(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre,
                                    bool AModifAffichage, TypeGenreAnnee AGenreAnnee);
bool ModifierRelationMatiereEleve(Cardinal ANumero, const TypeRelationMatiereEleve& ARelation);
bool ModifierRelationMatiereEleveCourante(const TypeRelationMatiereEleve& ARelation);
bool SupprimerRelationMatiereEleve(Cardinal ANumero);
bool SupprimerRelationMatiereEleveCourante();

// Deletes, one at a time through the service, every row without subject or
// student or on the empty subject; the number deleted.
Cardinal PurgerRelationsMatiereEleveInvalides();
// The same, only while the base is being converted; 0 otherwise.
Cardinal PurgerRelationsMatiereEleveALaConversion();
// Callbacks of ParcourirRelationsMatiereEleve at the change of year: the
// current row becomes a previous-year row; or a previous-year copy of it is
// added. Both go on with the walk.
bool PasserRelationMatiereEleveCouranteEnAnneePrecedente();
bool CopierRelationMatiereEleveCouranteEnAnneePrecedente();

}  // namespace business::assessment
