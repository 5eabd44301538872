#pragma once
// The items of a pillar at a stage, ordered within their pillar and stage.
// An item may change or go exactly when its pillar may. An exchange of
// orders passes through -1; a deletion takes, in one transaction, the
// item's competences and the students' item rows, then renumbers the
// remaining items of its pillar and stage 1, 2, 3 ... in their order.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceElementPilierDeCompetence : public TServiceMarvixDe<mc::IServiceElementPilierDeCompetence> {
 public:
  using TServiceMarvixDe<mc::IServiceElementPilierDeCompetence>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeElementPilierDeCompetence& AElementPilierDeCompetence,
                                    Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(Cardinal ANumeroPilierDeCompetence, Cardinal ANumeroPalier, core::Integer AOrdre,
                           const core::String& ALibelle, const core::String& ACodeReference, bool ADepuisXML,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroElementPilierDeCompetence, const core::String& ACode) override;
  [[nodiscard]] TRes ModifierPalier(Cardinal ANumeroElementPilierDeCompetence, Cardinal ANumeroPalier) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroElementPilierDeCompetence, const core::String& ALibelle) override;
  [[nodiscard]] TRes EchangerOrdre(Cardinal ANumeroElementPilierA, Cardinal ANumeroElementPilierB) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroElementPilierDeCompetence) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauElementsPilierDeCompetence, TOption AOption) override;
};

}  // namespace services::shared
