#pragma once
// Contact details of people and establishments: addresses, phones, e-mail,
// the town, department and country rows, and the consents. A new row allows
// paper mail only, is not private, and takes the installation country's
// dialling code as mobile prefix.
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace model::shared {

struct TypeTelephonePortable {
  String Indicatif;
  String Numero;
  friend bool operator==(const TypeTelephonePortable&, const TypeTelephonePortable&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeTelephonePortable, Indicatif, Numero)

struct TypeCoordonnees {
  Cardinal Ident = 0;
  String Adresse1;
  String Adresse2;
  String Adresse3;
  String Adresse4;
  String CodePostal;
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  bool AdressePrivee = false;
  String TelephoneFixe;
  TypeTelephonePortable TelephonePortable;
  bool SMSAutorise = false;
  String AutreTelephone;
  String EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  String SiteInternet;
  friend bool operator==(const TypeCoordonnees&, const TypeCoordonnees&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeCoordonnees, Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, NumeroVille,
                       NumeroDepartement, NumeroPays, AdressePrivee, TelephoneFixe, TelephonePortable, SMSAutorise,
                       AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise, SiteInternet)

class TXiCoordonnees_Base : public TXiConvention<TypeCoordonnees> {
 public:
  TXiCoordonnees_Base(TXiDepartement* ATableDepartement, TXiPays* ATablePays, TXiVille* ATableVille)
      : FTableDepartement(ATableDepartement), FTablePays(ATablePays), FTableVille(ATableVille) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroDepartement", FTableDepartement, true);
    DeclarerReference(u"NumeroPays", FTablePays, true);
    DeclarerReference(u"NumeroVille", FTableVille, true);
  }
  TCardinalDynArray NumerosArticlesDeVilleNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeCoordonnees::NumeroVille, ANumero);
  }

 protected:
  TXiDepartement* FTableDepartement;  // not owned
  TXiPays* FTablePays;                // not owned
  TXiVille* FTableVille;              // not owned
};

class TXiCoordonnees : public TAvecArticlesPreExistants<TXiCoordonnees_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;

  void InitialiserArticle(TypeCoordonnees& ACoordonnees) override;
  // The mobile prefix of a new row.
  static String IndicatifTelephoniqueParDefaut();

  Cardinal NumeroVille(Cardinal ANumeroCoordonnees) const {
    return ValeurDe(ANumeroCoordonnees, &TypeCoordonnees::NumeroVille);
  }
  String GetEmail(Cardinal ANumeroCoordonnees) const { return ValeurDe(ANumeroCoordonnees, &TypeCoordonnees::EMail); }
  // The row's own department, else its town's, else 0.
  Cardinal NumeroDepartement(Cardinal ANumeroCoordonnees) const;
  // The row, or a new row's defaults when there is none.
  TypeCoordonnees GetCoordonnees(Cardinal ANumeroCoordonnees);
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeCoordonnees);
