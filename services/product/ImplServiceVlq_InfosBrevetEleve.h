#pragma once
// The students' brevet rows: made by the student service when a student is
// created or given an exam, deleted with the exam or the student. A student
// has one row at most: a second creation for him is refused as a duplicate
// and writes nothing. No operation opens a transaction; only the A2
// evaluation, the attestation and its date refuse a row the table keeps
// from change.
#include "model/contracts/Contrats.h"
#include "services/product/LignesContrats.h"

namespace services::product {

using core::TRef;

class TServiceInfosBrevetEleve : public TServiceVlqDe<model::contracts::IServiceInfosBrevetEleve> {
 public:
  using TServiceVlqDe<model::contracts::IServiceInfosBrevetEleve>::TServiceDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const model::contracts::TypeInfosBrevetEleve& AInfosBrevetEleve,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroRelationElevePilier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierRelationElevePilier(Cardinal ANumeroInfosBrevetEleve,
                                                      Cardinal ANumeroRelationElevePilier) override;
  [[nodiscard]] TResultat ModifierEvaluationA2LangueRegionale(Cardinal ANumeroInfosBrevetEleve,
                                                              Cardinal AEvaluationA2LangueRegionale) override;
  [[nodiscard]] TResultat ModifierAvisBrevet(Cardinal ANumeroInfosBrevetEleve, model::contracts::TypeAvisBrevet AAvisBrevet) override;
  [[nodiscard]] TResultat ModifierAttestationSocleCommun(Cardinal ANumeroInfosBrevetEleve,
                                                         model::contracts::TypeEvaluationCompetence AAttestationSocleCommun) override;
  [[nodiscard]] TResultat ModifierAttestationSocleCommunTableauInfosBrevet(
      const TNumeros& ATableauInfosBrevet, model::contracts::TypeEvaluationCompetence AAttestationSocleCommun,
      TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateAttestationSocle(Cardinal ANumeroInfosBrevetEleve,
                                                       core::TDateTime ADateAttestationSocle) override;
  [[nodiscard]] TResultat ModifierDateAttestationSocleTableauInfosBrevet(const TNumeros& ATableauInfosBrevet,
                                                                         core::TDateTime ADateAttestationSocle,
                                                                         TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroInfosBrevetEleve) override;
};

}  // namespace services::product
