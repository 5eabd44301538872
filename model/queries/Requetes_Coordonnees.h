#pragma once
// The address, telephone and web views of one contact row, through which
// every person's and establishment's contact data is read. A contact number
// that names no row (0 included) gives the view of a new contact row: paper
// mail allowed, SMS and e-mail refused, the default mobile prefix, no town,
// department nor country. Holds the tables it reads, owns none; main thread
// only.
#include "core/Types.h"
#include "objectdb/BaseXi.h"

namespace model::shared {
class TXiCoordonnees;
class TXiDepartement;
class TXiPays;
class TXiVille;
}  // namespace model::shared

namespace model::queries {

using core::Cardinal;
using core::String;

struct TypeInfosAdresse {
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  String Ville;            // the town's label
  String Pays;             // the country's name
  String CodeDepartement;  // the department's stored three-character code
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  bool AdressePrivee = false;
  bool CourrierPapierAutorise = false;
  friend bool operator==(const TypeInfosAdresse&, const TypeInfosAdresse&) = default;
};

struct TypeInfosTelephone {
  String TelephoneFixe;
  String IndicatifTelPortable;
  String NumeroTelPortable;
  String AutreTelephone;
  bool SMSAutorise = false;
  friend bool operator==(const TypeInfosTelephone&, const TypeInfosTelephone&) = default;
};

struct TypeInfosWeb {
  String Email;
  String SiteInternet;
  bool EMailAutorise = false;
  friend bool operator==(const TypeInfosWeb&, const TypeInfosWeb&) = default;
};

// The four lines, the postal code, the town and the country, from a contact
// row into a view or record holding the same fields.
template <class S, class D>
void CopierAdresse(const S& ASource, D& ADestination) {
  ADestination.Adresse1 = ASource.Adresse1;
  ADestination.Adresse2 = ASource.Adresse2;
  ADestination.Adresse3 = ASource.Adresse3;
  ADestination.Adresse4 = ASource.Adresse4;
  ADestination.CodePostal = ASource.CodePostal;
  ADestination.NumeroVille = ASource.NumeroVille;
  ADestination.NumeroPays = ASource.NumeroPays;
}

class TRequetesCoordonnees : public objectdb::TRequetesXi {
 public:
  TRequetesCoordonnees(model::shared::TXiCoordonnees* ATableCoordonnees, model::shared::TXiVille* ATableVille,
                       model::shared::TXiPays* ATablePays, model::shared::TXiDepartement* ATableDepartement)
      : FTableCoordonnees(ATableCoordonnees),
        FTableVille(ATableVille),
        FTablePays(ATablePays),
        FTableDepartement(ATableDepartement) {}

  // The department is the row's own, else its town's (0 for a missing row).
  TypeInfosAdresse InfosAdresse(Cardinal ANumeroCoordonnees) const;
  // The mobile prefix and number come from the row's mobile telephone.
  TypeInfosTelephone InfosTelephone(Cardinal ANumeroCoordonnees) const;
  TypeInfosWeb InfosWeb(Cardinal ANumeroCoordonnees) const;

 private:
  model::shared::TXiCoordonnees* FTableCoordonnees;  // not owned
  model::shared::TXiVille* FTableVille;              // not owned
  model::shared::TXiPays* FTablePays;                // not owned
  model::shared::TXiDepartement* FTableDepartement;  // not owned
};

}  // namespace model::queries
