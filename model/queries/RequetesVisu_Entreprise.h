#pragma once
// A host company and its contact person as letters, lists and pages show
// them. A number that names no company gives the empty text. Holds the
// table and the display objects it reads, owns none.
#include "model/queries/RequetesVisu_Civilite.h"
#include "model/queries/RequetesVisu_DomaineProfessionnel.h"
#include "model/queries/RequetesVisu_Individu.h"
#include "model/queries/RequetesVisu_Pays.h"
#include "model/schoollife/TableVlq_Entreprise.h"

namespace model::queries {

class TRequetesVisuEntreprise : public objectdb::TRequetesXi {
 public:
  using TypeEntreprise = model::schoollife::TypeEntreprise;

  TRequetesVisuEntreprise(model::schoollife::TXiEntreprise* ATableEntreprise,
                          TRequetesVisuCivilite* ARequetesVisuCivilite,
                          TRequetesVisuDomaineProfessionnel* ARequetesVisuDomaineProfessionnel,
                          TRequetesVisuPays* ARequetesVisuPays)
      : FTableEntreprise(ATableEntreprise),
        FRequetesVisuCivilite(ARequetesVisuCivilite),
        FRequetesVisuDomaineProfessionnel(ARequetesVisuDomaineProfessionnel),
        FRequetesVisuPays(ARequetesVisuPays) {}

  // The fields as stored.
  String StrRaisonSociale(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::RaisonSociale); }
  String StrAdresse1(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Adresse1); }
  String StrAdresse2(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Adresse2); }
  String StrAdresse3(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Adresse3); }
  String StrAdresse4(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Adresse4); }
  String StrCodePostal(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::CodePostal); }
  String StrVille(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Ville); }
  String StrCommentaire(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::Commentaire); }
  String StrEmailResponsable(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::EmailResponsable); }
  String StrNoSIRET(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::NoSIRET); }
  String StrNoURSSAF(Cardinal ANumero) const { return Champ(ANumero, &TypeEntreprise::NoURSSAF); }

  // The four address lines, each empty one kept: one per line (CR LF
  // between them) with AAvecCrLF, else on one line separated by blanks.
  // Neither the postcode nor the town.
  String StrAdresse(Cardinal ANumero, bool AAvecCrLF) const;

  String StrPays(Cardinal ANumero) const;
  String StrPays(const TypeEntreprise& AEntreprise) const;
  // The label of the company's professional domain.
  String StrActivite(Cardinal ANumero) const;
  String StrActivite(const TypeEntreprise& AEntreprise) const;
  String StrCiviliteResp(Cardinal ANumero) const;
  String StrCiviliteResp(const TypeEntreprise& AEntreprise) const;

  // With AAvecEspaces a number of at most ten characters is shown in pairs
  // separated by blanks, a longer one trimmed.
  String StrTelFixe(Cardinal ANumero, bool AAvecEspaces) const;
  String StrTelFixe(const TypeEntreprise& AEntreprise, bool AAvecEspaces) const;
  String StrFax(Cardinal ANumero, bool AAvecEspaces) const;
  String StrFax(const TypeEntreprise& AEntreprise, bool AAvecEspaces) const;
  String StrTelFixeResp(Cardinal ANumero, bool AAvecEspaces) const;
  String StrTelFixeResp(const TypeEntreprise& AEntreprise, bool AAvecEspaces) const;
  String StrFaxResp(Cardinal ANumero, bool AAvecEspaces) const;
  String StrFaxResp(const TypeEntreprise& AEntreprise, bool AAvecEspaces) const;

  // The contact person's name in a layout, as for any person.
  String StrNomEtPrenomResponsable(Cardinal ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const;
  String StrNomEtPrenomResponsable(const TypeEntreprise& AEntreprise, TypeModeNomEtPrenom AModeNomEtPrenom) const;
  String StrNomResp(Cardinal ANumero) const {
    return StrNomEtPrenomResponsable(ANumero, TypeModeNomEtPrenom::MNP_Nom);
  }
  String StrPrenomResp(Cardinal ANumero) const {
    return StrNomEtPrenomResponsable(ANumero, TypeModeNomEtPrenom::MNP_Prenom);
  }
  // "Company, Civility Surname"; the company alone for a contact without
  // surname.
  String RaisonSocialeEtResponsable(Cardinal ANumero) const;

 private:
  const TypeEntreprise* Ligne(Cardinal ANumero) const { return ANumero ? FTableEntreprise->Lire(ANumero) : nullptr; }
  String Champ(Cardinal ANumero, String TypeEntreprise::*AChamp) const {
    const TypeEntreprise* e = Ligne(ANumero);
    return e ? e->*AChamp : String();
  }
  String Telephone(Cardinal ANumero, String TypeEntreprise::*AChamp, bool AAvecEspaces) const;

  model::schoollife::TXiEntreprise* FTableEntreprise;                                    // not owned
  TRequetesVisuCivilite* FRequetesVisuCivilite;                                          // not owned
  [[maybe_unused]] TRequetesVisuDomaineProfessionnel* FRequetesVisuDomaineProfessionnel;  // not owned
  TRequetesVisuPays* FRequetesVisuPays;                                                  // not owned
};

// A stored telephone number, laid out in pairs when AAvecEspaces and it is
// not empty.
String TelephoneAffiche(const String& ANumero, bool AAvecEspaces);

}  // namespace model::queries
