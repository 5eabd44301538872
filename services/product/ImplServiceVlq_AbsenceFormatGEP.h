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
  TResultat CreerAbsence(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                         TDateTime ADateHeureFin, double ADjAjustees, Cardinal& ANumeroCree) override;
  TResultat CreerRetard(Cardinal ANumeroEleve, Cardinal ANumeroMotif, TDateTime ADateHeureDebut,
                        TDateTime ADateHeureFin, Cardinal ANbRetards, Cardinal& ANumeroCree) override;
  TResultat Modifier(Cardinal ANumeroAbsenceFormatGEP, const mc::TypeAbsenceFormatGEP& AAbsenceFormatGEP) override;
  // The reason also makes the row an absence, or a lateness.
  TResultat ModifierMotifAbsence(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) override;
  TResultat ModifierMotifRetard(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANumeroMotif) override;
  TResultat ModifierDebut(Cardinal ANumeroAbsenceFormatGEP, TDateTime ADateHeureDebut) override;
  TResultat ModifierFin(Cardinal ANumeroAbsenceFormatGEP, TDateTime ADateHeureFin) override;
  TResultat ModifierDJ(Cardinal ANumeroAbsenceFormatGEP, double ADjAjustees) override;
  TResultat ModifierNbrRetardFormatGEP(Cardinal ANumeroAbsenceFormatGEP, Cardinal ANbRetard) override;
  TResultat Supprimer(Cardinal ANumeroAbsenceFormatGEP) override;
  TResultat SupprimerToutesLes(TOption AOption) override;
  TResultat SupprimerTableau(const TNumeros& ATableauAbsencesFormatGEP, TOption AOption) override;
};

}  // namespace services::product
