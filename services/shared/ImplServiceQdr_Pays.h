#pragma once
// The countries' service. Deleting a country first clears it, through their
// services, on the contact rows, teachers, places, students (nationality,
// then country) and companies that name it, all in the deletion's
// transaction. Its operations raise on failure.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServicePays : public TServiceMarvixDe<mc::IServicePays> {
 public:
  using TServiceMarvixDe<mc::IServicePays>::TServiceDe;
  void CreerSurModele(const mc::TypePays& APays, Cardinal& ANumeroCree) override;
  // Each text is cut to its stored capacity (30, 30, 3).
  void Creer(const core::String& ANom, const core::String& ANationalite, const core::String& ACode,
             Cardinal& ANumeroCree) override;
  void ModifierNom(Cardinal ANumeroPays, const core::String& ANom) override;
  void ModifierNationalite(Cardinal ANumeroPays, const core::String& ANationalite) override;
  void ModifierCode(Cardinal ANumeroPays, const core::String& ACode) override;
  void Supprimer(Cardinal ANumeroPays) override;
};

}  // namespace services::shared
