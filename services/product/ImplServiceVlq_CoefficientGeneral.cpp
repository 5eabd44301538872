#include "services/product/ImplServiceVlq_CoefficientGeneral.h"

#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using TService = TServiceCoefficientGeneral;

namespace {

as::TXiCoefficientGeneral& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiCoefficientGeneral(); }

// The official periods share the first one's coefficients.
Cardinal PeriodeEnregistree(Cardinal ANumeroPeriodeNotation) {
  return ANumeroPeriodeNotation <= 6 ? 1 : ANumeroPeriodeNotation;
}

}  // namespace

TService::TResultat TService::CreerSurModele(const mc::TypeCoefficientGeneral& ACoefficientGeneral,
                                             Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeCoefficientGeneral>(ACoefficientGeneral));
  return {};
}

TService::TResultat TService::Creer(Cardinal ANumeroMatiere, Cardinal ANumeroSimulation,
                                    Cardinal ANumeroJeuCoefficient, Cardinal ANumeroClasse, Cardinal ACoefficient,
                                    Cardinal ANumeroPeriodeNotation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeCoefficientGeneral& c) {
    c.NumeroMatiere = ANumeroMatiere;
    c.NumeroSimulation = ANumeroSimulation;
    c.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    c.NumeroClasse = ANumeroClasse;
    c.Coefficient = static_cast<uint16_t>(ACoefficient);
    c.NumeroPeriodeNotation = PeriodeEnregistree(ANumeroPeriodeNotation);
  });
  return {};
}

TService::TResultat TService::Modifier(Cardinal ANumeroCoefficientGeneral,
                                       const mc::TypeCoefficientGeneral& ACoefficientGeneral) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroCoefficientGeneral,
                                 LigneDe<as::TypeCoefficientGeneral>(ACoefficientGeneral));
  return {};
}

TService::TResultat TService::ModifierValeurCoefficient(Cardinal ANumeroCoefficientGeneral, Cardinal ACoefficient) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroCoefficientGeneral, [&](as::TypeCoefficientGeneral& c) {
    c.Coefficient = static_cast<uint16_t>(ACoefficient);
  });
  return {};
}

TService::TResultat TService::Supprimer(Cardinal ANumeroCoefficientGeneral) {
  as::TXiCoefficientGeneral& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroCoefficientGeneral, false);
  t.DetruireCS(ANumeroCoefficientGeneral);
  return {};
}

}  // namespace services::product
