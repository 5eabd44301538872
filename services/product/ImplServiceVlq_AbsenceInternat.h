#pragma once
// The boarders' absences from the boarding house, from a first to a last
// night. A creation makes, and a deletion deletes, the absence's follow-ups
// of kind SuiviAbsenceInternat in the same transaction. The setters check
// no reference themselves: the table's own check of the write applies.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAbsenceInternat : public TServiceVlqDe<mc::IServiceAbsenceInternat> {
 public:
  using TServiceVlqDe<mc::IServiceAbsenceInternat>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TDateTime = core::TDateTime;

  TResultat Creer(Cardinal ANumeroEleve, TDateTime ADateDebutAbsence, TDateTime ADateFinAbsence,
                  Cardinal ANumeroMotif, Cardinal& ANumeroCree) override;
  TResultat ModifierDateDebut(Cardinal ANumeroAbsenceInternat, TDateTime ADateDebutAbsence) override;
  TResultat ModifierDateFin(Cardinal ANumeroAbsenceInternat, TDateTime ADateFinAbsence) override;
  TResultat ModifierMotif(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroMotif) override;
  TResultat ModifierMotifTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroMotif,
                                 TOption AOption) override;
  TResultat ModifierReglement(Cardinal ANumeroAbsenceInternat, bool AReglement) override;
  TResultat ModifierDateEcheance(Cardinal ANumeroAbsenceInternat, TDateTime ADateEcheance) override;
  TResultat ModifierLettreType(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroLettreType) override;
  TResultat ModifierSMSType(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroSMSType) override;
  TResultat ModifierSelection(Cardinal ANumeroAbsenceInternat, bool ASelectionne) override;
  TResultat ModifierSMSSelection(Cardinal ANumeroAbsenceInternat, bool ASMSSelectionne) override;
  TResultat ModifierReglementTableau(const TNumeros& ATableauAbsenceInternat, bool AReglement,
                                     TOption AOption) override;
  TResultat ModifierSelectionTableau(const TNumeros& ATableauAbsenceInternat, bool ASelection,
                                     TOption AOption) override;
  TResultat ModifierSMSSelectionTableau(const TNumeros& ATableauAbsenceInternat, bool ASMSSelection,
                                        TOption AOption) override;
  TResultat ModifierDateEcheanceTableau(const TNumeros& ATableauAbsenceInternat, TDateTime ADateEcheance,
                                        TOption AOption) override;
  TResultat ModifierLettreTypeTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroLettreType,
                                      TOption AOption) override;
  TResultat ModifierSMSTypeTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroSMSType,
                                   TOption AOption) override;
  TResultat Supprimer(Cardinal ANumeroAbsenceInternat) override;
  TResultat SupprimerTableau(const TNumeros& ATableauAbsenceInternat, TOption AOption) override;
  // In creation order, moves each absence's first night forward and its
  // last night back onto nights before a worked day that is no public
  // holiday; deletes a one-night absence on a closed day, and an absence
  // whose nights all fall on closed days. Runs in the caller's transaction.
  TResultat ConvertirAbsencesInternatSuivantJoursOuvresEtFeries() override;
};

}  // namespace services::product
