#include "formats/shared/NetTableQdr_Coordonnees.h"

#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

TRef<core::IErreur> TNetCoordonnees::DeserialiserArticle(const TypeNetCoordonnees& N, TypeCoordonnees& X,
                                                         TypeNetCommande) {
  TRef<core::IErreur> erreur;
  X.Ident = N.Ident;
  X.Adresse1 = N.Adresse1;
  X.Adresse2 = N.Adresse2;
  X.Adresse3 = N.Adresse3;
  X.Adresse4 = N.Adresse4;
  X.CodePostal = N.CodePostal;
  X.NumeroVille = IdentEnNumeroDeserialisation(FBaseXi->GetTable<model::shared::TXiVille>(), N.IdentVille, false,
                                               FXi, erreur);
  X.NumeroDepartement = IdentEnNumeroDeserialisation(FBaseXi->GetTable<model::shared::TXiDepartement>(),
                                                     N.IdentDepartement, false, FXi, erreur);
  X.NumeroPays =
      IdentEnNumeroDeserialisation(FBaseXi->GetTable<model::shared::TXiPays>(), N.IdentPays, false, FXi, erreur);
  X.AdressePrivee = BooleenStocke(N.AdressePrivee);
  X.TelephoneFixe = N.TelephoneFixe;
  X.TelephonePortable.Indicatif = N.TelephonePortable.Indicatif;
  X.TelephonePortable.Numero = N.TelephonePortable.Numero;
  X.SMSAutorise = BooleenStocke(N.SMSAutorise);
  X.AutreTelephone = N.AutreTelephone;
  X.EMail = N.EMail;
  X.EMailAutorise = BooleenStocke(N.EMailAutorise);
  X.CourrierPapierAutorise = BooleenStocke(N.CourrierPapierAutorise);
  X.SiteInternet = N.SiteInternet;
  return erreur;
}

TRef<core::IErreur> TNetCoordonnees::SerialiserArticle(const TypeCoordonnees& X, TypeNetCoordonnees& N,
                                                       TypeNetCommande, Cardinal) {
  TRef<core::IErreur> erreur;
  N.Ident = X.Ident;
  N.Adresse1 = X.Adresse1;
  N.Adresse2 = X.Adresse2;
  N.Adresse3 = X.Adresse3;
  N.Adresse4 = X.Adresse4;
  N.CodePostal = X.CodePostal;
  N.IdentVille =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<model::shared::TXiVille>(), X.NumeroVille, false, FXi, erreur);
  N.IdentDepartement = NumeroEnIdentSerialisation(FBaseXi->GetTable<model::shared::TXiDepartement>(),
                                                  X.NumeroDepartement, false, FXi, erreur);
  N.IdentPays =
      NumeroEnIdentSerialisation(FBaseXi->GetTable<model::shared::TXiPays>(), X.NumeroPays, false, FXi, erreur);
  N.AdressePrivee = X.AdressePrivee;
  N.TelephoneFixe = X.TelephoneFixe;
  N.TelephonePortable.Indicatif = X.TelephonePortable.Indicatif;
  N.TelephonePortable.Numero = X.TelephonePortable.Numero;
  N.SMSAutorise = X.SMSAutorise;
  N.AutreTelephone = X.AutreTelephone;
  N.EMail = X.EMail;
  N.EMailAutorise = X.EMailAutorise;
  N.CourrierPapierAutorise = X.CourrierPapierAutorise;
  N.SiteInternet = X.SiteInternet;
  return erreur;
}

objectdb::TNetXi* InstancierCoordonnees(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiCoordonnees, TNetCoordonnees>(ANetBase, u"COORDONNEES");
}

}  // namespace formats::shared
