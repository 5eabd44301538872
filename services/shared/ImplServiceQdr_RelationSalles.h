#pragma once
// The memberships of rooms in room groups, each with a priority. Moving
// memberships to another group deletes and re-creates each one in a
// transaction of its own, so a failed re-creation loses no membership.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRelationSalles : public TServiceMarvixDe<mc::IServiceRelationSalles> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationSalles>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  void CreerSurModele(const mc::TypeRelationSalles& ARelationSalles, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroGroupe, Cardinal ANumeroSalle, Cardinal APriorite, Cardinal& ANumeroCree) override;
  void ModifierPrioriteSalle(Cardinal ANumeroRelationSalles, Cardinal APriorite) override;
  // Priorities 1, 2, 3... in array order; a failing element takes no number.
  [[nodiscard]] TRes MiseAJourPrioriteTableau(const TNumeros& ATableauRelationSalles, TOption AOption) override;
  // Each membership moves to ANumeroGroupe with the priorities following APrioriteMax.
  [[nodiscard]] TRes RaccrochementGroupeTableau(const TNumeros& ATableauRelationSalles, Cardinal ANumeroGroupe,
                                                Cardinal APrioriteMax, TOption AOption) override;
  void Supprimer(Cardinal ANumeroRelationSalles) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauRelationSalles, TOption AOption) override;
};

}  // namespace services::shared
