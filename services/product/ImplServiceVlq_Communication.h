#pragma once
// The contacts with a student's family (calls, letters, SMS, meetings).
// The setters join the caller's transaction; a sent letter or an SMS
// template is checked before it is set (0 detaches), the staff member only
// by the table when the row is written. Deleting a contact takes first, in
// its own transaction, the disciplinary-file elements that name it: both
// go, or neither.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceCommunication : public TServiceVlqDe<mc::IServiceCommunication> {
 public:
  using TServiceVlqDe<mc::IServiceCommunication>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat Creer(const mc::TypeCommunication& ACommunication, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroCommunication, const mc::TypeCommunication& ACommunication) override;
  [[nodiscard]] TResultat ModifierLettreEnvoyee(Cardinal ANumeroCommunication, Cardinal ANumeroLettreEnvoyee) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroCommunication, Cardinal ANumeroSMSType) override;
  // Refused on a contact the table does not let change.
  [[nodiscard]] TResultat ModifierPersonnel(Cardinal ANumeroCommunication, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroCommunication) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauCommunications, TOption AOption) override;
  // Every contact of the table, in table order.
  [[nodiscard]] TResultat SupprimerToutes(TOption AOption) override;
};

}  // namespace services::product
