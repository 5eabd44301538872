#pragma once
// The kinds of sanction. The built-in kinds keep their label and genre
// and cannot be deleted; their templates and whole record may change.
// Deleting a kind deletes its sanctions (with what the sanction service
// deletes with them) in the same transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceNatureSanction : public TServiceVlqDe<mc::IServiceNatureSanction> {
 public:
  using TServiceVlqDe<mc::IServiceNatureSanction>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeNatureSanction& ANatureSanction, Cardinal& ANumeroCree) override;
  // The label is cut to 50 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, mc::TypeGenreSanction AGenre, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierSurModele(Cardinal ANumeroNatureSanction, const mc::TypeNatureSanction& ANatureSanction) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroNatureSanction, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierGenre(Cardinal ANumeroNatureSanction, mc::TypeGenreSanction AGenreSanction) override;
  [[nodiscard]] TResultat ModifierLettre(Cardinal ANumeroNatureSanction, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMS(Cardinal ANumeroNatureSanction, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroNatureSanction) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauNaturesSanction, TOption AOption) override;
};

}  // namespace services::product
