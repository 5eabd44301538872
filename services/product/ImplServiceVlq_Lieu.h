#pragma once
// The places of birth. Names and national codes are stored whole; deleting
// a place leaves the students born there without birth place, in the same
// transaction as the deletion.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceLieu : public TServiceVlqDe<mc::IServiceLieu> {
 public:
  using TServiceVlqDe<mc::IServiceLieu>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeLieu& ALieu, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroDepartement, Cardinal ANumeroPays, const core::String& ALibelle,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroLieu, const mc::TypeLieu& ALieu) override;
  [[nodiscard]] TResultat ModifierNumeroDepartement(Cardinal ANumeroLieu, Cardinal ANumeroDepartement) override;
  [[nodiscard]] TResultat ModifierNumeroPays(Cardinal ANumeroLieu, Cardinal ANumeroPays) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroLieu, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierCodeCommuneInsee(Cardinal ANumeroLieu, const core::String& ACodeCommuneInsee) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroLieu) override;
};

}  // namespace services::product
