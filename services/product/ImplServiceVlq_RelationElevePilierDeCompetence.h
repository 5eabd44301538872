#pragma once
// A student's validation of a pillar at a stage, for a teaching service or
// none: the parent of his element, competence and sub-item results. Its
// creation and deletion each run in one transaction (the deletion takes its
// results and unlinks his brevet row); the modern-language operations add
// the missing validations of the A2 pillar row by row (a failure leaves the
// rows made before it), or remove those of a subject's class services that
// nobody filled in.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceRelationElevePilierDeCompetence
    : public TServiceVlqDe<model::contracts::IServiceRelationElevePilierDeCompetence> {
 public:
  using TServiceVlqDe<model::contracts::IServiceRelationElevePilierDeCompetence>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TEvaluation = model::contracts::TypeEvaluationCompetence;

  [[nodiscard]] TResultat CreerSurModele(
      const model::contracts::TypeRelationElevePilierDeCompetence& ARelationElevePilierDeCompetence,
      Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier,
                                Cardinal ANumeroService, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat AjouteNouvellesRelationsElevePilierLVE(Cardinal ANumeroEleve) override;
  [[nodiscard]] TResultat AjouteNouvellesRelationsElevePilierLVESurChangementStickerLVE(Cardinal ANumeroMatiere,
                                                                                      bool AAncienneValeurLVE,
                                                                                      bool ANouvelleValeurLVE) override;
  [[nodiscard]] TResultat ModifierService(Cardinal ANumero, Cardinal ANumeroService) override;
  [[nodiscard]] TResultat ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) override;
  [[nodiscard]] TResultat ModifierObservation(Cardinal ANumero, const core::String& AObservation) override;
  [[nodiscard]] TResultat ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumero, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierDatePourTableau(const TNumeros& ATableau, core::TDateTime ADate,
                                                  TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override;

 private:
  // A validation of (student, pillar, stage, service) when he has none.
  void CreerSiAbsente(Cardinal AEleve, Cardinal APilier, Cardinal APalier, Cardinal AService);
  void AjouterPourMatiere(Cardinal ANumeroMatiere);
  void RetirerPourMatiere(Cardinal ANumeroMatiere);
  // None of the service's validations is filled in or referenced.
  bool ServiceLibre(Cardinal AService);
};

// A new modern-language service of a class: each student whose last class is
// the class, and for whom it is a default language service, gets his
// missing A2 validation at each stage the class works that pillar, through
// the validations' service (each creation's result not examined).
void CreerValidationsPilierLVEDuService(model::queries::TBaseXiVlq& ABase,
                                        const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal ANumeroService);

}  // namespace services::product
