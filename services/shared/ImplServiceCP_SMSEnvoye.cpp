#include "services/shared/ImplServiceCP_SMSEnvoye.h"

#include "services/shared/ImplServiceCP_LettreType.h"

namespace services::shared {

using model::shared::TypeSMSEnvoye;

TServiceSMSEnvoye::TServiceSMSEnvoye(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                     objectdb::TBaseXi* ABaseXi, model::shared::TXiSMSEnvoye* ATableSMSEnvoye,
                                     model::shared::TXiSMSType* ATableSMSType, objectdb::TNetBase* ANetBase)
    : TServiceMarvix(AListeProxies, ABaseXi, ANetBase), FTableSMSEnvoye(ATableSMSEnvoye), FTableSMSType(ATableSMSType) {}

bool TServiceSMSEnvoye::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceSMSEnvoye>(this, AIID, AObjet) || TServiceMarvix::GetInterfacePropre(AIID, AObjet);
}

void TServiceSMSEnvoye::AvantSupprimer(Cardinal, TRef<core::IResultat>&) {}

// The derived contract's description starts with the common operations and
// their declarations: nothing is left to add.
void TServiceSMSEnvoye::CompleterProxy(const TGUID&) {}

TRef<core::IResultat> TServiceSMSEnvoye::ModifierSMSType(Cardinal ANumeroSMSEnvoye, Cardinal ANumeroSMSType) {
  ModifierArticle(*FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& s) { s.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TRef<core::IResultat> TServiceSMSEnvoye::ModifierSMSTypeTableau(const core::TCardinalDynArray& ANumeros,
                                                                Cardinal ANumeroSMSType,
                                                                TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Modification, *FTableSMSEnvoye, ANumeros, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TRef<core::IResultat> TServiceSMSEnvoye::ModifierEtat(Cardinal ANumeroSMSEnvoye, core::Integer ACodeStatut,
                                                      const String& AErreur, double ACout) {
  ModifierArticleModifiable(*FTableSMSEnvoye, ANumeroSMSEnvoye, [&](TypeSMSEnvoye& s) {
    s.CodeStatut = ACodeStatut;
    s.Erreur = AErreur;
    s.Cout = ACout;
  });
  return {};
}

TRef<core::IResultat> TServiceSMSEnvoye::Supprimer(Cardinal ANumeroSMSEnvoye) {
  TRef<core::IResultat> resultat;
  EnTransaction(*this, [&] {
    VerifierSupprimable(*FTableSMSEnvoye, ANumeroSMSEnvoye);
    AvantSupprimer(ANumeroSMSEnvoye, resultat);
    FTableSMSEnvoye->DetruireCS(ANumeroSMSEnvoye);
  });
  return {};
}

TRef<core::IResultat> TServiceSMSEnvoye::SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Suppression, *FTableSMSEnvoye, ANumeros, AOption,
                                 [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceSMSEnvoye::SupprimerTous(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTableSMSEnvoye->NumerosArticles(), AOption);
}

}  // namespace services::shared
