#pragma once
// The display objects' tests work on a whole product base; rows are put in
// as local creations, so a test names only the fields it reads.
#include <gtest/gtest.h>

#include <memory>

#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Appreciation.h"
#include "model/assessment/TableVlq_AppreciationAnnuelle.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_CorrespondanceMetaMatiere.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_JeuCoefficient.h"
#include "model/assessment/TableVlq_JourFerie.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationCoursEtiquette.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationEleveJeuCoefficient.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/assessment/TableVlq_RelationExamenScolaireMetaMatiere.h"
#include "model/assessment/TableVlq_RelationGroupeClasse.h"
#include "model/assessment/TableVlq_RelationInspecteurDiscipline.h"
#include "model/assessment/TableVlq_RelationMatiereEleve.h"
#include "model/assessment/TableVlq_RelationMetaMatiereEleve.h"
#include "model/assessment/TableVlq_RelationNiveauMetaMatiere.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_SousFamille.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CommentaireOrientation.h"
#include "model/schoollife/TableVlq_Dispense.h"
#include "model/schoollife/TableVlq_DocJointEtablissement.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_Entreprise.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_MotifAbsenceEleve.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_OrientationEleve.h"
#include "model/schoollife/TableVlq_PassageInfirmerie.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationOptionEtablissement.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_Specialite.h"
#include "model/schoollife/TableVlq_Stage.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/schoollife/TableVlq_SuiviAbsenceRetard.h"
#include "model/schoollife/TableVlq_SuiviStage.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/schoollife/TableVlq_TypeDeStage.h"
#include "model/shared/TableQdr_ClasseHistorique.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_FonctionPersonnel.h"
#include "model/shared/TableQdr_InfoMedicale.h"
#include "model/shared/TableQdr_InternetAliment.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetRepas.h"
#include "model/shared/TableQdr_Option.h"
#include "model/shared/TableQdr_Orientation.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_Personnel.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/TableQdr_Responsable.h"
#include "model/shared/TableQdr_SousItem.h"

namespace model::queries::essai {

// A new row with the table's defaults and a fresh ident, then the caller's
// fields; its article number.
template <class T, class F>
core::Cardinal Ligne(T* ATable, F ARemplir) {
  typename T::TypeArticle r;
  ATable->InitialiserArticle(r);
  r.Ident = ATable->GetIdentValide();
  ARemplir(r);
  const core::Cardinal n = ATable->CreerArticle(r);
  EXPECT_NE(n, 0u) << "row refused";
  return n;
}

class TBaseVisu : public ::testing::Test {
 protected:
  std::unique_ptr<TBaseXiVlq> Base = TBaseXiVlq::Creer(0);
};

}  // namespace model::queries::essai
