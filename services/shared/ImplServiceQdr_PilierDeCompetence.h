#pragma once
// The competence pillars, built-in and the school's own, none protected.
// A pillar is created only with an order of 1 or more, or the special
// -99 (EOrdrePlusPetitQueUn otherwise, nothing written); an exchange of
// orders passes through the lowest 32-bit integer. A deletion takes, in one
// transaction, the product base's class and student pillar rows, the
// pillar's items, its meta-subjects' link to it and its stage links (each
// with its own cascade); then the pillars of a positive order are
// renumbered 1, 2, 3 ... in their order, the others keeping theirs.
#include "model/contracts/Contrats.h"
#include "services/shared/ExceptionOrdrePlusPetitQueUn.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServicePilierDeCompetence : public TServiceMarvixDe<mc::IServicePilierDeCompetence> {
 public:
  using TServiceMarvixDe<mc::IServicePilierDeCompetence>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypePilierDeCompetence& APilierDeCompetence,
                                    Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ALibelle, const core::String& ALibelleCourt, const core::String& ACode,
                           core::Integer AOrdre, mc::TypeOrigineCreationPilier AOrigineCreation, bool ADepuisXML,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroPilierDeCompetence, const core::String& ACode) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroPilierDeCompetence, const core::String& ALibelle) override;
  [[nodiscard]] TRes ModifierLibelleCourt(Cardinal ANumeroPilierDeCompetence,
                                          const core::String& ALibelleCourt) override;
  [[nodiscard]] TRes EchangerOrdre(Cardinal ANumeroPilierA, Cardinal ANumeroPilierB) override;
  // No order check.
  [[nodiscard]] TRes ModifierOrdre(Cardinal ANumeroPilierDeCompetence, core::Integer AOrdre) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroPilierDeCompetence) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauPiliersDeCompetence, TOption AOption) override;
};

}  // namespace services::shared
