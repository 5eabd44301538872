#include "services/shared/ImplServiceCP_SMSType.h"

#include "services/shared/ImplServiceCP_LettreType.h"

namespace services::shared {

using model::shared::TypeSMSType;

TServiceSMSType::TServiceSMSType(objectdb::TListeProxiesServicesInvocables* AListeProxies, objectdb::TBaseXi* ABaseXi,
                                 model::shared::TXiSMSType* ATableSMSType, objectdb::TNetBase* ANetBase)
    : TServiceMarvix(AListeProxies, ABaseXi, ANetBase), FTableSMSType(ATableSMSType) {}

bool TServiceSMSType::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceSMSType>(this, AIID, AObjet) || TServiceMarvix::GetInterfacePropre(AIID, AObjet);
}

void TServiceSMSType::AvantSupprimer(Cardinal, TRef<core::IResultat>&) {}

// The derived contract's description starts with the common operations and
// their declarations: nothing is left to add.
void TServiceSMSType::CompleterProxy(const TGUID&) {}

TRef<core::IResultat> TServiceSMSType::ModifierLibelle(Cardinal ANumeroSMSType, const String& ALibelle) {
  ModifierArticleModifiable(*FTableSMSType, ANumeroSMSType, [&](TypeSMSType& t) { t.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceSMSType::ModifierTexte(Cardinal ANumeroSMSType, const String& ATexte) {
  ModifierArticle(*FTableSMSType, ANumeroSMSType, [&](TypeSMSType& t) { t.Texte = ATexte; });
  return {};
}

TRef<core::IResultat> TServiceSMSType::ModifierProposeParDefaut(Cardinal ANumeroSMSType, bool AProposeParDefaut) {
  ModifierArticleModifiable(*FTableSMSType, ANumeroSMSType,
                            [&](TypeSMSType& t) { t.ProposeParDefaut = AProposeParDefaut; });
  return {};
}

TRef<core::IResultat> TServiceSMSType::ModifierProposeParDefautTableau(const core::TCardinalDynArray& ANumeros,
                                                                       bool AProposeParDefaut,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Modification, *FTableSMSType, ANumeros, AOption,
                                 [&](Cardinal n) { return ModifierProposeParDefaut(n, AProposeParDefaut); });
}

TRef<core::IResultat> TServiceSMSType::Supprimer(Cardinal ANumeroSMSType) {
  TRef<core::IResultat> resultat;
  EnTransaction(*this, [&] {
    VerifierSupprimable(*FTableSMSType, ANumeroSMSType);
    AvantSupprimer(ANumeroSMSType, resultat);
    FTableSMSType->DetruireCS(ANumeroSMSType);
  });
  // The messages that could not let go of the template (the template goes anyway).
  return resultat;
}

}  // namespace services::shared
