#pragma once
// The sent-letter operations the maker's products share. A letter's
// document is an external file of kind 3. Deleting a letter removes its
// file's record and, with the deletion mode on (from creation), the stored
// file too; with it off the file stays on disk.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "services/shared/ImplServiceCP_LettreType.h"

namespace services::shared {

class TServiceLettreEnvoyee : public TServiceMarvix,
                              public virtual mc::IServiceLettreEnvoyee,
                              public virtual mc::IServiceLettreEnvoyeeServeur {
 public:
  // No table is owned; all belong to ABaseXi.
  TServiceLettreEnvoyee(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                        model::shared::TXiLettreEnvoyeeQDR* ATableLettreEnvoyee,
                        model::shared::TXiFichierExterne* ATableFichierExterne,
                        model::shared::TXiLettreTypeQDR* ATableLettreType, bool AModeSuppressionFichierExterne,
                        objectdb::TNetBase* ANetBase);

  [[nodiscard]] TRef<core::IResultat> ModifierLettreType(Cardinal ANumeroLettreEnvoyee, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TRef<core::IResultat> ModifierLettreTypeTableau(const core::TCardinalDynArray& ATableauLettresEnvoyees,
                                                                Cardinal ANumeroLettreType,
                                                                TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierDateEnvoi(Cardinal ANumeroLettreEnvoyee, core::TDateTime ADateEnvoi) override;
  [[nodiscard]] TRef<core::IResultat> ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) override;
  // The letters sent strictly before the limit, in number order.
  [[nodiscard]] TRef<core::IResultat> SupprimerToutesAvant(core::TDateTime ADateLimite, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroLettreEnvoyee) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauLettresEnvoyees,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> RecupererStreamFichier(Cardinal ANumeroLettreEnvoyee,
                                                             core::TPossede<core::TFluxSerialisable>& AStreamFichier) override;

  bool ModeSuppressionFichierExterne() const { return FModeSuppressionFichierExterne; }
  model::shared::TXiLettreEnvoyeeQDR& TableLettreEnvoyee() const { return *FTableLettreEnvoyee; }

 protected:
  // Run by Supprimer inside its transaction, before the row goes.
  virtual void AvantSuppression(Cardinal /*ANumero*/) {}
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
  TRef<mc::IServiceFichierExterne> FichierExterne() const;

  model::shared::TXiLettreEnvoyeeQDR* FTableLettreEnvoyee;  // not owned
  model::shared::TXiFichierExterne* FTableFichierExterne;   // not owned
  model::shared::TXiLettreTypeQDR* FTableLettreType;        // not owned
  bool FModeSuppressionFichierExterne;
};

}  // namespace services::shared
