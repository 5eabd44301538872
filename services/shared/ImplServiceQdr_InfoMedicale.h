#pragma once
// The vaccinations, allergies and diet restrictions a medical file can
// list. The built-in items can be neither changed nor deleted; deleting
// another first deletes its links to the files through the link service,
// in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceInfoMedicale : public TServiceMarvixDe<mc::IServiceInfoMedicale> {
 public:
  using TServiceMarvixDe<mc::IServiceInfoMedicale>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInfoMedicale& AInfoMedicale, Cardinal& ANumeroCree) override;
  // The origin keeps the table's default: a user's item.
  [[nodiscard]] TRes Creer(mc::TypeGenreInfoMedicale ATypeInfo, const core::String& ALibelle, bool AAlimentaire,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroInfoMedicale, const core::String& ALibelle) override;
  [[nodiscard]] TRes ModifierOrigineCreation(Cardinal ANumeroInfoMedicale, mc::TypeOrigineCreationInfoMedicale AOrigineCreation) override;
  [[nodiscard]] TRes ModifierAlimentaire(Cardinal ANumeroInfoMedicale, bool AAlimentaire) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInfoMedicale) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauInfosMedicales, TOption AOption) override;
};

}  // namespace services::shared
