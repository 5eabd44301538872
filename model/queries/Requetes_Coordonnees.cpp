#include "model/queries/Requetes_Coordonnees.h"

#include "model/shared/TableQdr_Coordonnees.h"

namespace model::queries {

using model::shared::TypeCoordonnees;

TypeInfosAdresse TRequetesCoordonnees::InfosAdresse(Cardinal ANumeroCoordonnees) const {
  const TypeCoordonnees c = FTableCoordonnees->GetCoordonnees(ANumeroCoordonnees);
  TypeInfosAdresse r;
  CopierAdresse(c, r);
  // A contact without its own department takes its town's.
  r.NumeroDepartement = FTableCoordonnees->NumeroDepartement(ANumeroCoordonnees);
  r.AdressePrivee = c.AdressePrivee;
  r.CourrierPapierAutorise = c.CourrierPapierAutorise;
  if (const auto* v = FTableVille->Lire(r.NumeroVille)) r.Ville = v->Libelle;
  if (const auto* p = FTablePays->Lire(r.NumeroPays)) r.Pays = p->Nom.TexteSansControle();
  if (const auto* d = FTableDepartement->Lire(r.NumeroDepartement)) r.CodeDepartement = d->Code.TexteSansControle();
  return r;
}

TypeInfosTelephone TRequetesCoordonnees::InfosTelephone(Cardinal ANumeroCoordonnees) const {
  const TypeCoordonnees c = FTableCoordonnees->GetCoordonnees(ANumeroCoordonnees);
  return TypeInfosTelephone{c.TelephoneFixe, c.TelephonePortable.Indicatif, c.TelephonePortable.Numero,
                            c.AutreTelephone, c.SMSAutorise};
}

TypeInfosWeb TRequetesCoordonnees::InfosWeb(Cardinal ANumeroCoordonnees) const {
  const TypeCoordonnees c = FTableCoordonnees->GetCoordonnees(ANumeroCoordonnees);
  return TypeInfosWeb{c.EMail, c.SiteInternet, c.EMailAutorise};
}

}  // namespace model::queries
