#pragma once
// The competence framework and the students' validations as pages, lists
// and exports show them: labels and codes of paliers, pillars, elements,
// competences and sub-items, labels of evaluation values and certificate
// states, dates and observations of validations, counts per class or class
// level. Every text starts empty: 0 or a missing row gives the empty text.
// Holds the tables and queries it reads, owns none.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_InfosBrevetEleve.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/Type_Eleve.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseXi.h"

namespace model::params {
class TParametresBrevet;
}  // namespace model::params

namespace model::queries {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using core::TDateTime;
using model::assessment::TypeEtatAttestation;
using model::shared::TypeEvaluationCompetence;
using objectdb::TCardinalDynArray;

class TRequetesRelationClassePilierDeCompetence;
class TRequetesVisuServiceNotation;

// Empty when the date is 0 or less, else the date in the pattern
// (core::TMethodesCalendrier::DateAuFormat).
String StrDateRenseignee(TDateTime ADate, StringView AFormatDate);
// With ASupprimerRC every CR LF pair becomes one blank.
String TexteSansRetourChariot(String ATexte, bool ASupprimerRC);
// Appends APiece to ATexte: in place of ATexte while it is empty, else
// after ASeparateur, even when APiece is empty.
void AjouterPiece(String& ATexte, StringView ASeparateur, StringView APiece);

class TRequetesVisuCompetence : public objectdb::TRequetesXi {
 public:
  TRequetesVisuCompetence(model::params::TParametresBrevet* AParametresBrevet, model::shared::TXiPalier* AXiPalier,
                          model::shared::TXiPilierDeCompetence* AXiPilierDeCompetence,
                          model::shared::TXiRelationPalierPilierDeCompetence* AXiRelationPalierPilierDeCompetence,
                          model::shared::TXiElementPilierDeCompetence* AXiElementPilierDeCompetence,
                          model::shared::TXiCompetence* AXiCompetence, model::shared::TXiSousItem* AXiSousItem,
                          model::assessment::TXiRelationClassePilierDeCompetence* AXiRelationClassePilierDeCompetence,
                          model::assessment::TXiRelationElevePilierDeCompetence* AXiRelationElevePilierDeCompetence,
                          model::assessment::TXiRelationEleveElementPilier* AXiRelationEleveElementPilier,
                          model::assessment::TXiRelationEleveCompetence* AXiRelationEleveCompetence,
                          model::assessment::TXiRelationClasseEleve* AXiRelationClasseEleve,
                          model::assessment::TXiEleve* AXiEleve, model::assessment::TXiInfosBrevetEleve* AXiInfoBrevet,
                          TRequetesVisuServiceNotation* ARequetesVisuServiceNotation,
                          TRequetesRelationClassePilierDeCompetence* ARequetesRelationClassePilierDeCompetence)
      : FParametresBrevet(AParametresBrevet),
        FXiPalier(AXiPalier),
        FXiPilierDeCompetence(AXiPilierDeCompetence),
        FXiRelationPalierPilierDeCompetence(AXiRelationPalierPilierDeCompetence),
        FXiElementPilierDeCompetence(AXiElementPilierDeCompetence),
        FXiCompetence(AXiCompetence),
        FXiSousItem(AXiSousItem),
        FXiRelationClassePilierDeCompetence(AXiRelationClassePilierDeCompetence),
        FXiRelationElevePilierDeCompetence(AXiRelationElevePilierDeCompetence),
        FXiRelationEleveElementPilier(AXiRelationEleveElementPilier),
        FXiRelationEleveCompetence(AXiRelationEleveCompetence),
        FXiRelationClasseEleve(AXiRelationClasseEleve),
        FXiEleve(AXiEleve),
        FXiInfosBrevetEleve(AXiInfoBrevet),
        FRequetesVisuServiceNotation(ARequetesVisuServiceNotation),
        FRequetesRelationClassePilierDeCompetence(ARequetesRelationClassePilierDeCompetence) {}

  // Evaluation values. TEC_NonRempli ("Aucune évaluation") and
  // ATT_NonRempli are labelled only with AAvecValeurPourNonRempli.
  static String StrEvaluationCompetence(TypeEvaluationCompetence AEvaluation, bool AAvecValeurPourNonRempli);
  static String StrEvaluationBrevet(TypeEvaluationCompetence AEvaluation, bool AAvecValeurPourNonRempli) {
    return StrEvaluationCompetence(AEvaluation, AAvecValeurPourNonRempli);
  }
  static String StrEvaluationAttestation(TypeEtatAttestation AEvaluation, bool AAvecValeurPourNonRempli);
  // The translated national-exam code of acquired, not acquired, absent and
  // not evaluated; empty for any other value.
  static String StrEvaluationCompetenceNOTANET(TypeEvaluationCompetence AEvaluation);

  // The framework.
  String StrLibelleDePalier(Cardinal ANumero, bool AUtiliseEquivalence) const;
  String StrEquivalenceDePalier(Cardinal ANumero) const;
  String StrCodeDePilier(Cardinal ANumero) const;
  String StrLibelleDePilier(Cardinal ANumero) const;
  // A school pillar's label, a common-core pillar's short label.
  String StrLibelleCourtDePilier(Cardinal ANumero) const;
  String StrLibellesPilierDeLaListe(const TCardinalDynArray& AListePilier) const;
  String StrLibelleCourtPilierDeRelationPalierPilier(Cardinal ANumero) const;
  // The language pillar's palier shows its European equivalence.
  String StrLibellePalierDeRelationPalierPilier(Cardinal ANumero);
  // The element's reference code when its palier-pillar pair came from the
  // official framework.
  String StrCodeDElementPilierDeCompetence(Cardinal ANumero);
  String StrLibelleDElementPilierDeCompetence(Cardinal ANumero) const;
  // The pillar's letter (none for a school pillar), element Ordre "."
  // competence Ordre: "C2.3", "2.3".
  String StrCodeDeCompetence(Cardinal ANumero);
  String StrLibelleDeCompetence(Cardinal ANumero) const;
  // A B2I sub-item at a B2I palier of the official bulletin shows its own
  // code; any other "M1.2.4" as a competence's code with the sub-item's Ordre.
  String StrCodeDeSousItem(Cardinal ANumeroPalier, Cardinal ANumeroSousItem);
  String StrLibelleDeSousItem(Cardinal ANumero) const;
  // "pillar (palier)" for each pillar of the class, joined by ASeparateur.
  String StrCompetencesDeClasse(Cardinal ANumero, StringView ASeparateur);

