#include "model/shared/TableQdr_Coordonnees.h"

#include "model/params/ParametresSelonPays.h"

namespace model::shared {

String TXiCoordonnees::IndicatifTelephoniqueParDefaut() {
  return model::params::ParametresSelonPays().IndicatifTelephoniqueDef;
}

void TXiCoordonnees::InitialiserArticle(TypeCoordonnees& ACoordonnees) {
  ViderArticle(ACoordonnees);
  ACoordonnees.CourrierPapierAutorise = true;
  ACoordonnees.TelephonePortable.Indicatif = IndicatifTelephoniqueParDefaut();
}

Cardinal TXiCoordonnees::NumeroDepartement(Cardinal ANumeroCoordonnees) const {
  const TypeCoordonnees* c = Lire(ANumeroCoordonnees);
  if (!c) return 0;
  if (c->NumeroDepartement != 0) return c->NumeroDepartement;
  const TypeVille* v = FTableVille ? FTableVille->Lire(c->NumeroVille) : nullptr;
  return v ? v->NumeroDepartement : 0;
}

TypeCoordonnees TXiCoordonnees::GetCoordonnees(Cardinal ANumeroCoordonnees) {
  TypeCoordonnees r;
  if (!TryGet(ANumeroCoordonnees, r)) InitialiserArticle(r);
  return r;
}

}  // namespace model::shared

QUORVEL_TABLE_INSTANCIEE(model::shared::TypeCoordonnees);
