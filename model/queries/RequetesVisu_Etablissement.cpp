#include "model/queries/RequetesVisu_Etablissement.h"

namespace model::queries {

using model::shared::TypeEtablissement;

String TRequetesVisuEtablissement::StrNomSimple(Cardinal ANumero) const {
  const TypeEtablissement* e = FTableEtablissement->Lire(ANumero);
  return e ? e->Nom : String();
}

String TRequetesVisuEtablissement::StrNomEtCodeDepartement(Cardinal ANumero) const {
  const TypeEtablissement* e = FTableEtablissement->Lire(ANumero);
  if (!e) return {};
  const String code = FRequetesEtablissement->InfosAdresse(ANumero).CodeDepartement;
  return code.empty() ? e->Nom : e->Nom + u" (" + code + u")";
}

String TRequetesVisuEtablissement::StrDepartementNomEtVille(Cardinal ANumero) const {
  const TypeEtablissement* e = FTableEtablissement->Lire(ANumero);
  if (!e) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  String r = adresse.CodeDepartement + u"-" + e->Nom;
  if (!adresse.Ville.empty()) ((r += u" (") += adresse.Ville) += u')';
  return r;
}

String TRequetesVisuEtablissement::StrVilleEtDepartement(Cardinal ANumero) const {
  if (!FTableEtablissement->Existe(ANumero)) return {};
  const TypeInfosAdresse adresse = FRequetesEtablissement->InfosAdresse(ANumero);
  return adresse.Ville + u"(" + adresse.CodeDepartement + u")";
}

String TRequetesVisuEtablissement::StrNomFormate(Cardinal ANumero, bool AAvecCode, bool AAvecLieu) const {
  const TypeEtablissement* e = FTableEtablissement->Lire(ANumero);
  if (!e) return {};
  String r;
  if (AAvecCode && !e->NumeroRNE.empty()) (r += e->NumeroRNE) += u" - ";
  if (!e->Sigle.empty()) (r += e->Sigle) += u' ';
  r += e->Nom;
  if (AAvecLieu) {
    const String ville = FRequetesEtablissement->InfosAdresse(ANumero).Ville;
    if (!ville.empty()) (r += u" - ") += ville;
  }
  return r;
}

}  // namespace model::queries
