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

  TRes CreerSurModele(const mc::TypeInfoMedicale& AInfoMedicale, Cardinal& ANumeroCree) override;
  // The origin keeps the table's default: a user's item.
  TRes Creer(mc::TypeGenreInfoMedicale ATypeInfo, const core::String& ALibelle, bool AAlimentaire,
             Cardinal& ANumeroCree) override;
  TRes ModifierLibelle(Cardinal ANumeroInfoMedicale, const core::String& ALibelle) override;
  TRes ModifierOrigineCreation(Cardinal ANumeroInfoMedicale, mc::TypeOrigineCreationInfoMedicale AOrigineCreation) override;
  TRes ModifierAlimentaire(Cardinal ANumeroInfoMedicale, bool AAlimentaire) override;
  TRes Supprimer(Cardinal ANumeroInfoMedicale) override;
  TRes SupprimerTableau(const TNumeros& ATableauInfosMedicales, TOption AOption) override;
};

}  // namespace services::shared
