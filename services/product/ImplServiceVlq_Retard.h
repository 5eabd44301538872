#pragma once
// The students' lateness. A lateness made here gets, in the same
// transaction, its one follow-up of kind SuiviRetard (through the follow-up
// service of the list); deleting one takes first its disciplinary-file
// elements, then its follow-ups, each cascade whole or not at all.
//
// The letter and SMS templates of a new lateness come from its reason, or,
// without one, from the absence settings' templates for an unknown reason
// (kept as idents). The SMS template is set only when one of the student's
// guardians takes SMS; the due date is 1.0 when a letter template is set,
// else 0.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;


class TServiceRetard : public TServiceVlqDe<mc::IServiceRetard> {
 public:
  using TServiceVlqDe<mc::IServiceRetard>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeRetard& ARetard, Cardinal& ANumeroCree) override;
  // The student must exist; the reason and the teacher exist or are 0. The
  // establishment number is cut to 8 characters.
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal APlace, Cardinal ANumeroMotif, Cardinal ADuree,
                                const core::String& ARNE, Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroRetard, const mc::TypeRetard& ARetard) override;
  [[nodiscard]] TResultat ModifierPlace(Cardinal ANumeroRetard, Cardinal APlace) override;
  [[nodiscard]] TResultat ModifierDuree(Cardinal ANumeroRetard, Cardinal ADuree) override;
  [[nodiscard]] TResultat ModifierReglement(Cardinal ANumeroRetard, bool ARegle) override;
  [[nodiscard]] TResultat ModifierReglementTableau(const TNumeros& ATableauRetards, bool ARegle, TOption AOption) override;
  [[nodiscard]] TResultat ModifierMotifTableau(const TNumeros& ATableauRetards, Cardinal ANumeroMotif, TOption AOption) override;
  // The letter template and the due date follow the new reason (the default
  // for 0); the SMS template stays.
  [[nodiscard]] TResultat ModifierMotifRetard(Cardinal ANumeroRetard, Cardinal ANumeroMotif) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroRetard, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauRetards, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierLettreTypeEntreprise(Cardinal ANumeroRetard, Cardinal ANumeroLettreTypeEntreprise) override;
  [[nodiscard]] TResultat ModifierLettreTypeEntrepriseTableau(const TNumeros& ATableauRetards, Cardinal ANumeroLettreTypeEntreprise,
                                                              TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroRetard, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauRetards, Cardinal ANumeroSMSType, TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelectionSMS(Cardinal ANumeroRetard, bool ASMSSelectionne) override;
  [[nodiscard]] TResultat ModifierSelectionSMSTableau(const TNumeros& ATableauRetards, bool ASMSSelectionne,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEcheance(Cardinal ANumeroRetard, core::TDateTime ADateEcheance) override;
  [[nodiscard]] TResultat ModifierDateEcheanceTableau(const TNumeros& ATableauRetards, core::TDateTime ADateEcheance,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelection(Cardinal ANumeroRetard, bool ASelectionne) override;
  [[nodiscard]] TResultat ModifierSelectionTableau(const TNumeros& ATableauRetards, bool ASelectionne, TOption AOption) override;
  // The three fields in one write.
  [[nodiscard]] TResultat ModifierPourPublipostage(Cardinal ANumeroRetard, Cardinal ANumeroLettreType,
                                                   core::TDateTime ADateEcheance, bool ASelectionne) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroRetard) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauRetards, TOption AOption) override;
  // Deletes, in table order, each lateness whose place falls on a holiday or
  // on a weekday the grid closes. No transaction of its own: each deletion
  // has one, and the first that raises stops the walk.
  [[nodiscard]] TResultat ConvertirSuivantJoursOuvresEtFeries() override;

};

}  // namespace services::product
