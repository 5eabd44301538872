#pragma once
// The timetabling product's correspondences: creations and deletions, one
// row each, no transaction of their own. A correspondence naming an Ident
// that no row of its kind holds is refused by the table's reference, so
// that no correspondence outlives the row it stands for.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCorrespondance : public TServiceVlqDe<mc::IServiceCorrespondance> {
 public:
  using TServiceVlqDe<mc::IServiceCorrespondance>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  // A kind past the last one raises core::ERangeError.
  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCorrespondance& ACorrespondance, Cardinal& ANumeroCree) override;
  // The labels cut to 25 characters.
  [[nodiscard]] TResultat Creer(Cardinal AIdentVLQ, const core::String& ALibelle1ZkT, const core::String& ALibelle2ZkT,
                                mc::TypeCorrespondanceRessourceZkT AGenre, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCorrespondance) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauCorrespondances,
                                           TOption AOption) override;
};

}  // namespace services::product
