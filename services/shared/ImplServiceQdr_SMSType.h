#pragma once
// The shared base's SMS-template service: creation, the whole-template
// change, the recipient kind and the category on top of the common
// operations. A template changed as a whole is offered to this product
// only, whatever products it was offered to. Its deletion detaches it from
// the messages sent with it (their label stays).
#include "services/shared/ImplServiceCP_SMSType.h"

namespace services::shared {

// The origins of a template: 0 for a user's, one per built-in template.
enum class TypeOrigineCreationSMSType : core::Byte {
  OCSMST_Utilisateur,
  OCSMST_Pre_RespAbsenceEleve,
  OCSMST_Pre_RespAbsenceEleveOuverte,
  OCSMST_Pre_RespCoursManqueEleve,
  OCSMST_Pre_RespRetardEleve,
  OCSMST_Expl_ProfBonneRentree
};
// The stored value of the contract's origin; "Valeur hors limites"
// (core::ERangeError) outside the type.
core::Integer OrigineCreationSMSTypeEnEntier(mc::TypeOrigineCreationSMSType AValeur);

class TServiceSMSTypeQdr : public TServiceSMSType, public virtual mc::IServiceSMSTypeQdr {
 public:
  using TServiceSMSType::TServiceSMSType;
  // The registry's form: the base's template table.
  TServiceSMSTypeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                     objectdb::TNetBase* ANetBase);

  // An origin, kind or category outside its type raises "Valeur hors
  // limites" before anything is written.
  [[nodiscard]] TRef<core::IResultat> Creer(mc::TypeOrigineCreationSMSType AOrigineCreation,
                                            model::shared::TypeGenreIndividuMessage AGenreDestinataire,
                                            model::shared::TypeCategorieMessage ACategorie, const String& ALibelle,
                                            const String& ATexte, const model::shared::TypeProduitsMessage& AProduitsUtilisateurs,
                                            const model::shared::TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal ANumeroSMSType, mc::TypeOrigineCreationSMSType AOrigineCreation,
                                               model::shared::TypeGenreIndividuMessage AGenreDestinataire,
                                               model::shared::TypeCategorieMessage ACategorie, const String& ALibelle,
                                               const String& ATexte, bool AProposeParDefaut,
                                               const model::shared::TypeOptionsVisibiliteMessage& AOptionsVisibilite) override;
  [[nodiscard]] TRef<core::IResultat> ModifierGenreDestinataire(Cardinal ANumeroSMSType,
                                                                model::shared::TypeGenreIndividuMessage AGenreDestinataire) override;
  [[nodiscard]] TRef<core::IResultat> ModifierCategorie(Cardinal ANumeroSMSType,
                                                        model::shared::TypeCategorieMessage ACategorie) override;

 protected:
  void DefinirProxies() override;
  // The messages sent with the template lose it, through the sent-SMS service.
  void AvantSupprimer(Cardinal ANumero, TRef<core::IResultat>& AResultat) override;
  bool GetInterfacePropre(const TGUID& AIID, void** AObjet) override;
};

}  // namespace services::shared
