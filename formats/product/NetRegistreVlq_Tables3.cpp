// File 3 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#include "formats/product/NetRegistreVlq.h"

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_CorrespondanceENT.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "model/assessment/TableVlq_RelationNiveauPeriodeNotation.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_MotifAbsenceRessource.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_NatureSanction.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_RelationSessionDeStageClasse.h"
#include "model/schoollife/TableVlq_RelationStageMaitreDeStage.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_RelationTravailAFaireEleve.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_SymptomeMedical.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"

namespace formats::product {

QUORVEL_TABLES_VLQ_3(QUORVEL_DECLARER_TABLE_VLQ)

std::vector<TTableRegistreVlq> TablesVlqTranche3() { return {QUORVEL_TABLES_VLQ_3(QUORVEL_ENTREE_TABLE_VLQ)}; }

}  // namespace formats::product
