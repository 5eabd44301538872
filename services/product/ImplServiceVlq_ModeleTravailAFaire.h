#pragma once
// The ready-made homework texts of the teachers (teacher 0: common to all),
// cut to 200 characters. The built-in ones can be neither changed nor
// deleted.
#include "model/contracts/Contrats.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceModeleTravailAFaire : public TServiceVlqDe<mc::IServiceModeleTravailAFaire> {
 public:
  using TServiceVlqDe<mc::IServiceModeleTravailAFaire>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  model::schoollife::TXiModeleTravailAFaire& Table() const { return *BaseVlq(FBaseXiVlq).XiModeleTravailAFaire(); }

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeModeleTravailAFaire& AModele, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(Cardinal ANumeroProfesseur, const core::String& ALibelle, mc::TypeGenreTravailAFaire AGenreTAF,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumero, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableau, TOption AOption) override;
};

}  // namespace services::product
