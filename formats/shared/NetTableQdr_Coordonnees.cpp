#include "formats/shared/NetTableQdr_Coordonnees.h"

#include "model/shared/TableQdr_Departement.h"
#include "model/shared/TableQdr_Pays.h"
#include "model/shared/TableQdr_Ville.h"

namespace formats::shared {

QUORVEL_NET_QDR_CHAMPS(TNetCoordonnees, TypeNetCoordonnees, TypeCoordonnees) {
  c(n.Ident, x.Ident);
  c(n.Adresse1, x.Adresse1);
  c(n.Adresse2, x.Adresse2);
  c(n.Adresse3, x.Adresse3);
  c(n.Adresse4, x.Adresse4);
  c(n.CodePostal, x.CodePostal);
  Reference<model::shared::TXiVille>(c, n.IdentVille, x.NumeroVille, false);
  Reference<model::shared::TXiDepartement>(c, n.IdentDepartement, x.NumeroDepartement, false);
  Reference<model::shared::TXiPays>(c, n.IdentPays, x.NumeroPays, false);
  c.Booleen(n.AdressePrivee, x.AdressePrivee);
  c(n.TelephoneFixe, x.TelephoneFixe);
  c(n.TelephonePortable.Indicatif, x.TelephonePortable.Indicatif);
  c(n.TelephonePortable.Numero, x.TelephonePortable.Numero);
  c.Booleen(n.SMSAutorise, x.SMSAutorise);
  c(n.AutreTelephone, x.AutreTelephone);
  c(n.EMail, x.EMail);
  c.Booleen(n.EMailAutorise, x.EMailAutorise);
  c.Booleen(n.CourrierPapierAutorise, x.CourrierPapierAutorise);
  c(n.SiteInternet, x.SiteInternet);
}

objectdb::TNetXi* InstancierCoordonnees(TNetBaseQdr& ANetBase) {
  return InstancierSelonRegles<TXiCoordonnees, TNetCoordonnees>(ANetBase, u"COORDONNEES");
}

}  // namespace formats::shared
