#pragma once
// The postponements of punishment sessions: the new date, slot, place,
// supervisors and outcome that one or more sessions were moved to. Every
// setter refuses a row the table does not let change and writes in the
// caller's transaction; the deletion first detaches, through the session
// service, every session that designates the postponement, all in one
// transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceReportPunition : public TServiceVlqDe<mc::IServiceReportPunition> {
 public:
  using TServiceVlqDe<mc::IServiceReportPunition>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeReportPunition& AReportPunition, Cardinal& ANumeroCree) override;
  // A blank postponement on that date.
  [[nodiscard]] TResultat Creer(core::TDateTime ADateReport, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDateReport(Cardinal ANumeroReportPunition, core::TDateTime ADateReport) override;
  [[nodiscard]] TResultat ModifierPlace(Cardinal ANumeroReportPunition, Cardinal APlaceReport) override;
  [[nodiscard]] TResultat ModifierLieu(Cardinal ANumeroReportPunition, Cardinal ANumeroLieu) override;
  [[nodiscard]] TResultat ModifierSurveillants(Cardinal ANumeroReportPunition, Cardinal ANumeroPersonnelSurveillant,
                                               Cardinal ANumeroProfesseurSurveillant) override;
  [[nodiscard]] TResultat ModifierSurveillantsTableau(const TNumeros& ATableauReportsPunition, Cardinal ANumeroPersonnelSurveillant,
                                                      Cardinal ANumeroProfesseurSurveillant, TOption AOption) override;
  [[nodiscard]] TResultat ModifierEtat(Cardinal ANumeroReportPunition, mc::TypeEtatPunition AEtat) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroReportPunition) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauReportsPunition, TOption AOption) override;
};

}  // namespace services::product
