#pragma once
// The import data service: a teacher base handed over as a stream is merged
// into the service's school base (TImportBrisquet) in one transaction, kept
// when the whole report holds no error and dropped otherwise. The service
// registers its contract with the mask 8; it lives above the product's
// services, whose registry gets its creator at start-up
// (InstallerServiceImportBrisquet).
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace compare::import {

class TServiceImportBrisquet : public services::product::TServiceVlqDe<model::contracts::IServiceImportBrisquet> {
 public:
  using services::product::TServiceVlqDe<model::contracts::IServiceImportBrisquet>::TServiceDe;

  // Nothing raises out of it: an exception rolls back and answers AReussi
  // false without counters.
  core::TRef<core::IResultat> Importer(core::TFluxSerialisable* AStreamBaseBrisquet, bool& AReussi,
                                       core::TPossede<model::contracts::TVlqInfosFusionClient>& AInfosFusionClient) override;
};

// Gives the product's local registry the creator of this service.
void InstallerServiceImportBrisquet();

}  // namespace compare::import
