#pragma once
// The kinds of punishment. The built-in kinds keep their label and genre
// and cannot be deleted; their templates and whole record may change.
// Deleting a kind deletes its punishments (with what the punishment service
// deletes with them) in the same transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceNaturePunition : public TServiceVlqDe<mc::IServiceNaturePunition> {
 public:
  using TServiceVlqDe<mc::IServiceNaturePunition>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeNaturePunition& ANaturePunition, Cardinal& ANumeroCree) override;
  // The label is cut to 50 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, mc::TypeGenrePunition AGenre, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierSurModele(Cardinal ANumeroNaturePunition, const mc::TypeNaturePunition& ANaturePunition) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroNaturePunition, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierLettre(Cardinal ANumeroNaturePunition, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMS(Cardinal ANumeroNaturePunition, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierGenre(Cardinal ANumeroNaturePunition, mc::TypeGenrePunition AGenrePunition) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroNaturePunition) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauNaturesPunition, TOption AOption) override;
};

}  // namespace services::product
