#pragma once
// The sent-SMS operations the maker's products share: the template a
// message used, the delivery state the gateway reports, and deletions. The
// array operations record only the exceptions carrying a result; any other
// ends the operation.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_SMSEnvoye.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSMSEnvoye : public TServiceMarvix, public virtual mc::IServiceSMSEnvoye {
 public:
  // Neither table is owned; both belong to ABaseXi.
  TServiceSMSEnvoye(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                    model::shared::TXiSMSEnvoye* ATableSMSEnvoye, model::shared::TXiSMSType* ATableSMSType,
                    objectdb::TNetBase* ANetBase);

  // 0 detaches the template; no check of its own.
  [[nodiscard]] TRef<core::IResultat> ModifierSMSType(Cardinal ANumeroSMSEnvoye, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TRef<core::IResultat> ModifierSMSTypeTableau(const core::TCardinalDynArray& ATableauSMSEnvoyes,
                                                             Cardinal ANumeroSMSType, TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> ModifierEtat(Cardinal ANumeroSMSEnvoye, core::Integer ACodeStatut, const String& AErreur,
                                                   double ACout) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroSMSEnvoye) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauSMSEnvoyes,
                                                       TypeOptionOperationTableau AOption) override;
  // Every row, in number order.
  [[nodiscard]] TRef<core::IResultat> SupprimerTous(TypeOptionOperationTableau AOption) override;

  model::shared::TXiSMSEnvoye& TableSMSEnvoye() const { return *FTableSMSEnvoye; }

 protected:
  // Run by Supprimer inside its transaction, between the check and the
  // destruction; nothing for a sent SMS.
  virtual void AvantSupprimer(Cardinal ANumero, TRef<core::IResultat>& AResultat);
  // The common operations' part of the derived contract's proxy, after the
  // derived declarations.
  virtual void CompleterProxy(const TGUID& AContrat);
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

  model::shared::TXiSMSEnvoye* FTableSMSEnvoye;  // not owned
  model::shared::TXiSMSType* FTableSMSType;      // not owned
};

}  // namespace services::shared
