// File 1 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#include "formats/product/NetRegistreVlq.h"

#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_Bulletin.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClasseMEF.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationEleveService.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationGroupeEleve.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMatiereMEF.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/assessment/TableVlq_SousMatiere.h"
#include "model/assessment/TableVlq_TelephoneEleve.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_Lieu.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_SequenceAbsence.h"

namespace formats::product {

QUORVEL_TABLES_VLQ_1(QUORVEL_DECLARER_TABLE_VLQ)

std::vector<TTableRegistreVlq> TablesVlqTranche1() { return {QUORVEL_TABLES_VLQ_1(QUORVEL_ENTREE_TABLE_VLQ)}; }

}  // namespace formats::product
