#pragma once
// The reasons of teacher absences. Deleting a reason leaves its teacher
// absences without reason, through their service, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMotifAbsenceRessource : public TServiceVlqDe<mc::IServiceMotifAbsenceRessource> {
 public:
  using TServiceVlqDe<mc::IServiceMotifAbsenceRessource>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  // The label is cut to 25 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, core::Integer ACouleurMotif, mc::TypeStatutMotif AStatutMotif,
                                Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroMotifAbsenceRessource,
                                   const mc::TypeMotifAbsenceRessource& AMotifAbsenceRessource) override;
  // The table has no built-in reason: AForcerSiParDefaut changes nothing.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMotifAbsenceRessource, bool AForcerSiParDefaut) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauMotifs, TOption AOption) override;
};

}  // namespace services::product
