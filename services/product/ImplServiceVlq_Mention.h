#pragma once
// The distinctions a class council gives. Deleting one deletes, in one
// transaction with it, the period-student rows that carry it (not merely
// their distinction).
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMention : public TServiceVlqDe<mc::IServiceMention> {
 public:
  using TServiceVlqDe<mc::IServiceMention>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeMention& AMention, Cardinal& ANumeroCree) override;
  // The label is cut to 150 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroMention, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMention) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauMentions, TOption AOption) override;
};

}  // namespace services::product
