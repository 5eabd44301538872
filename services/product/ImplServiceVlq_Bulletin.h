#pragma once
// The report-card models. Saving a whole model keeps its absence display
// consistent: without absences, no detail of the unjustified ones; without
// that detail, no "unjustified only". Renaming is refused on the built-in
// models. Deleting a model first gives the standard model to the
// period-class rows that used it, in one transaction with the deletion; the
// built-in models are refused.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceBulletin : public TServiceVlqDe<mc::IServiceBulletin> {
 public:
  using TServiceVlqDe<mc::IServiceBulletin>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeBulletin& ABulletin, Cardinal& ANumeroCree) override;
  // The name is cut to 20 characters.
  [[nodiscard]] TResultat Creer(const core::String& ANom, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroBulletin, const mc::TypeBulletin& ABulletin) override;
  [[nodiscard]] TResultat ModifierNom(Cardinal ANumeroBulletin, const core::String& ANom) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroBulletin) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauBulletins, TOption AOption) override;
};

}  // namespace services::product
