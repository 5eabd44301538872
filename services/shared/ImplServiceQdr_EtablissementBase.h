#pragma once
// The service of the base's own establishments (principal, secondary,
// transitional), each naming its establishment row: creating one links the
// establishment of its national code, or makes it through the
// establishments' service. The export path and the hosting number are
// stored as received.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceEtablissementBase : public TServiceMarvixDe<mc::IServiceEtablissementBase> {
 public:
  using TServiceMarvixDe<mc::IServiceEtablissementBase>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRes Creer(mc::TypeRangEtablissement ARang, const core::String& ANom, const core::String& ANumeroRNE,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierRang(Cardinal ANumeroEtablissementBase, mc::TypeRangEtablissement ARang) override;
  [[nodiscard]] TRes ModifierSensible(Cardinal ANumeroEtablissementBase, bool ASensible) override;
  [[nodiscard]] TRes ModifierNumeroRNESconet(Cardinal ANumeroEtablissementBase, const core::String& ANumeroRNESconet) override;
  [[nodiscard]] TRes ModifierDateFichiersSconet(Cardinal ANumeroEtablissementBase, core::TDateTime ADateFichiersSconet) override;
  [[nodiscard]] TRes ModifierAnneeScolaireSconet(Cardinal ANumeroEtablissementBase, core::Integer AAnneeScolaireSconet) override;
  [[nodiscard]] TRes ModifierOrigineConstruction(Cardinal ANumeroEtablissementBase,
                                                 mc::TypeOrigineConstruction AOrigineConstruction) override;
  [[nodiscard]] TRes ModifierOrigineConstructionTableau(const core::TCardinalDynArray& ATableauEtablissements,
                                                        mc::TypeOrigineConstruction AOrigineConstruction, TOption AOption) override;
  [[nodiscard]] TRes ModifierCheminExportVelMare(Cardinal ANumeroEtablissementBase, const core::String& ACheminExportVelMare) override;
  [[nodiscard]] TRes ModifierNumeroHebergement(Cardinal ANumeroEtablissementBase, const core::String& ANumeroHebergement) override;
  // The principal establishment cannot go.
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroEtablissementBase) override;
};

}  // namespace services::shared
