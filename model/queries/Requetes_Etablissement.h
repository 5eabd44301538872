#pragma once
// An establishment's contact data and finding an establishment from its
// national code, or else from its name and town. A missing establishment or
// contact row reads as a new contact row. Holds the tables it reads, owns
// none; main thread only. Countries and departments are read through the
// contact views, so their tables are not kept.
#include "model/queries/Requetes_Coordonnees.h"

namespace model::shared {
class TXiCoordonnees;
class TXiDepartement;
class TXiEtablissement;
class TXiPays;
class TXiVille;
}  // namespace model::shared

namespace model::queries {

using objectdb::TCardinalDynArray;

struct TypeCoordonneesEtablissement {
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  String TelSecretariat;  // the contact's fixed telephone
  String TelScolarite;    // the number of its mobile telephone
  String Fax;             // its other telephone
  String SiteInternet;
  String EMail;
  friend bool operator==(const TypeCoordonneesEtablissement&, const TypeCoordonneesEtablissement&) = default;
};

struct TypeInfosTelephoneEtablissement {
  String TelSecretariat;
  String TelScolarite;
  String Fax;
  friend bool operator==(const TypeInfosTelephoneEtablissement&, const TypeInfosTelephoneEtablissement&) = default;
};

class TRequetesEtablissement : public objectdb::TRequetesXi {
 public:
  TRequetesEtablissement(model::shared::TXiEtablissement* ATableEtablissement,
                         model::shared::TXiCoordonnees* ATableCoordonnees, model::shared::TXiVille* ATableVille,
                         model::shared::TXiPays* /*ATablePays*/, model::shared::TXiDepartement* /*ATableDepartement*/,
                         TRequetesCoordonnees* ARequetesCoordonnees)
      : FTableEtablissement(ATableEtablissement),
        FTableCoordonnees(ATableCoordonnees),
        FTableVille(ATableVille),
        FRequetesCoordonnees(ARequetesCoordonnees) {}

  // The record of a new contact row.
  TypeCoordonneesEtablissement InitialiserCoordonnees() const;
  TypeCoordonneesEtablissement GetCoordonnees(Cardinal ANumeroEtablissement) const;
  TypeInfosAdresse InfosAdresse(Cardinal ANumeroEtablissement) const;
  TypeInfosTelephoneEtablissement InfosTelephone(Cardinal ANumeroEtablissement) const;
  TypeInfosWeb InfosWeb(Cardinal ANumeroEtablissement) const;

  // In article order.
  TCardinalDynArray NumerosEtablissementsDeVilleNumero(Cardinal ANumeroVille) const;
  Cardinal NombreEtablissementsDeVilleNumero(Cardinal ANumeroVille) const;

  // A national code, when given, decides alone (0 when it names none);
  // otherwise the first establishment of that name whose town's label is
  // the given one, case ignored; 0 unless both name and town are given.
  Cardinal NumeroEtablissementDepuisInfos(const String& ANumeroRNE, const String& ANom, Cardinal ANumeroVille) const;
  Cardinal NumeroEtablissementDepuisInfos(const String& ANumeroRNE, const String& ANom, const String& AVille) const;

 private:
  Cardinal NumeroCoordonnees(Cardinal ANumeroEtablissement) const;

  model::shared::TXiEtablissement* FTableEtablissement;  // not owned
  model::shared::TXiCoordonnees* FTableCoordonnees;      // not owned
  model::shared::TXiVille* FTableVille;                  // not owned
  TRequetesCoordonnees* FRequetesCoordonnees;            // not owned
};

}  // namespace model::queries
