#pragma once
// The establishment's sites. The main site can be neither changed nor
// deleted; a site that a room or a travel time still names cannot go. The
// activation, pause and change settings are accepted and change nothing.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSite : public TServiceMarvixDe<mc::IServiceSite> {
 public:
  using TServiceMarvixDe<mc::IServiceSite>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeSite& ASite, Cardinal& ANumeroCree) override;
  // The name is cut to 30 characters.
  void Creer(const core::String& ANom, core::Integer ACouleur, Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroSite, const core::String& ANom) override;
  void ModifierCouleur(Cardinal ANumeroSite, core::Integer ACouleur) override;
  [[nodiscard]] TRes ModifierCouleurTableau(const TNumeros& ATableauSites, core::Integer ACouleur, TOption AOption) override;
  void Supprimer(Cardinal ANumeroSite) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauSites, TOption AOption) override;
  void ModifierGenreActivation(mc::TypeGenreActivation AGenreActivation) override;
  void ModifierActivationPause(Cardinal ANumeroPause, bool AActivation) override;
  void ModifierPositionPause(Cardinal ANumeroPause, Cardinal APosition) override;
  void ModifierMaxChangementsProfs(Cardinal AMaxChangement) override;
  void ModifierMaxChangementsEleves(Cardinal AMaxChangement) override;
};

}  // namespace services::shared
