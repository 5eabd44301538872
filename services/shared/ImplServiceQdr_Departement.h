#pragma once
// The departments' service. Codes are normalised on creation only (trimmed,
// upper case, a number padded with "0" to three characters); a change of
// code stores the text as given. Deleting a department moves each of its
// towns to a namesake town without department (which takes its contact
// rows) or detaches it, then detaches its contact rows and places.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceDepartement : public TServiceMarvixDe<mc::IServiceDepartement> {
 public:
  using TServiceMarvixDe<mc::IServiceDepartement>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeDepartement& ADepartement, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ACode, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  // The record replaces the row, the row's Ident kept.
  [[nodiscard]] TRes Modifier(Cardinal ANumeroDepartement, const mc::TypeDepartement& ADepartement) override;
  [[nodiscard]] TRes ModifierCode(Cardinal ANumeroDepartement, const core::String& ACode) override;
  [[nodiscard]] TRes ModifierLibelle(Cardinal ANumeroDepartement, const core::String& ALibelle) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroDepartement) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauDepartements, TOption AOption) override;
};

}  // namespace services::shared
