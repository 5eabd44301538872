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

  TRes Creer(mc::TypeRangEtablissement ARang, const core::String& ANom, const core::String& ANumeroRNE,
             Cardinal& ANumeroCree) override;
  TRes ModifierRang(Cardinal ANumeroEtablissementBase, mc::TypeRangEtablissement ARang) override;
  TRes ModifierSensible(Cardinal ANumeroEtablissementBase, bool ASensible) override;
  TRes ModifierNumeroRNESconet(Cardinal ANumeroEtablissementBase, const core::String& ANumeroRNESconet) override;
  TRes ModifierDateFichiersSconet(Cardinal ANumeroEtablissementBase, core::TDateTime ADateFichiersSconet) override;
  TRes ModifierAnneeScolaireSconet(Cardinal ANumeroEtablissementBase, core::Integer AAnneeScolaireSconet) override;
  TRes ModifierOrigineConstruction(Cardinal ANumeroEtablissementBase,
                                   mc::TypeOrigineConstruction AOrigineConstruction) override;
  TRes ModifierOrigineConstructionTableau(const core::TCardinalDynArray& ATableauEtablissements,
                                          mc::TypeOrigineConstruction AOrigineConstruction, TOption AOption) override;
  TRes ModifierCheminExportVelMare(Cardinal ANumeroEtablissementBase, const core::String& ACheminExportVelMare) override;
  TRes ModifierNumeroHebergement(Cardinal ANumeroEtablissementBase, const core::String& ANumeroHebergement) override;
  // The principal establishment cannot go.
  TRes Supprimer(Cardinal ANumeroEtablissementBase) override;
};

}  // namespace services::shared
