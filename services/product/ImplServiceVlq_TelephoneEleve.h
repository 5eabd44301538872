#pragma once
// The students' telephone contacts. The mobile number changes only with a
// whole record; a deletion has no cascade.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceTelephoneEleve : public TServiceVlqDe<mc::IServiceTelephoneEleve> {
 public:
  using TServiceVlqDe<mc::IServiceTelephoneEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeTelephoneEleve& ATelephoneEleve, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal AOrdre, const core::String& ANom, const core::String& ATelephoneDomicile,
                                const core::String& ATelephoneBureau, const core::String& ATelephonePortable,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroTelephoneEleve, const mc::TypeTelephoneEleve& ATelephoneEleve) override;
  [[nodiscard]] TResultat ModifierNom(Cardinal ANumeroTelephoneEleve, const core::String& ANom) override;
  [[nodiscard]] TResultat ModifierNoDomicile(Cardinal ANumeroTelephoneEleve, const core::String& ATelephoneDomicile) override;
  [[nodiscard]] TResultat ModifierNoBureau(Cardinal ANumeroTelephoneEleve, const core::String& ATelephoneBureau) override;
  [[nodiscard]] TResultat ModifierAutorisationSMSDomicile(Cardinal ANumeroTelephoneEleve, bool ASMSDomicileAutorise) override;
  [[nodiscard]] TResultat ModifierAutorisationSMSBureau(Cardinal ANumeroTelephoneEleve, bool ASMSBureauAutorise) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroTelephoneEleve) override;
};

}  // namespace services::product
