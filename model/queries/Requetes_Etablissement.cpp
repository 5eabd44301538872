#include "model/queries/Requetes_Etablissement.h"

#include "model/shared/TableQdr_Etablissement.h"
#include "platform/Collation.h"

namespace model::queries {

using model::shared::TypeCoordonnees;

namespace {

TypeCoordonneesEtablissement DepuisContact(const TypeCoordonnees& c) {
  TypeCoordonneesEtablissement r;
  CopierAdresse(c, r);
  r.NumeroDepartement = c.NumeroDepartement;
  r.TelSecretariat = c.TelephoneFixe;
  r.TelScolarite = c.TelephonePortable.Numero;
  r.Fax = c.AutreTelephone;
  r.SiteInternet = c.SiteInternet;
  r.EMail = c.EMail;
  return r;
}

}  // namespace

Cardinal TRequetesEtablissement::NumeroCoordonnees(Cardinal ANumeroEtablissement) const {
  const auto* e = FTableEtablissement->Lire(ANumeroEtablissement);
  return e ? e->NumeroCoordonnees : 0;
}

TypeCoordonneesEtablissement TRequetesEtablissement::InitialiserCoordonnees() const {
  TypeCoordonnees c;
  FTableCoordonnees->InitialiserArticle(c);
  return DepuisContact(c);
}

TypeCoordonneesEtablissement TRequetesEtablissement::GetCoordonnees(Cardinal ANumeroEtablissement) const {
  return DepuisContact(FTableCoordonnees->GetCoordonnees(NumeroCoordonnees(ANumeroEtablissement)));
}

TypeInfosAdresse TRequetesEtablissement::InfosAdresse(Cardinal ANumeroEtablissement) const {
  return FRequetesCoordonnees->InfosAdresse(NumeroCoordonnees(ANumeroEtablissement));
}

TypeInfosTelephoneEtablissement TRequetesEtablissement::InfosTelephone(Cardinal ANumeroEtablissement) const {
  const TypeCoordonneesEtablissement c = GetCoordonnees(ANumeroEtablissement);
  return TypeInfosTelephoneEtablissement{c.TelSecretariat, c.TelScolarite, c.Fax};
}

TypeInfosWeb TRequetesEtablissement::InfosWeb(Cardinal ANumeroEtablissement) const {
  return FRequetesCoordonnees->InfosWeb(NumeroCoordonnees(ANumeroEtablissement));
}

TCardinalDynArray TRequetesEtablissement::NumerosEtablissementsDeVilleNumero(Cardinal ANumeroVille) const {
  TCardinalDynArray r;
  for (Cardinal n : *FTableEtablissement)
    if (InfosAdresse(n).NumeroVille == ANumeroVille) r.push_back(n);
  return r;
}

Cardinal TRequetesEtablissement::NombreEtablissementsDeVilleNumero(Cardinal ANumeroVille) const {
  return static_cast<Cardinal>(NumerosEtablissementsDeVilleNumero(ANumeroVille).size());
}

Cardinal TRequetesEtablissement::NumeroEtablissementDepuisInfos(const String& ANumeroRNE, const String& ANom,
                                                                Cardinal ANumeroVille) const {
  const auto* v = ANumeroVille ? FTableVille->Lire(ANumeroVille) : nullptr;
  return NumeroEtablissementDepuisInfos(ANumeroRNE, ANom, v ? v->Libelle : String());
}

Cardinal TRequetesEtablissement::NumeroEtablissementDepuisInfos(const String& ANumeroRNE, const String& ANom,
                                                                const String& AVille) const {
  // A national code identifies: name and town would only find a namesake.
  if (!ANumeroRNE.empty()) return FTableEtablissement->NumeroArticleDeRNENumero(ANumeroRNE);
  if (ANom.empty() || AVille.empty()) return 0;
  for (Cardinal n : FTableEtablissement->NumerosArticlesDeNom(ANom))
    if (platform::ComparerSansCasse(InfosAdresse(n).Ville, AVille) == 0) return n;
  return 0;
}

}  // namespace model::queries
