#pragma once
// The annual appraisals (one text per student, meta-subject, level and
// service): the contract IServiceAppreciationAnnuelle
// (GetServiceAppreciationAnnuelle fetches it from a proxy list) with its
// Boolean writes over the current base, the searches and walks, and the
// moves of appraisals when a class changes level or a subject changes
// meta-subject. Writes answer true when the call gave no result or a result
// that is no error, false on an error result, a missing service or any
// exception; the bulk moves do not look at them. Walks make each row
// current, fetch the next row first, stop at the first callback answering
// true and give the table its cursor back.
#include "business/assessment/ParcoursVlq.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/contracts/Contrats.h"

namespace business::assessment {

using model::contracts::GetServiceAppreciationAnnuelle;
using model::contracts::IServiceAppreciationAnnuelle;

// Every level, in ParcourirAppreciationsAnnuellesDeLEleve.
inline constexpr Cardinal kTousLesNiveaux = 0xFFFFFFFFu;

bool ModifierAppreciationAnnuelle(Cardinal ANumero, const model::assessment::TypeAppreciationAnnuelle& AAppreciation);
bool ModifierAppreciationAnnuelleCourante(const model::assessment::TypeAppreciationAnnuelle& AAppreciation);
bool SupprimerAppreciationAnnuelle(Cardinal ANumero);
bool SupprimerAppreciationAnnuelleCourante();

// The table on an appraisal of the current student with that level and
// meta-subject (the first service in index order); true when one exists.
bool ChercherAppreciationAnnuelle(Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau);
bool ExisteAppreciationAnnuelleDeLaMetaMatiere(Cardinal ANumeroMetaMatiere);
bool ParcourirAppreciationsAnnuelles(const TRappelParcours& ARappel);
// By level, meta-subject and service; one level or kTousLesNiveaux.
bool ParcourirAppreciationsAnnuellesDeLEleve(Cardinal ANumeroEleve, const TRappelParcours& ARappel,
                                             Cardinal ANumeroNiveau);
// Every appraisal whose student has become historical.
void SupprimerAppreciationsAnnuellesDesElevesHistoriques();
// The class's students of the school year move from the old level to the
// new one; nothing when either is 0.
void ChangerNiveauAppreciationsAnnuellesDeLaClasse(Cardinal ANumeroClasse, Cardinal AAncienNiveau,
                                                   Cardinal ANouveauNiveau);
// The appraisals of the services of the subject take the meta-subject.
void ChangerMetaMatiereAppreciationsAnnuellesDeLaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere);

}  // namespace business::assessment
