#pragma once
// The benchmarks' row creation: a table's initial row, a fresh ident, the
// caller's fields, then the local creation; the row's number.
#include "core/Types.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/shared/TableQdr_Professeur.h"
#include "objectdb/LigneNeuve.h"

namespace bench_lignes {

template <class T, class F>
core::Cardinal Creer(T* ATable, F ARemplir) {
  return objectdb::CreerLigneNeuve(*ATable, ARemplir);
}

}  // namespace bench_lignes
