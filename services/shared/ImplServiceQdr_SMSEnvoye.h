#pragma once
// The shared base's sent-SMS service: creation, and forgetting a deleted
// person. A message keeps the names, the telephone number and the text it
// was sent with when the person it named is deleted; only the person's
// number becomes 0. No error or trace repeats a message's text.
#include "services/shared/ImplServiceCP_SMSEnvoye.h"

namespace services::shared {

class TServiceSMSEnvoyeQdr : public TServiceSMSEnvoye, public virtual mc::IServiceSMSEnvoyeQdr {
 public:
  using TServiceSMSEnvoye::TServiceSMSEnvoye;
  // The registry's form: the base's sent-SMS and template tables.
  TServiceSMSEnvoyeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                       objectdb::TNetBase* ANetBase);

  // Refused without a recipient telephone number ("Contexte d'appel
  // incorrect"); a kind outside its type raises "Valeur hors limites".
  // Nothing is created then. No transaction of its own.
  [[nodiscard]] TRef<core::IResultat> Creer(const String& AJQSMID, core::TDateTime ADateEnvoi,
                                            model::shared::TypeGenreIndividuMessage AGenreCible, const String& ANomCible,
                                            const String& ANomClasseCible, Cardinal ANumeroCible,
                                            model::shared::TypeGenreIndividuMessage AGenreDestinataire,
                                            const String& ANomDestinataire, const String& ATelDestinataire,
                                            Cardinal ANumeroDestinataire, const String& ALibelleSMSType, Cardinal ANumeroSMSType,
                                            const String& ATexte, model::shared::TypeProduitMessage AProduitEnvoyeur,
                                            Cardinal& ANumeroCree) override;
  // The person's number becomes 0 on the messages sent to or about them.
  void GererSuppressionCibleOuDestinataire(model::shared::TypeGenreIndividuMessage AGenre, Cardinal ANumero) override;

  model::shared::TXiSMSEnvoyeQDR& TableQdr() const { return static_cast<model::shared::TXiSMSEnvoyeQDR&>(*FTableSMSEnvoye); }

 protected:
  void DefinirProxies() override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared
