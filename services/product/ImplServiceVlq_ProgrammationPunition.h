#pragma once
// The sessions of punishments: when, where, how long and under whom a
// punishment is carried out, its outcome, and the postponement it was moved
// to. The setters write in the caller's transaction; only the deletion has
// a transaction of its own, because a session's postponement goes with it
// (through the postponement service, which first detaches every session
// that designates it).
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceProgrammationPunition : public TServiceVlqDe<mc::IServiceProgrammationPunition> {
 public:
  using TServiceVlqDe<mc::IServiceProgrammationPunition>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeProgrammationPunition& AProgrammationPunition,
                                         Cardinal& ANumeroCree) override;
  // A blank session of that punishment (which must exist).
  [[nodiscard]] TResultat Creer(Cardinal ANumeroPunition, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDateExecution(Cardinal ANumeroProgrammationPunition, core::TDateTime ADateExecution) override;
  [[nodiscard]] TResultat ModifierPlaceExecution(Cardinal ANumeroProgrammationPunition, Cardinal APlaceExecution) override;
  // In days.
  [[nodiscard]] TResultat ModifierDureeExecution(Cardinal ANumeroProgrammationPunition, double ADureeExecution) override;
  [[nodiscard]] TResultat ModifierLieu(Cardinal ANumeroProgrammationPunition, Cardinal ANumeroLieu) override;
  [[nodiscard]] TResultat ModifierSurveillants(Cardinal ANumeroProgrammationPunition, Cardinal ANumeroPersonnelSurveillant,
                                               Cardinal ANumeroProfesseurSurveillant) override;
  [[nodiscard]] TResultat ModifierSurveillantsTableau(const TNumeros& ATableauProgrammationsPunition,
                                                      Cardinal ANumeroPersonnelSurveillant, Cardinal ANumeroProfesseurSurveillant,
                                                      TOption AOption) override;
  // A date marks the session done; 0 clears the date and leaves the state.
  [[nodiscard]] TResultat ModifierDateRealisation(Cardinal ANumeroProgrammationPunition, core::TDateTime ADateRealisation) override;
  [[nodiscard]] TResultat ModifierEtat(Cardinal ANumeroProgrammationPunition, mc::TypeEtatPunition AEtat) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroProgrammationPunition, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierReportPunition(Cardinal ANumeroProgrammationPunition, Cardinal ANumeroReportPunition) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroProgrammationPunition) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauProgrammationsPunition, TOption AOption) override;
};

}  // namespace services::product
