#pragma once
// The absences and latenesses imported in the national exchange format,
// each with its span and its adjusted half-days (an absence) or its number
// of latenesses (a lateness). No operation opens a transaction: they run
// in the caller's.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAbsenceFormatGEP : public TServiceVlqDe<mc::IServiceAbsenceFormatGEP> {
 public:
  using TServiceVlqDe<mc::IServiceAbsenceFormatGEP>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;

  // The student must exist; the reason, of the student absence reasons for
  // an absence and of the lateness reasons for a lateness, exists or is 0.
  [[nodiscard]] TResultat CreerAbsence(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                       TDateTime ADateHeureFin, double ADjAjustees, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat CreerRetard(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                                      TDateTime ADateHeureFin, Cardinal ANbRetards, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAbsenceFormatGEP, const mc::TypeAbsenceFormatGEP& AAbsenceFormatGEP) override;
  // The reason also makes the row an absence, or a lateness.
  [[nodiscard]] TResultat ModifierMotifAbsence(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) override;
  [[nodiscard]] TResultat ModifierMotifRetard(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) override;
  [[nodiscard]] TResultat ModifierDebut(Cardinal ANumeroAbsenceFormatGEP, TDateTime ADateHeureDebut) override;
  [[nodiscard]] TResultat ModifierFin(Cardinal ANumeroAbsenceFormatGEP, TDateTime ADateHeureFin) override;
  [[nodiscard]] TResultat ModifierDJ(Cardinal ANumeroAbsenceFormatGEP, double ADjAjustees) override;
  [[nodiscard]] TResultat ModifierNbrRetardFormatGEP(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANbRetard) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAbsenceFormatGEP) override;
  [[nodiscard]] TResultat SupprimerToutesLes(TOption AOption) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauAbsencesFormatGEP, TOption AOption) override;
};

}  // namespace services::product
