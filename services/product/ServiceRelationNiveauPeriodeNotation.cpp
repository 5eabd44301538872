#include "services/product/ServiceRelationNiveauPeriodeNotation.h"

namespace services::product {

using model::assessment::TypeRelationNiveauPeriodeNotation;

core::TRef<core::IResultat> TServiceRelationNiveauPeriodeNotation::CreerSurModele(
    const model::contracts::TypeRelationNiveauPeriodeNotation& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(), LigneDe<TypeRelationNiveauPeriodeNotation>(ARelation));
  return {};
}

core::TRef<core::IResultat> TServiceRelationNiveauPeriodeNotation::Creer(Cardinal ANumeroPeriodeNotation,
                                                                         Cardinal ANumeroNiveau, Cardinal& ANumeroCree) {
  auto& base = BaseVlq(FBaseXiVlq);
  base.XiPeriodeNotation()->VerifierReference(ANumeroPeriodeNotation, false);
  base.XiNiveau()->VerifierReference(ANumeroNiveau, false);
  ANumeroCree = shared::CreerArticle(Table(), [&](TypeRelationNiveauPeriodeNotation& r) {
    r.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    r.NumeroNiveau = ANumeroNiveau;
  });
  return {};
}

core::TRef<core::IResultat> TServiceRelationNiveauPeriodeNotation::Supprimer(Cardinal ANumero) {
  Table().VerifierReference(ANumero, false);
  Table().DetruireCS(ANumero);
  return {};
}

}  // namespace services::product
