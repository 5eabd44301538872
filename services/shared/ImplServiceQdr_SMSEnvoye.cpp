#include "services/shared/ImplServiceQdr_SMSEnvoye.h"

#include "model/shared/TableQdr_SMSEnvoye.h"
#include "model/shared/TableQdr_SMSType.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/ResultatDebug.h"

namespace services::shared {

namespace ms = model::shared;

TServiceSMSEnvoyeQdr::TServiceSMSEnvoyeQdr(objectdb::TListeProxiesServicesInvocables* AListeProxies,
                                           objectdb::TBaseXi* ABaseXi, objectdb::TNetBase* ANetBase)
    : TServiceSMSEnvoye(AListeProxies, ABaseXi, BaseQdr(ABaseXi).XiSMSEnvoye(), BaseQdr(ABaseXi).XiSMSType(),
                        ANetBase) {}

bool TServiceSMSEnvoyeQdr::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<mc::IServiceSMSEnvoyeQdr>(this, AIID, AObjet) || TServiceSMSEnvoye::GetInterfacePropre(AIID, AObjet);
}

void TServiceSMSEnvoyeQdr::DefinirProxies() {
  DefinirProxiesDuContrat(mc::IServiceSMSEnvoyeQdr::IID, kVisibiliteServeurWebEtClient2);
  CompleterProxy(mc::IServiceSMSEnvoyeQdr::IID);
}

TRef<core::IResultat> TServiceSMSEnvoyeQdr::Creer(
    const String& AJQSMID, core::TDateTime ADateEnvoi, ms::TypeGenreIndividuMessage AGenreCible,
    const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
    ms::TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire, const String& ATelDestinataire,
    Cardinal ANumeroDestinataire, const String& ALibelleSMSType, Cardinal ANumeroSMSType, const String& ATexte,
    ms::TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) {
  const core::Integer genreCible = ms::GenreIndividuMessageEnEntier(AGenreCible);
  const core::Integer genreDestinataire = ms::GenreIndividuMessageEnEntier(AGenreDestinataire);
  if (ATelDestinataire.empty())
    throw core::EResultat(TRef<core::IResultat>(core::CreerRef<TResultatBaseContexteIncorrect>()));
  ms::TypeSMSEnvoye s;
  FTableSMSEnvoye->InitialiserArticle(s);
  s.JQSMID = AJQSMID;
  s.DateEnvoi = ADateEnvoi;
  s._GenreCible = genreCible;
  s.NomCible = ANomCible;
  s.NomClasseCible = ANomClasseCible;
  s.NumeroCible = ANumeroCible;
  s._GenreDestinataire = genreDestinataire;
  s.NomDestinataire = ANomDestinataire;
  s.TelDestinataire = ATelDestinataire;
  s.NumeroDestinataire = ANumeroDestinataire;
  s.LibelleSMSType = ALibelleSMSType;
  s.NumeroSMSType = ANumeroSMSType;
  s.Texte = ATexte;
  s.ProduitEnvoyeur = AProduitEnvoyeur;
  FTableSMSEnvoye->ExceptionSurReferencesInvalides(s);
  ANumeroCree = FTableSMSEnvoye->CreerCS(s);
  return {};
}

void TServiceSMSEnvoyeQdr::GererSuppressionCibleOuDestinataire(ms::TypeGenreIndividuMessage AGenre,
                                                                Cardinal ANumero) {
  ms::GenreIndividuMessageEnEntier(AGenre);  // a corrupt kind is refused before the transaction
  EnTransaction(*this, [&] {
    for (Cardinal n : TableQdr().NumerosArticlesDestinataireNumeroEtGenre(ANumero, AGenre))
      ModifierArticle(*FTableSMSEnvoye, n, [](ms::TypeSMSEnvoye& s) { s.NumeroDestinataire = 0; });
    for (Cardinal n : TableQdr().NumerosArticlesCibleNumeroEtGenre(ANumero, AGenre))
      ModifierArticle(*FTableSMSEnvoye, n, [](ms::TypeSMSEnvoye& s) { s.NumeroCible = 0; });
  });
}

}  // namespace services::shared
