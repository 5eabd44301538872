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

  TResultat CreerSurModele(const mc::TypeLieu& ALieu, Cardinal& ANumeroCree) override;
  TResultat Creer(Cardinal ANumeroDepartement, Cardinal ANumeroPays, const core::String& ALibelle,
                  Cardinal& ANumeroCree) override;
  TResultat Modifier(Cardinal ANumeroLieu, const mc::TypeLieu& ALieu) override;
  TResultat ModifierNumeroDepartement(Cardinal ANumeroLieu, Cardinal ANumeroDepartement) override;
  TResultat ModifierNumeroPays(Cardinal ANumeroLieu, Cardinal ANumeroPays) override;
  TResultat ModifierLibelle(Cardinal ANumeroLieu, const core::String& ALibelle) override;
  TResultat ModifierCodeCommuneInsee(Cardinal ANumeroLieu, const core::String& ACodeCommuneInsee) override;
  TResultat Supprimer(Cardinal ANumeroLieu) override;
};

}  // namespace services::product