  // The students' validations.
  String StrEvaluationDeRelationElevePilier(Cardinal ANumero, bool APourBrevet, bool AAvecValeurPourNonRempli) const;
  String StrObservationDeRelationElevePilier(Cardinal ANumero, bool ASupprimerRC) const;
  String StrEvaluationDeRelationEleveElementPilier(Cardinal ANumero, bool AAvecValeurPourNonRempli) const;
  String StrEvaluationDeRelationEleveCompetence(Cardinal ANumero, bool AAvecValeurPourNonRempli) const;
  String StrDateDeRelationEleveElementPilier(Cardinal ANumero, StringView AFormatDate) const;
  String StrDateDeRelationEleveCompetence(Cardinal ANumero, StringView AFormatDate) const;
  // The subjects of the student's language services, with their teachers
  // ("subject (First Name/First Name)") when AAvecProf.
  String StrMatieresDesServicesLVEDEleve(Cardinal ANumeroEleve, bool AAvecProf, StringView ASeparateur);

  // Statistics over the students of a class, or of the classes of a class
  // level that carry a pillar at the palier (class 0).
  TCardinalDynArray GetElevesParClasseOUPalierEtNiveau(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                       Cardinal ANumeroClasse);
  // AAttestation "ASSR1", "ASSR2" or "PSC1", exactly; any other counts 0.
  Cardinal NombreEvaluationAttestationsDeClasse(StringView AAttestation, Cardinal ANumeroPalier,
                                                Cardinal ANumeroNiveau, Cardinal ANumeroClasse,
                                                TypeEtatAttestation AEvaluation);
  String StrNombreEvalAcquisesDeAttestationEtClasse(StringView AAttestation, Cardinal ANumeroPalier,
                                                    Cardinal ANumeroNiveau, Cardinal ANumeroClasse);
  String StrNombreEvalNonAcquisesDeAttestationEtClasse(StringView AAttestation, Cardinal ANumeroPalier,
                                                       Cardinal ANumeroNiveau, Cardinal ANumeroClasse);
  String StrNombreEvalNonEvalueesDeAttestationEtClasse(StringView AAttestation, Cardinal ANumeroPalier,
                                                       Cardinal ANumeroNiveau, Cardinal ANumeroClasse);
  // The students' pillar rows at the palier whose pillar has Ordre AOrdre
  // and whose evaluation (the brevet's language row for the language
  // pillar) is AEvaluation.
  Cardinal NombreEvaluationDePilierEtClasse(Cardinal ANumeroPalier, Cardinal ANumeroNiveau, Cardinal ANumeroClasse,
                                            Integer AOrdre, TypeEvaluationCompetence AEvaluation);
  String StrNombreEvalAcquisesDePilierPalierEtClasse(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                     Cardinal ANumeroClasse, Integer AOrdre);
  String StrNombreEvalNonAcquisesDePilierPalierEtClasse(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                        Cardinal ANumeroClasse, Integer AOrdre);
  // Not evaluated, absent and not filled together.
  String StrNombreEvalNonEvalueesDePilierPalierEtClasse(Cardinal ANumeroPalier, Cardinal ANumeroNiveau,
                                                        Cardinal ANumeroClasse, Integer AOrdre);

 private:
  // The competence's pillar letter and "element.competence"; empty for a
  // missing competence.
  String CodeDeCompetence(const model::shared::TypeCompetence& ACompetence);

  model::params::TParametresBrevet* FParametresBrevet;                                        // not owned
  model::shared::TXiPalier* FXiPalier;                                                        // not owned
  model::shared::TXiPilierDeCompetence* FXiPilierDeCompetence;                                // not owned
  model::shared::TXiRelationPalierPilierDeCompetence* FXiRelationPalierPilierDeCompetence;    // not owned
  model::shared::TXiElementPilierDeCompetence* FXiElementPilierDeCompetence;                  // not owned
  model::shared::TXiCompetence* FXiCompetence;                                                // not owned
  model::shared::TXiSousItem* FXiSousItem;                                                    // not owned
  model::assessment::TXiRelationClassePilierDeCompetence* FXiRelationClassePilierDeCompetence;  // not owned
  model::assessment::TXiRelationElevePilierDeCompetence* FXiRelationElevePilierDeCompetence;    // not owned
  model::assessment::TXiRelationEleveElementPilier* FXiRelationEleveElementPilier;            // not owned
  model::assessment::TXiRelationEleveCompetence* FXiRelationEleveCompetence;                  // not owned
  model::assessment::TXiRelationClasseEleve* FXiRelationClasseEleve;                          // not owned
  model::assessment::TXiEleve* FXiEleve;                                                      // not owned
  model::assessment::TXiInfosBrevetEleve* FXiInfosBrevetEleve;                                // not owned
  TRequetesVisuServiceNotation* FRequetesVisuServiceNotation;                                 // not owned
  TRequetesRelationClassePilierDeCompetence* FRequetesRelationClassePilierDeCompetence;       // not owned
};

}  // namespace model::queries
