#include "model/queries/Requetes_EtablissementBase.h"

#include "platform/Collation.h"

namespace model::queries {

Cardinal TRequetesEtablissementBase::EtablissementDe(Cardinal ANumero) const {
  const auto* b = FTableEtablissementBase->Lire(ANumero);
  return b ? b->NumeroEtablissement : 0;
}

const TypeEtablissement* TRequetesEtablissementBase::LireEtablissement(Cardinal ANumero) const {
  if (!FTableEtablissementBase->Lire(ANumero)) return nullptr;
  return FTableEtablissement->Lire(EtablissementDe(ANumero));
}

bool TRequetesEtablissementBase::TryGetEtablissement(Cardinal ANumero, TypeEtablissement& AEtablissement) const {
  Cardinal numero;
  return TryGetEtablissement(ANumero, numero, AEtablissement);
}

bool TRequetesEtablissementBase::TryGetEtablissement(Cardinal ANumero, Cardinal& ANumeroEtablissement,
                                                     TypeEtablissement& AEtablissement) const {
  ANumeroEtablissement = 0;
  const TypeEtablissement* e = LireEtablissement(ANumero);
  if (!e) return false;
  ANumeroEtablissement = EtablissementDe(ANumero);
  AEtablissement = *e;
  return true;
}

Cardinal TRequetesEtablissementBase::NumeroEtablissement(Cardinal ANumero) const {
  return LireEtablissement(ANumero) ? EtablissementDe(ANumero) : 0;
}

TypeCoordonneesEtablissement TRequetesEtablissementBase::GetCoordonnees(Cardinal ANumero) const {
  if (!FTableEtablissementBase->Lire(ANumero)) return TypeCoordonneesEtablissement{};
  return FRequetesEtablissement->GetCoordonnees(EtablissementDe(ANumero));
}

TypeInfosAdresse TRequetesEtablissementBase::InfosAdresse(Cardinal ANumero) const {
  return FRequetesEtablissement->InfosAdresse(EtablissementDe(ANumero));
}

TypeInfosTelephoneEtablissement TRequetesEtablissementBase::InfosTelephone(Cardinal ANumero) const {
  return FRequetesEtablissement->InfosTelephone(EtablissementDe(ANumero));
}

TypeInfosWeb TRequetesEtablissementBase::InfosWeb(Cardinal ANumero) const {
  return FRequetesEtablissement->InfosWeb(EtablissementDe(ANumero));
}

String TRequetesEtablissementBase::NumeroRNE(Cardinal ANumero) const {
  const TypeEtablissement* e = LireEtablissement(ANumero);
  return e ? e->NumeroRNE : String();
}

String TRequetesEtablissementBase::NumeroRNEDeRang(TypeRangEtablissement ARang) const {
  return NumeroRNE(FTableEtablissementBase->NumeroArticleDeRangEtablissement(ARang));
}

String TRequetesEtablissementBase::RNEPrincipal() const { return NumeroRNEDeRang(TypeRangEtablissement::Et_Principal); }

String TRequetesEtablissementBase::NomPrincipal() const {
  const TypeEtablissement* e = LireEtablissement(FTableEtablissementBase->NumeroPrincipal());
  return e ? e->Nom : String();
}

String TRequetesEtablissementBase::AcademiePrincipal() const {
  const TypeEtablissement* e = LireEtablissement(FTableEtablissementBase->NumeroPrincipal());
  return e ? e->Academie : String();
}

String TRequetesEtablissementBase::EmailPrincipal() const {
  return GetCoordonnees(FTableEtablissementBase->NumeroPrincipal()).EMail;
}

Cardinal TRequetesEtablissementBase::NumeroDeNumeroRNE(const String& ANumeroRNE) const {
  for (Cardinal n : *FTableEtablissementBase) {
    const TypeEtablissement* e = LireEtablissement(n);
    if (e && platform::ComparerSansCasse(e->NumeroRNE, ANumeroRNE) == 0) return n;
  }
  return 0;
}

Cardinal TRequetesEtablissementBase::NombreEtablissementBaseAvecRNE() const {
  Cardinal r = 0;
  for (Cardinal n : *FTableEtablissementBase) {
    const TypeEtablissement* e = LireEtablissement(n);
    if (e && !e->NumeroRNE.empty()) ++r;
  }
  return r;
}

bool TRequetesEtablissementBase::IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB() const {
  if (FTableEtablissementBase->NombreArticles() != 1) return false;
  const auto* b = FTableEtablissementBase->Lire(FTableEtablissementBase->NumeroPrincipal());
  return b && b->DateFichiersSconet != 0;
}

bool TRequetesEtablissementBase::IlExisteUnEtablissementIssuDeGEPouSTSWEB() const {
  for (Cardinal n : *FTableEtablissementBase)
    if (FTableEtablissementBase->Lire(n)->DateFichiersSconet != 0) return true;
  return false;
}

bool TRequetesEtablissementBase::LEtablissementPrincipalAUnNumeroRNEVide() const {
  return NumeroRNE(FTableEtablissementBase->NumeroPrincipal()).empty();
}

TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissementBase(Cardinal ANumero) const {
  const TypeEtablissement* e = LireEtablissement(ANumero);
  return e ? e->Statut : TypeStatutEtablissement::SE_Public;
}

TypeStatutEtablissement TRequetesEtablissementBase::StatutEtablissementPrincipal() const {
  return StatutEtablissementBase(FTableEtablissementBase->NumeroPrincipal());
}

}  // namespace model::queries
