#pragma once
// The telephone prefix's service. Changing the prefix can rewrite it in
// every stored number first (contact details, students, internship tutors),
// all in one transaction with the new prefix: a failure anywhere undoes it all.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

class TServiceParametresContact : public TServiceMarvixDe<model::contracts::IServiceParametresContact> {
 public:
  using TServiceMarvixDe<model::contracts::IServiceParametresContact>::TServiceDe;
  void ModifierIndicatifTelephonique(const core::String& AIndicatifTelephonique, bool AMiseAjourDonnees) override;
};

}  // namespace services::shared
