#pragma once
// The students' meal absences, one row per student and day with the states
// of each meal. A creation and a deletion keep the day's half-board check in
// step (planned: a meal to prepare less; not taken: a served meal less) and
// make or delete the row's follow-up of kind SuiviAbsenceRepas, each in one
// transaction; the state setters touch neither.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAbsenceRepas : public TServiceVlqDe<mc::IServiceAbsenceRepas> {
 public:
  using TServiceVlqDe<mc::IServiceAbsenceRepas>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TGenre = mc::TypeGenreRepasEleve;
  using TEtats = model::shared::TypeSetEtatAbsenceRepas;  // the contracts carry the model's set

  // The other meal of the new row has no state. A follow-up is made when the
  // row holds a meal not taken and a validated one.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, core::TDateTime ADateRepas, TGenre AGenreRepas, const TEtats& AEtatRepas,
                                Cardinal& ANumeroCree) override;
  // Outcomes recorded under the student numbers.
  [[nodiscard]] TResultat CreerPourTableauEleves(const TNumeros& ATableauEleves, core::TDateTime ADateRepas, TGenre AGenreRepas,
                                                 const TEtats& AEtatRepas, TOption AOption) override;
  [[nodiscard]] TResultat ModifierGenreRepas(Cardinal ANumeroAbsenceRepas, TGenre AGenreRepas,
                                             mc::TypeEtatAbsenceRepas AEtatRepas) override;
  [[nodiscard]] TResultat ModifierGenresRepas(Cardinal ANumeroAbsenceRepas, TGenre AGenreRepas, const TEtats& ASetEtatRepas) override;
  [[nodiscard]] TResultat ModifierGenresRepasTableau(const TNumeros& ATableauAbsenceRepas, TGenre AGenreRepas,
                                                     const TEtats& ASetEtatRepas, TOption AOption) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauAbsenceRepas, TOption AOption) override;
  [[nodiscard]] TResultat ModifierReglement(Cardinal ANumeroAbsenceRepas, bool ARegle) override;
  [[nodiscard]] TResultat ModifierReglementTableau(const TNumeros& ATableauAbsenceRepas, bool AReglee, TOption AOption) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAbsenceRepas, const mc::TypeAbsenceRepas& AAbsenceRepas) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroAbsenceRepas, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauAbsenceRepas, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroAbsenceRepas, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauAbsenceRepas, Cardinal ANumeroSMSType,
                                                 TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelectionSMS(Cardinal ANumeroAbsenceRepas, bool AEstSelectionnee) override;
  [[nodiscard]] TResultat ModifierSelectionSMSTableau(const TNumeros& ATableauAbsenceRepas, bool ASelection,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEcheance(Cardinal ANumeroAbsenceRepas, core::TDateTime ADateEcheance) override;
  [[nodiscard]] TResultat ModifierDateEcheanceTableau(const TNumeros& ATableauAbsenceRepas, core::TDateTime ADateEcheance,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelection(Cardinal ANumeroAbsenceRepas, bool AEstSelectionnee) override;
  [[nodiscard]] TResultat ModifierSelectionTableau(const TNumeros& ATableauAbsenceRepas, bool ASelection, TOption AOption) override;
  // The three fields in one write.
  [[nodiscard]] TResultat ModifierPourPublipostage(Cardinal ANumeroAbsenceRepas, Cardinal ANumeroLettreType,
                                                   core::TDateTime ADateEcheance, bool ASelectionnee) override;
  // Gives both meals' states back to the check before the row goes.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAbsenceRepas) override;
};

}  // namespace services::product
