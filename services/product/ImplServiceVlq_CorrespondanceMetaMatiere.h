#pragma once
// The subject labels' meta-subject correspondences: creations only, one row
// each, no transaction of their own.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCorrespondanceMetaMatiere : public TServiceVlqDe<mc::IServiceCorrespondanceMetaMatiere> {
 public:
  using TServiceVlqDe<mc::IServiceCorrespondanceMetaMatiere>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeCorrespondanceMetaMatiere& ACorrespondanceMetaMatiere,
                                         Cardinal& ANumeroCree) override;
  // The labels cut to 30, 30 and 50 characters, stored as given (the
  // callers give the normalised subject label).
  [[nodiscard]] TResultat Creer(const core::String& ALibelleMatiere, const core::String& ALibelleCourtMeta,
                                const core::String& ALibelleLongMeta, Cardinal& ANumeroCree) override;
};

}  // namespace services::product
