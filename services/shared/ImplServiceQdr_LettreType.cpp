#include "services/shared/ImplServiceQdr_LettreType.h"

#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "services/shared/ResultatDebug.h"

namespace services::shared {

namespace ms = model::shared;

TServiceLettreTypeQdr::TServiceLettreTypeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                             objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase)
    : TServiceLettreType(AListeProxies, ABaseXi, ABaseXi->GetTable<ms::TXiLettreTypeQDR>(),
                         ABaseXi->GetTable<ms::TXiFichierExterne>(), ANetBase) {}

bool TServiceLettreTypeQdr::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceLettreTypeQdr>(this, AIID, AObjet) || TServiceLettreType::GetInterfacePropre(AIID, AObjet);
}

void TServiceLettreTypeQdr::DefinirProxies() {
  DefinirProxiesDuContrat(mc::IServiceLettreTypeQdr::IID, kVisibiliteServeurWebEtClient2);
  DefinirProxiesDuContrat(mc::IServiceLettreTypeServeur::IID, kVisibiliteServeurWebEtClient2);
  AutoriserOperations(*FListeProxies, mc::IServiceLettreTypeServeur::IID, {u"RecupererStreamFichier"}, 12);
}

TRef<core::IResultat> TServiceLettreTypeQdr::Creer(
    const String& ANomFichier, core::TFluxSerialisable* AStream, ms::TypeOrigineCreationLettreType AOrigine,
    const String& ALibelle, ms::TypeCategorieMessage ACategorie, Cardinal AIdentSuivante, Cardinal ADelaiSuivante,
    core::TDateTime ADateCreation, ms::TypeGenreIndividuMessage AGenreDestinataire,
    ms::TypeGenreIndividuMessage AGenreCible, bool AProposeeParDefaut, const ms::TypeProduitsMessage& AProduits,
    const ms::TypeOptionsVisibiliteMessage& AOptions, Cardinal& ANumeroCree) {
  if (ANomFichier.empty() || !AStream)
    throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatBaseContexteIncorrect>()));
  ANumeroCree = EnTransaction(*this, [&] {
    Cardinal fichier = 0;
    FichierExterne()->CreerFichier(ms::TXiLettreTypeQDR::MakePathRelatifFichier(ANomFichier),
                                   ms::kGenreFichierLettreType, AStream, fichier);
    return CreerArticle(*FTableLettreType, [&](ms::TypeLettreType& l) {
      l._OrigineCreation = ms::OrigineCreationLettreTypeEnEntier(AOrigine);
      l.Libelle = ALibelle;
      l._Categorie = ms::CategorieMessageEnEntier(ACategorie);
      l.IdentLettreTypeSuivante = AIdentSuivante;
      l.DelaiLettreTypeSuivante = ADelaiSuivante;
      l.NumeroFichierExterne = fichier;
      l.DateCreation = ADateCreation;
      l._GenreDestinataire = ms::GenreIndividuMessageEnEntier(AGenreDestinataire);
      l._GenreCible = ms::GenreIndividuMessageEnEntier(AGenreCible);
      l.ProposeeParDefaut = AProposeeParDefaut;
      l.ProduitsUtilisateurs = AProduits;
      l._OptionsVisibilite = ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptions);
      l.FichierPresent = true;
      l.EstExtrait = true;
    });
  });
  return {};
}

TRef<core::IResultat> TServiceLettreTypeQdr::ModifierCategorie(Cardinal ANumero, ms::TypeCategorieMessage ACategorie) {
  const Integer categorie = ms::CategorieMessageEnEntier(ACategorie);
  ModifierArticleModifiable(*FTableLettreType, ANumero, [&](ms::TypeLettreType& l) { l._Categorie = categorie; });
  return {};
}

void TServiceLettreTypeQdr::AvantSuppression(Cardinal ANumero) {
  TServiceLettreType::AvantSuppression(ANumero);
  auto* envoyees = FBaseXi->GetTable<ms::TXiLettreEnvoyeeQDR>();
  if (!envoyees) return;
  const core::TCardinalDynArray lettres = envoyees->NumerosArticlesDeLettreTypeNumero(ANumero);
  if (lettres.empty()) return;
  // Every sent letter is tried; one still naming the template keeps it.
  LeverSiErreur(mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(*FListeProxies)
                    ->ModifierLettreTypeTableau(lettres, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
}

}  // namespace services::shared
