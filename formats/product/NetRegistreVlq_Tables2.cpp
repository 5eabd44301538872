// File 2 of 3 of the product tables' stored formats, instantiated here
// beside the other parts so that they compile in parallel.
#include "formats/product/NetRegistreVlq.h"

#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/schoollife/TableVlq_AbsenceFormatGEP.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualiteDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationClasseInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementDocJointEtablissement.h"
#include "model/schoollife/TableVlq_InternetRelationGroupeInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/schoollife/TableVlq_Media.h"
#include "model/schoollife/TableVlq_ModeleOrientation.h"
#include "model/schoollife/TableVlq_MotifRetard.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationNiveau.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_SecteurDActivite.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"

namespace formats::product {

QUORVEL_TABLES_VLQ_2(QUORVEL_DECLARER_TABLE_VLQ)

std::vector<TTableRegistreVlq> TablesVlqTranche2() { return {QUORVEL_TABLES_VLQ_2(QUORVEL_ENTREE_TABLE_VLQ)}; }

}  // namespace formats::product
