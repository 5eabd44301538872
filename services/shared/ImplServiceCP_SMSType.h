#pragma once
// The SMS-template operations the maker's products share. A built-in
// template refuses a new label, the proposal flag and the deletion ("Le
// traitement n'est pas autorisé sur un article par défaut"), but takes a
// new text.
#include "model/contracts/Contrats.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/shared/FormesOperations.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceSMSType : public TServiceMarvix, public virtual mc::IServiceSMSType {
 public:
  // The table is not owned; it belongs to ABaseXi.
  TServiceSMSType(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                  model::shared::TXiSMSType* ATableSMSType, objectdb::TNetBase* ANetBase);

  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal ANumeroSMSType, const String& ALibelle) override;
  [[nodiscard]] TRef<core::IResultat> ModifierTexte(Cardinal ANumeroSMSType, const String& ATexte) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProposeParDefaut(Cardinal ANumeroSMSType, bool AProposeParDefaut) override;
  [[nodiscard]] TRef<core::IResultat> ModifierProposeParDefautTableau(const core::TCardinalDynArray& ATableauSMSTypes,
                                                                      bool AProposeParDefaut,
                                                                      TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroSMSType) override;

  model::shared::TXiSMSType& TableSMSType() const { return *FTableSMSType; }

 protected:
  // Run by Supprimer inside its transaction, between the check and the
  // destruction; nothing in the common class.
  virtual void AvantSupprimer(Cardinal ANumero, TRef<core::IResultat>& AResultat);
  // The common operations' part of the derived contract's proxy, after the
  // derived declarations.
  virtual void CompleterProxy(const TGUID& AContrat);
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;

  model::shared::TXiSMSType* FTableSMSType;  // not owned
};

}  // namespace services::shared
