#pragma once
// The timetable-import settings' service: each operation copies the
// automatic-reading settings, changes what it names and hands them back. A
// week outside 1 to 52 or a generation entry outside 0 to 6 is refused
// (core::EResultat) and changes nothing. The reading folder is stored as
// given, in its Windows form: whoever reads there resolves it through the
// safe path helper.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceParametresZkt : public TServiceVlqDe<mc::IServiceParametresZkt> {
 public:
  using TServiceVlqDe<mc::IServiceParametresZkt>::TServiceDe;
  void ModifierTablePeriode(Cardinal AIndiceSemaine, bool AEstSemaineA) override;
  void ModifierFrequenceDActivation(mc::TypeFrequenceDActivation AFrequenceDActivation) override;
  void ModifierHeureImport(core::TDateTime AHeureImport) override;
  void ModifierIntervalleDImport(Cardinal AIntervalleDImport) override;
  void ModifierRepertoireDeLecture(const core::String& ARepertoireDeLecture) override;
  void ModifierDateGenerationZkT(core::TDateTime ADateGenerationZkT, Cardinal AIndice) override;
  void ModifierDateTimeProchainImportAutoZkT(core::TDateTime ADateTimeProchainImportAutoZkT) override;
  void AjouterMessageDAlerteImportAutoZkT(const mc::TypeMessageAlerteImportAutoZkT& AMessageAlerteImportAutoZkt) override;
  void ViderMessagesDAlerteImportAutoZkT() override;
  void ModifierImportAutomatiqueDe(mc::TypeImportAutomatique AImportAutomatiqueDe) override;
};

}  // namespace services::product
