#include "model/queries/RequetesVisu_Entreprise.h"

#include "model/queries/RequetesVisu_Coordonnees.h"

namespace model::queries {

String TelephoneAffiche(const String& ANumero, bool AAvecEspaces) {
  return AAvecEspaces && !ANumero.empty() ? TelephoneGroupeParPaires(ANumero) : ANumero;
}

String TRequetesVisuEntreprise::StrAdresse(Cardinal ANumero, bool AAvecCrLF) const {
  const TypeEntreprise* e = Ligne(ANumero);
  if (!e) return {};
  // A carriage return and a line feed, not the five characters " #13 ".
  const StringView separateur = AAvecCrLF ? StringView(u"\r\n") : StringView(u" ");
  String r;
  r.reserve(e->Adresse1.size() + e->Adresse2.size() + e->Adresse3.size() + e->Adresse4.size() +
            3 * separateur.size());
  ((((((r += e->Adresse1) += separateur) += e->Adresse2) += separateur) += e->Adresse3) += separateur) += e->Adresse4;
  return r;
}

String TRequetesVisuEntreprise::StrPays(const TypeEntreprise& AEntreprise) const {
  return FRequetesVisuPays->StrLibelle(AEntreprise.NumeroPays);
}
String TRequetesVisuEntreprise::StrPays(Cardinal ANumero) const {
  const TypeEntreprise* e = Ligne(ANumero);
  return e ? StrPays(*e) : String();
}

String TRequetesVisuEntreprise::StrActivite(const TypeEntreprise& AEntreprise) const {
  return FRequetesVisuDomaineProfessionnel->StrLibelle(AEntreprise.NumeroDomaineProfessionnel);
}
String TRequetesVisuEntreprise::StrActivite(Cardinal ANumero) const {
  const TypeEntreprise* e = Ligne(ANumero);
  return e ? StrActivite(*e) : String();
}

String TRequetesVisuEntreprise::StrCiviliteResp(const TypeEntreprise& AEntreprise) const {
  return FRequetesVisuCivilite->StrNom(AEntreprise.NumeroCiviliteResponsable);
}
String TRequetesVisuEntreprise::StrCiviliteResp(Cardinal ANumero) const {
  const TypeEntreprise* e = Ligne(ANumero);
  return e ? StrCiviliteResp(*e) : String();
}

String TRequetesVisuEntreprise::Telephone(Cardinal ANumero, String TypeEntreprise::*AChamp, bool AAvecEspaces) const {
  const TypeEntreprise* e = Ligne(ANumero);
  return e ? TelephoneAffiche(e->*AChamp, AAvecEspaces) : String();
}
String TRequetesVisuEntreprise::StrTelFixe(Cardinal N, bool A) const {
  return Telephone(N, &TypeEntreprise::TelephoneFixe, A);
}
String TRequetesVisuEntreprise::StrTelFixe(const TypeEntreprise& E, bool A) const {
  return TelephoneAffiche(E.TelephoneFixe, A);
}
String TRequetesVisuEntreprise::StrFax(Cardinal N, bool A) const { return Telephone(N, &TypeEntreprise::NumeroFax, A); }
String TRequetesVisuEntreprise::StrFax(const TypeEntreprise& E, bool A) const { return TelephoneAffiche(E.NumeroFax, A); }
String TRequetesVisuEntreprise::StrTelFixeResp(Cardinal N, bool A) const {
  return Telephone(N, &TypeEntreprise::TelephoneFixeResponsable, A);
}
String TRequetesVisuEntreprise::StrTelFixeResp(const TypeEntreprise& E, bool A) const {
  return TelephoneAffiche(E.TelephoneFixeResponsable, A);
}
String TRequetesVisuEntreprise::StrFaxResp(Cardinal N, bool A) const {
  return Telephone(N, &TypeEntreprise::NumeroFaxResponsable, A);
}
String TRequetesVisuEntreprise::StrFaxResp(const TypeEntreprise& E, bool A) const {
  return TelephoneAffiche(E.NumeroFaxResponsable, A);
}

String TRequetesVisuEntreprise::StrNomEtPrenomResponsable(const TypeEntreprise& AEntreprise,
                                                          TypeModeNomEtPrenom AMode) const {
  const String civilite = ModeAvecCivilite(AMode) ? StrCiviliteResp(AEntreprise) : String();
  return StrNomEtPrenomDePersonne(AEntreprise.NomResponsable, AEntreprise.PrenomResponsable, civilite, AMode);
}
String TRequetesVisuEntreprise::StrNomEtPrenomResponsable(Cardinal ANumero, TypeModeNomEtPrenom AMode) const {
  const TypeEntreprise* e = Ligne(ANumero);
  return e ? StrNomEtPrenomResponsable(*e, AMode) : String();
}

String TRequetesVisuEntreprise::RaisonSocialeEtResponsable(Cardinal ANumero) const {
  const TypeEntreprise* e = Ligne(ANumero);
  if (!e) return {};
  String r = e->RaisonSociale;
  if (!StrNomEtPrenomResponsable(*e, TypeModeNomEtPrenom::MNP_Nom).empty())
    (r += u", ") += StrNomEtPrenomResponsable(*e, TypeModeNomEtPrenom::MNP_Civ_Nom);
  return r;
}

}  // namespace model::queries
