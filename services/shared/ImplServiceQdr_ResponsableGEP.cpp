#include "services/shared/ImplServiceQdr_ResponsableGEP.h"

#include "services/shared/ProxyServiceLocal.h"

namespace services::shared {

using R = ms::TypeResponsableGEP;

namespace {

// The array shape of this service: its single operations return nothing,
// so only the failures reach the partial result, none counts as a success.
template <class F>
[[nodiscard]] TRef<core::IResultat> EchecsSeuls(TypeResultatTableau AGenre, ms::TXiResponsableGEP& ATable, const TNumeros& ANumeros,
                                                TypeOptionOperationTableau AOption, F&& AUnitaire) {
  auto partiel = NouveauResultatTableau(AGenre, &ATable);
  for (const Cardinal n : TNumeros(ANumeros)) {
    try {
      AUnitaire(n);
    } catch (const std::exception& e) {
      partiel->TraiterException(e, n, AOption);
    }
  }
  return partiel->ResultatFinal(AOption);
}

}  // namespace

void TServiceResponsableGEP::DefinirProxies() {
  EnregistrerProxy(IServiceResponsableGEP::IID, core::CreerRef<TProxyServiceLocal>(), kVisibiliteLocale);
}

bool TServiceResponsableGEP::GetInterfacePropre(const TGUID& AIID, void** AObjet) {
  return Offrir<IServiceResponsableGEP>(this, AIID, AObjet) || TServiceMarvix::GetInterfacePropre(AIID, AObjet);
}

void TServiceResponsableGEP::CreerSurModele(const R& AResponsableGEP, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), AResponsableGEP);
}

void TServiceResponsableGEP::ModifierSurModele(Cardinal ANumeroResponsableGEP, const R& AResponsableGEP) {
  R r = AResponsableGEP;
  Table().ModifierCS(ANumeroResponsableGEP, r);
}

// The direct setters: the optional reference check, then the one field
// (a text cut to the field's capacity).
#define QUORVEL_TEXTE(Operation, Champ)                                                     \
  void TServiceResponsableGEP::Operation(Cardinal ANumeroResponsableGEP, const String& A) { \
    ModifierArticle(Table(), ANumeroResponsableGEP, [&](R& r) { r.Champ = A; });          \
  }
#define QUORVEL_VALEUR(Operation, Type, Champ)                                      \
  void TServiceResponsableGEP::Operation(Cardinal ANumeroResponsableGEP, Type A) { \
    ModifierArticle(Table(), ANumeroResponsableGEP, [&](R& r) { r.Champ = A; });  \
  }
#define QUORVEL_REFERENCE(Operation, Champ, Reference)                                  \
  void TServiceResponsableGEP::Operation(Cardinal ANumeroResponsableGEP, Cardinal A) { \
    VerifierReference(*BaseQdr(FBaseXiQDR).Reference(), A, true);                     \
    ModifierArticle(Table(), ANumeroResponsableGEP, [&](R& r) { r.Champ = A; });      \
  }
#define QUORVEL_TABLEAU(Operation)                                                                                  \
  TRef<core::IResultat> TServiceResponsableGEP::Operation##Tableau(const TNumeros& ATableau, Cardinal A,          \
                                                                   TypeOptionOperationTableau AOption) {           \
    return EchecsSeuls(TypeResultatTableau::Modification, Table(), ATableau, AOption,                              \
                       [&](Cardinal n) { Operation(n, A); });                                                     \
  }

QUORVEL_TEXTE(ModifierAdresse1, Adresse1)
QUORVEL_TEXTE(ModifierAdresse2, Adresse2)
QUORVEL_TEXTE(ModifierAdresse3, Adresse3)
QUORVEL_TEXTE(ModifierAdresse4, Adresse4)
QUORVEL_TEXTE(ModifierCodePostal, CodePostal)
QUORVEL_TEXTE(ModifierVille, Ville)
QUORVEL_TEXTE(ModifierDepartement, Departement)
QUORVEL_TEXTE(ModifierEMail, EMail)
QUORVEL_TEXTE(ModifierTelephone, Telephone)
QUORVEL_TEXTE(ModifierTelephonePortable, TelephonePortable)
QUORVEL_TEXTE(ModifierAutreTelephone, AutreTelephone)
QUORVEL_REFERENCE(ModifierPays, NumeroPays, XiPays)
QUORVEL_REFERENCE(ModifierProfession, NumeroProfession, XiProfession)
QUORVEL_TABLEAU(ModifierProfession)
QUORVEL_REFERENCE(ModifierSituation, NumeroSituation, XiSituation)
QUORVEL_TABLEAU(ModifierSituation)
QUORVEL_REFERENCE(ModifierCivilite, NumeroCivilite, XiCivilite)
QUORVEL_TABLEAU(ModifierCivilite)
QUORVEL_VALEUR(ModifierAvecSMS, bool, AvecSMS)
QUORVEL_VALEUR(ModifierAdressePrivee, bool, AdressePrivee)
QUORVEL_VALEUR(ModifierIdPrv, Cardinal, IdPrv)

#undef QUORVEL_TABLEAU
#undef QUORVEL_REFERENCE
#undef QUORVEL_VALEUR
#undef QUORVEL_TEXTE

void TServiceResponsableGEP::Supprimer(Cardinal ANumeroResponsableGEP) {
  VerifierReference(Table(), ANumeroResponsableGEP, false);
  EnTransaction(*this, [&] { Table().DetruireCS(ANumeroResponsableGEP); });
}

TRef<core::IResultat> TServiceResponsableGEP::SupprimerTableau(const TNumeros& ATableauResponsablesGEP,
                                                               TypeOptionOperationTableau AOption) {
  return EchecsSeuls(TypeResultatTableau::Suppression, Table(), ATableauResponsablesGEP, AOption,
                     [&](Cardinal n) { Supprimer(n); });
}

TRef<core::IResultat> TServiceResponsableGEP::SupprimerTout(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(Table().NumerosArticles(), AOption);
}

}  // namespace services::shared
