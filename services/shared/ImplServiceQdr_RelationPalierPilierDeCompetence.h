#pragma once
// Which pillar is assessed at which stage, and how. Turning its sub-items
// off deletes, in the same transaction, every sub-item of that pillar and
// stage. A deletion takes, in one transaction, the product base's class
// pillar rows of the pair (going on past those that fail) and the items of
// the pair. Reloading the national sub-items reads them again from the
// framework's file, through its importer.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRelationPalierPilierDeCompetence : public TServiceMarvixDe<mc::IServiceRelationPalierPilierDeCompetence> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationPalierPilierDeCompetence>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes Creer(Cardinal ANumeroPalier, Cardinal ANumeroPilierDeCompetence, bool ALectureSeule,
                           bool AAvecSousItems, bool AAvecValidationDomaine, const core::String& AReferenceBO,
                           bool ADepuisXML, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierAvecSousItems(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                           bool AAvecSousItems) override;
  [[nodiscard]] TRes ModifierAvecValidationDomaine(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                                   bool AAvecValidationDomaine) override;
  [[nodiscard]] TRes ModifierLectureSeule(Cardinal ANumeroRelationPalierPilierDeCompetence,
                                          bool ALectureSeule) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroRelationPalierPilierDeCompetence) override;
  void RechargerSousItemsDepuisXML() override;
};

}  // namespace services::shared
