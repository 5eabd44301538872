#pragma once
// The students' sanctions. Three rules beyond the plain setters: a new
// sanction takes its letter and SMS templates from its kind; its end date
// follows its start and its length, within the school year; a permanent
// exclusion ends on the year's last day and sets the student's leaving date
// to its start (through the student service of the list). Deleting or
// anonymising a sanction takes its file elements, and the files it alone
// filled under its own motive, through the file services, in one
// transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSanction : public TServiceVlqDe<mc::IServiceSanction> {
 public:
  using TServiceVlqDe<mc::IServiceSanction>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  // A record without length but with both dates lasts their whole days.
  [[nodiscard]] TResultat Creer(const mc::TypeSanction& ASanction, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroSanction, const mc::TypeSanction& ASanction) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroSanction, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroSanction, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauSanctions, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauSanctions, Cardinal ANumeroSMSType,
                                                 TOption AOption) override;
  // The files of the sanction under its old motive follow it.
  [[nodiscard]] TResultat ModifierObjetDossier(Cardinal ANumeroSanction, Cardinal ANumeroObjetDossier) override;
  // The templates stay.
  [[nodiscard]] TResultat ModifierNatureSanction(Cardinal ANumeroSanction, Cardinal ANumeroNatureSanction) override;
  [[nodiscard]] TResultat ModifierPersonnel(Cardinal ANumeroSanction, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumeroSanction, core::TDateTime ADate) override;
  // An end before the new start moves to the start plus the length in
  // days less one; 0 clears the end.
  [[nodiscard]] TResultat ModifierDateDebut(Cardinal ANumeroSanction, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierDateFin(Cardinal ANumeroSanction, core::TDateTime ADateFin) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroSanction, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierEtatLettreEnvoyee(Cardinal ANumeroSanction, bool ALettreEnvoyee) override;
  [[nodiscard]] TResultat ModifierEtatLettreEnvoyeeDuTableau(const TNumeros& ATableauSanctions, bool ALettreEnvoyee,
                                                             TOption AOption) override;
  [[nodiscard]] TResultat ModifierEtatSMSEnvoyeDe(Cardinal ANumeroSanction, bool ASMSEnvoye) override;
  [[nodiscard]] TResultat ModifierEtatSMSEnvoyeDuTableau(const TNumeros& ATableauSanctions, bool ASMSEnvoye,
                                                         TOption AOption) override;
  // With both dates set the end follows the new length; past the year's
  // last day it stops there and the length becomes its days.
  [[nodiscard]] TResultat ModifierDuree(Cardinal ANumeroSanction, double ADuree, mc::TypeGenreDureeSanction AGenreDuree) override;
  [[nodiscard]] TResultat ModifierGenreDuree(Cardinal ANumeroSanction, mc::TypeGenreDureeSanction AGenreDuree) override;
  [[nodiscard]] TResultat ModifierDemiJourneeDebut(Cardinal ANumeroSanction, mc::TypeDemiJournee ADemiJourneeDebut) override;
  // All or none: a missing sanction rolls back the whole array.
  [[nodiscard]] TResultat DepersonnaliserTableau(const TNumeros& ATableauSanctions) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSanction) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauSanctions, TOption AOption) override;
  [[nodiscard]] TResultat SupprimerToutes(TOption AOption) override;

 private:
  // Inside the caller's transaction.
  void AppliquerExclusionDefinitive(Cardinal ANumeroSanction);
  void RetirerDesDossiers(Cardinal ANumeroSanction);
};

}  // namespace services::product
