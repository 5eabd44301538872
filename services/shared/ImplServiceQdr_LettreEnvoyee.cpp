#include "services/shared/ImplServiceQdr_LettreEnvoyee.h"

#include "objectdb/References.h"
#include "services/shared/ResultatDebug.h"

namespace services::shared {

core::TRef<IServiceLettreEnvoyeeLocal> GetServiceLettreEnvoyeeLocal(
    const objectdb::TListeProxiesServicesInvocables& AListeProxies) {
  return mc::Acceder<IServiceLettreEnvoyeeLocal>(AListeProxies);
}

TServiceLettreEnvoyeeQdr::TServiceLettreEnvoyeeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                                   objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase)
    : TServiceLettreEnvoyee(AListeProxies, ABaseXi, ABaseXi->GetTable<ms::TXiLettreEnvoyeeQDR>(),
                            ABaseXi->GetTable<ms::TXiFichierExterne>(), ABaseXi->GetTable<ms::TXiLettreTypeQDR>(),
                            true, ANetBase) {}

bool TServiceLettreEnvoyeeQdr::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceLettreEnvoyeeQdr>(this, AIID, AObjet) ||
         Offrir<IServiceLettreEnvoyeeLocal>(this, AIID, AObjet) ||
         TServiceLettreEnvoyee::GetInterfacePropre(AIID, AObjet);
}

void TServiceLettreEnvoyeeQdr::DefinirProxies() {
  // The contract only when absent; the local-only interface in every case.
  DefinirProxiesDuContrat(mc::IServiceLettreEnvoyeeQdr::IID, kVisibiliteServeurWebEtClient2);
  DefinirProxiesDuContrat(mc::IServiceLettreEnvoyeeServeur::IID, kVisibiliteServeurWebEtClient2);
  AutoriserOperations(*FListeProxies, mc::IServiceLettreEnvoyeeServeur::IID, {u"RecupererStreamFichier"}, 12);
}

Cardinal TServiceLettreEnvoyeeQdr::CreerLigne(const TLettre& L, Cardinal AFichier) {
  return CreerArticle(*FTableLettreEnvoyee, [&](ms::TypeLettreEnvoyee& l) {
    l._GenreDestinataire = ms::GenreIndividuMessageEnEntier(L.GenreDestinataire);
    l.NomDestinataire = L.NomDestinataire;
    l.NumeroDestinataire = L.NumeroDestinataire;
    l._GenreCible = ms::GenreIndividuMessageEnEntier(L.GenreCible);
    l.NomCible = L.NomCible;
    l.NomClasseCible = L.NomClasseCible;
    l.NumeroCible = L.NumeroCible;
    l._Categorie = ms::CategorieMessageEnEntier(L.Categorie);
    l.DateEnvoi = L.DateEnvoi;
    l.NumeroFichierExterne = AFichier;
    l.LibelleLettreType = L.LibelleLettreType;
    l.NumeroLettreType = L.NumeroLettreType;
    l.ProduitEnvoyeur = L.ProduitEnvoyeur;
  });
}

TRef<core::IResultat> TServiceLettreEnvoyeeQdr::Creer(
    const String& ANomFichier, core::TFluxSerialisable* AStream, ms::TypeGenreIndividuMessage AGenreDestinataire,
    const String& ANomDestinataire, Cardinal ANumeroDestinataire, ms::TypeGenreIndividuMessage AGenreCible,
    const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible, ms::TypeCategorieMessage ACategorie,
    core::TDateTime ADateEnvoi, const String& ALibelleLettreType, Cardinal ANumeroLettreType,
    ms::TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) {
  if (ANomFichier.empty() || !AStream)
    throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatBaseContexteIncorrect>()));
  const TLettre lettre{AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                       ANomClasseCible,    ANumeroCible,     ACategorie,          ADateEnvoi,  ALibelleLettreType,
                       ANumeroLettreType,  AProduitEnvoyeur};
  ANumeroCree = EnTransaction(*this, [&] {
    Cardinal fichier = 0;
    FichierExterne()->CreerFichier(ANomFichier, ms::kGenreFichierLettreEnvoyee, AStream, fichier);
    return CreerLigne(lettre, fichier);
  });
  return {};
}

TRef<core::IResultat> TServiceLettreEnvoyeeQdr::CreerSansFichier(
    ms::TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire, Cardinal ANumeroDestinataire,
    ms::TypeGenreIndividuMessage AGenreCible, const String& ANomCible, const String& ANomClasseCible,
    Cardinal ANumeroCible, ms::TypeCategorieMessage ACategorie, core::TDateTime ADateEnvoi,
    const String& ALibelleLettreType, Cardinal ANumeroLettreType, ms::TypeProduitMessage AProduitEnvoyeur,
    Cardinal& ANumeroCree) {
  const TLettre lettre{AGenreDestinataire, ANomDestinataire, ANumeroDestinataire, AGenreCible, ANomCible,
                       ANomClasseCible,    ANumeroCible,     ACategorie,          ADateEnvoi,  ALibelleLettreType,
                       ANumeroLettreType,  AProduitEnvoyeur};
  ANumeroCree = EnTransaction(*this, [&] {
    Cardinal fichier = 0;
    FichierExterne()->CreerEnregistrement(ALibelleLettreType + u"_SansFichier", ms::kGenreFichierLettreEnvoyee, 0,
                                          String(), fichier);
    return CreerLigne(lettre, fichier);
  });
  return {};
}

void TServiceLettreEnvoyeeQdr::GererSuppressionCibleOuDestinataire(ms::TypeGenreIndividuMessage AGenre,
                                                                   Cardinal ANumero) {
  ms::GenreIndividuMessageEnEntier(AGenre);  // a corrupt kind is refused before the transaction
  EnTransaction(*this, [&] {
    for (Cardinal n : FTableLettreEnvoyee->NumerosArticlesDestinataireNumeroEtGenre(ANumero, AGenre))
      ModifierArticle(*FTableLettreEnvoyee, n, [](ms::TypeLettreEnvoyee& l) { l.NumeroDestinataire = 0; });
    for (Cardinal n : FTableLettreEnvoyee->NumerosArticlesCibleNumeroEtGenre(ANumero, AGenre))
      ModifierArticle(*FTableLettreEnvoyee, n, [](ms::TypeLettreEnvoyee& l) { l.NumeroCible = 0; });
  });
}

void TServiceLettreEnvoyeeQdr::AvantSuppression(Cardinal ANumero) {
  // The communications table of the product base refers to the letters; it
  // is reached through the references it declares on this table.
  core::TCardinalDynArray communications;
  for (objectdb::TReferencement* r : FTableLettreEnvoyee->ReferencementsInverses())
    if (r->FOwner && r->FOwner->ClassName() == u"TXiCommunication")
      r->ListeNumerosReferencant(FTableLettreEnvoyee, ANumero, communications, false);
  if (communications.empty() || !FListeProxies->ProxyRecense(mc::IServiceCommunication::IID)) return;
  // Every communication is tried; one left behind would still name the
  // letter, which then does not go.
  LeverSiErreur(mc::Acceder<mc::IServiceCommunication>(*FListeProxies)
                    ->SupprimerTableau(communications, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
}

}  // namespace services::shared
