#include "services/shared/ImplServiceQdr_SMSType.h"

#include <type_traits>

#include "model/shared/TableQdr_SMSEnvoye.h"
#include "services/shared/LignesContratsQdr.h"

namespace services::shared {

namespace ms = model::shared;

core::Integer OrigineCreationSMSTypeEnEntier(mc::TypeOrigineCreationSMSType AValeur) {
  const auto v = static_cast<core::Integer>(static_cast<std::underlying_type_t<mc::TypeOrigineCreationSMSType>>(AValeur));
  if (v > static_cast<core::Integer>(TypeOrigineCreationSMSType::OCSMST_Expl_ProfBonneRentree))
    throw core::ERangeError("Valeur hors limites");
  return v;
}

TServiceSMSTypeQdr::TServiceSMSTypeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                       objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase)
    : TServiceSMSType(AListeProxies, ABaseXi, BaseQdr(ABaseXi).XiSMSType(), ANetBase) {}

bool TServiceSMSTypeQdr::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceSMSTypeQdr>(this, AIID, AObjet) || TServiceSMSType::GetInterfacePropre(AIID, AObjet);
}

void TServiceSMSTypeQdr::DefinirProxies() {
  DefinirProxiesDuContrat(mc::IServiceSMSTypeQdr::IID, kVisibiliteServeurWebEtClient2);
  CompleterProxy(mc::IServiceSMSTypeQdr::IID);
}

TRef<core::IResultat> TServiceSMSTypeQdr::Creer(mc::TypeOrigineCreationSMSType AOrigineCreation,
                                                ms::TypeGenreIndividuMessage AGenreDestinataire,
                                                ms::TypeCategorieMessage ACategorie, const String& ALibelle,
                                                const String& ATexte, const ms::TypeProduitsMessage& AProduitsUtilisateurs,
                                                const ms::TypeOptionsVisibiliteMessage& AOptionsVisibilite,
                                                Cardinal& ANumeroCree) {
  const core::Integer origine = OrigineCreationSMSTypeEnEntier(AOrigineCreation);
  const core::Integer genre = ms::GenreIndividuMessageEnEntier(AGenreDestinataire);
  const core::Integer categorie = ms::CategorieMessageEnEntier(ACategorie);
  const Cardinal options = ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
  ms::TypeSMSType t;
  FTableSMSType->InitialiserArticle(t);
  t._OrigineCreation = origine;
  t._GenreDestinataire = genre;
  t._Categorie = categorie;
  t.Libelle = ALibelle;
  t.Texte = ATexte;
  t.ProduitsUtilisateurs = AProduitsUtilisateurs;
  t._OptionsVisibilite = options;
  FTableSMSType->ExceptionSurReferencesInvalides(t);
  ANumeroCree = FTableSMSType->CreerCS(t);
  return {};
}

TRef<core::IResultat> TServiceSMSTypeQdr::Modifier(Cardinal ANumeroSMSType, mc::TypeOrigineCreationSMSType AOrigineCreation,
                                                   ms::TypeGenreIndividuMessage AGenreDestinataire,
                                                   ms::TypeCategorieMessage ACategorie, const String& ALibelle,
                                                   const String& ATexte, bool AProposeParDefaut,
                                                   const ms::TypeOptionsVisibiliteMessage& AOptionsVisibilite) {
  const core::Integer origine = OrigineCreationSMSTypeEnEntier(AOrigineCreation);
  const core::Integer genre = ms::GenreIndividuMessageEnEntier(AGenreDestinataire);
  const core::Integer categorie = ms::CategorieMessageEnEntier(ACategorie);
  const Cardinal options = ms::TMethodesEnsembleOptionVisibiliteMessage::EnsembleEnCardinal(AOptionsVisibilite);
  ModifierArticleModifiable(*FTableSMSType, ANumeroSMSType, [&](ms::TypeSMSType& t) {
    t._OrigineCreation = origine;
    t._GenreDestinataire = genre;
    t._Categorie = categorie;
    t.Libelle = ALibelle;
    t.Texte = ATexte;
    t.ProposeParDefaut = AProposeParDefaut;
    t._OptionsVisibilite = options;
    // Changed here, the template is this product's only.
    t.ProduitsUtilisateurs = ms::TypeProduitsMessage{ms::TypeProduitMessage::Tzq_Zq};
  });
  return {};
}

TRef<core::IResultat> TServiceSMSTypeQdr::ModifierGenreDestinataire(Cardinal ANumeroSMSType,
                                                                    ms::TypeGenreIndividuMessage AGenreDestinataire) {
  const core::Integer genre = ms::GenreIndividuMessageEnEntier(AGenreDestinataire);
  ModifierArticleModifiable(*FTableSMSType, ANumeroSMSType, [&](ms::TypeSMSType& t) { t._GenreDestinataire = genre; });
  return {};
}

TRef<core::IResultat> TServiceSMSTypeQdr::ModifierCategorie(Cardinal ANumeroSMSType, ms::TypeCategorieMessage ACategorie) {
  const core::Integer categorie = ms::CategorieMessageEnEntier(ACategorie);
  ModifierArticleModifiable(*FTableSMSType, ANumeroSMSType, [&](ms::TypeSMSType& t) { t._Categorie = categorie; });
  return {};
}

void TServiceSMSTypeQdr::AvantSupprimer(Cardinal ANumero, TRef<core::IResultat>& AResultat) {
  const core::TCardinalDynArray envoyes = BaseQdr(FBaseXiQDR).XiSMSEnvoye()->NumerosArticlesDeSMSTypeNumero(ANumero);
  if (envoyes.empty()) return;
  // Each message's failure is its own; the template goes in any case, and
  // the deletion's result holds the failures.
  TRef<core::IResultat> r = mc::Acceder<mc::IServiceSMSEnvoyeQdr>(*FListeProxies)
                                ->ModifierSMSTypeTableau(envoyes, 0, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  if (!r) return;
  if (AResultat)
    AResultat->Add(r);
  else
    AResultat = std::move(r);
}

}  // namespace services::shared
