#include "services/shared/ImplServiceCP_LettreEnvoyee.h"

namespace services::shared {

using model::shared::TypeLettreEnvoyee;

TServiceLettreEnvoyee::TServiceLettreEnvoyee(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                             objectdb::TBaseXi* ABaseXi,
                                             model::shared::TXiLettreEnvoyeeQDR* ATableLettreEnvoyee,
                                             model::shared::TXiFichierExterne* ATableFichierExterne,
                                             model::shared::TXiLettreTypeQDR* ATableLettreType,
                                             bool AModeSuppressionFichierExterne, objectdb::TNetBase* ANetBase)
    : TServiceMarvix(AListeProxies, ABaseXi, ANetBase),
      FTableLettreEnvoyee(ATableLettreEnvoyee),
      FTableFichierExterne(ATableFichierExterne),
      FTableLettreType(ATableLettreType),
      FModeSuppressionFichierExterne(AModeSuppressionFichierExterne) {}

bool TServiceLettreEnvoyee::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceLettreEnvoyee>(this, AIID, AObjet) ||
         Offrir<mc::IServiceLettreEnvoyeeServeur>(this, AIID, AObjet) ||
         TServiceMarvix::GetInterfacePropre(AIID, AObjet);
}

TRef<mc::IServiceFichierExterne> TServiceLettreEnvoyee::FichierExterne() const {
  return mc::Acceder<mc::IServiceFichierExterne>(*FListeProxies);
}

TRef<core::IResultat> TServiceLettreEnvoyee::ModifierLettreType(Cardinal ANumero, Cardinal ANumeroLettreType) {
  ModifierArticleModifiable(*FTableLettreEnvoyee, ANumero,
                            [&](TypeLettreEnvoyee& l) { l.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TRef<core::IResultat> TServiceLettreEnvoyee::ModifierLettreTypeTableau(const core::TCardinalDynArray& ANumeros,
                                                                       Cardinal ANumeroLettreType,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Modification, *FTableLettreEnvoyee, ANumeros, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TRef<core::IResultat> TServiceLettreEnvoyee::ModifierDateEnvoi(Cardinal ANumero, core::TDateTime ADateEnvoi) {
  ModifierArticleModifiable(*FTableLettreEnvoyee, ANumero, [&](TypeLettreEnvoyee& l) { l.DateEnvoi = ADateEnvoi; });
  return {};
}

TRef<core::IResultat> TServiceLettreEnvoyee::ChangeModeSuppressionFichierExterne(bool AOn, bool& AOnPrecedent) {
  AOnPrecedent = FModeSuppressionFichierExterne;
  FModeSuppressionFichierExterne = AOn;
  return {};
}

TRef<core::IResultat> TServiceLettreEnvoyee::SupprimerToutesAvant(core::TDateTime ADateLimite,
                                                                  TypeOptionOperationTableau AOption) {
  core::TCardinalDynArray numeros;
  for (Cardinal n : FTableLettreEnvoyee->NumerosArticles())
    if (FTableLettreEnvoyee->Get(n).DateEnvoi < ADateLimite) numeros.push_back(n);
  return OperationTableauLettres(TypeResultatTableau::Suppression, *FTableLettreEnvoyee, numeros, AOption,
                                 [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceLettreEnvoyee::Supprimer(Cardinal ANumero) {
  EnTransaction(*this, [&] {
    VerifierSupprimable(*FTableLettreEnvoyee, ANumero);
    AvantSuppression(ANumero);
    const Cardinal fichier = FTableLettreEnvoyee->Get(ANumero).NumeroFichierExterne;
    FTableLettreEnvoyee->DetruireCS(ANumero);
    if (!FTableFichierExterne->Existe(fichier)) return;
    if (FModeSuppressionFichierExterne)
      FichierExterne()->SupprimerFichier(fichier, true);
    else
      FichierExterne()->SupprimerArticle(fichier);
  });
  return {};
}

TRef<core::IResultat> TServiceLettreEnvoyee::SupprimerTableau(const core::TCardinalDynArray& ANumeros,
                                                              TypeOptionOperationTableau AOption) {
  return OperationTableauLettres(TypeResultatTableau::Suppression, *FTableLettreEnvoyee, ANumeros, AOption,
                                 [&](Cardinal n) { return Supprimer(n); });
}

TRef<core::IResultat> TServiceLettreEnvoyee::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTableLettreEnvoyee->NumerosArticles(), AOption);
}

TRef<core::IResultat> TServiceLettreEnvoyee::RecupererStreamFichier(
    Cardinal ANumero, core::TPossede<core::TFluxSerialisable>& AStream) {
  AStream.reset();
  const TypeLettreEnvoyee l = FTableLettreEnvoyee->Get(ANumero);
  AStream = FTableFichierExterne->GetStream(l.NumeroFichierExterne);
  return {};
}

}  // namespace services::shared
