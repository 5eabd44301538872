#pragma once
// The teachers' absences over annual places. Deleting one first deletes,
// through the cancellation service and in the same transaction, the lesson
// cancellations it caused; the other operations touch no cancellation.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAbsenceRessource : public TServiceVlqDe<mc::IServiceAbsenceRessource> {
 public:
  using TServiceVlqDe<mc::IServiceAbsenceRessource>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeAbsenceRessource& AAbsenceRessource, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAbsenceRessource, const mc::TypeAbsenceRessource& AAbsenceRessource) override;
  [[nodiscard]] TResultat ModifierPlaceFin(Cardinal ANumeroAbsenceRessource, Cardinal APlaceFin) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAbsenceRessource) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauAbsencesRessource, TOption AOption) override;
};

}  // namespace services::product
