#pragma once
// The companies' professional domains. Deleting a domain first gives the
// companies of the product base that name it no domain, through their
// service, in the deletion's transaction: one refusal changes nothing.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceDomaineProfessionnel : public TServiceMarvixDe<mc::IServiceDomaineProfessionnel> {
 public:
  using TServiceMarvixDe<mc::IServiceDomaineProfessionnel>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeDomaineProfessionnel& ADomaineProfessionnel, Cardinal& ANumeroCree) override;
  // The label is cut to 45 characters.
  [[nodiscard]] TRes Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroDomaineProfessionnel, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroDomaineProfessionnel) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauDomainesProfessionnel, TOption AOption) override;
};

}  // namespace services::shared
