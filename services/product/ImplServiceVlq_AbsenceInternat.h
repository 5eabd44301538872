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

  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, TDateTime ADateDebutAbsence, TDateTime ADateFinAbsence,
                                Cardinal ANumeroMotif, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierDateDebut(Cardinal ANumeroAbsenceInternat, TDateTime ADateDebutAbsence) override;
  [[nodiscard]] TResultat ModifierDateFin(Cardinal ANumeroAbsenceInternat, TDateTime ADateFinAbsence) override;
  [[nodiscard]] TResultat ModifierMotif(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroMotif) override;
  [[nodiscard]] TResultat ModifierMotifTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroMotif,
                                               TOption AOption) override;
  [[nodiscard]] TResultat ModifierReglement(Cardinal ANumeroAbsenceInternat, bool AReglement) override;
  [[nodiscard]] TResultat ModifierDateEcheance(Cardinal ANumeroAbsenceInternat, TDateTime ADateEcheance) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroAbsenceInternat, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierSelection(Cardinal ANumeroAbsenceInternat, bool ASelectionne) override;
  [[nodiscard]] TResultat ModifierSMSSelection(Cardinal ANumeroAbsenceInternat, bool ASMSSelectionne) override;
  [[nodiscard]] TResultat ModifierReglementTableau(const TNumeros& ATableauAbsenceInternat, bool AReglement,
                                                   TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelectionTableau(const TNumeros& ATableauAbsenceInternat, bool ASelection,
                                                   TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSSelectionTableau(const TNumeros& ATableauAbsenceInternat, bool ASMSSelection,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEcheanceTableau(const TNumeros& ATableauAbsenceInternat, TDateTime ADateEcheance,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauAbsenceInternat, Cardinal ANumeroSMSType,
                                                 TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAbsenceInternat) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauAbsenceInternat, TOption AOption) override;
  // In creation order, moves each absence's first night forward and its
  // last night back onto nights before a worked day that is no public
  // holiday; deletes a one-night absence on a closed day, and an absence
  // whose nights all fall on closed days. Runs in the caller's transaction.
  [[nodiscard]] TResultat ConvertirAbsencesInternatSuivantJoursOuvresEtFeries() override;
};

}  // namespace services::product
