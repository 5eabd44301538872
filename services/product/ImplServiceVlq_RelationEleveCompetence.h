#pragma once
// A student's results on competences, each inside one of his pillar
// validations. A single creation refuses a competence of another pillar
// than its validation's ("Erreur logique metier") before writing; a list
// only checks that its rows exist. No operation opens a transaction, and no
// setter checks that its row may change.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace model::assessment {
struct TypeRelationEleveCompetence;
}

namespace services::product {

using core::TRef;

class TServiceRelationEleveCompetence : public TServiceVlqDe<model::contracts::IServiceRelationEleveCompetence> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationEleveCompetence>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TEvaluation = model::contracts::TypeEvaluationCompetence;

  [[nodiscard]] TResultat CreerSurModele(const model::contracts::TypeRelationEleveCompetence& ARelationEleveCompetence,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroCompetence, Cardinal ANoRelationElevePilier,
                                core::TDateTime ADateEvaluation, TEvaluation AEvaluation, bool AImportee,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerListe(
      const model::contracts::TypeRelationEleveCompetenceArray& ATableauRelationsEleveCompetence) override;
  [[nodiscard]] TResultat ModifierEvaluation(Cardinal ANumeroRelationEleveCompetence, TEvaluation AEvaluation) override;
  [[nodiscard]] TResultat ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEvaluation(Cardinal ANumeroRelationEleveCompetence,
                                                 core::TDateTime ADateEvaluation) override;
  [[nodiscard]] TResultat ModifierDateEvaluationTableau(const TNumeros& ATableau, core::TDateTime ADateEvaluation,
                                                        TOption AOption) override;
  [[nodiscard]] TResultat ModifierDonneeImportee(Cardinal ANumeroRelationEleveCompetence, bool AImportee) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRelationEleveCompetence) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;

 private:
  void VerifierReferences(const model::assessment::TypeRelationEleveCompetence& ARelation) const;
  void VerifierPilier(const model::assessment::TypeRelationEleveCompetence& ARelation) const;
};

}  // namespace services::product
