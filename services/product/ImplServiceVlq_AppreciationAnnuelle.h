#pragma once
// The yearly appraisals of a student for a meta-subject at a level. The
// student and the level must exist; the meta-subject and the service may
// be 0.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAppreciationAnnuelle : public TServiceVlqDe<mc::IServiceAppreciationAnnuelle> {
 public:
  using TServiceVlqDe<mc::IServiceAppreciationAnnuelle>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                Cardinal ANumeroService, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAppreciationAnnuelle,
                                   const mc::TypeAppreciationAnnuelle& AAppreciationAnnuelle) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAppreciationAnnuelle) override;
};

}  // namespace services::product
