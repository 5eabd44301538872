#pragma once
// The classes of past years that the multi-year history names. A deletion
// runs no transaction of its own: it has no cascade, and the table refuses a
// class still named by a history row.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceClasseHistorique : public TServiceMarvixDe<mc::IServiceClasseHistorique> {
 public:
  using TServiceMarvixDe<mc::IServiceClasseHistorique>::TServiceDe;

  // The level reference is checked by the table.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, Cardinal ANumeroNiveau, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroClasseHistorique) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauClassesHistoriques,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
