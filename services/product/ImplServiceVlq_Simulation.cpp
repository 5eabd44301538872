#include "services/product/ImplServiceVlq_Simulation.h"

#include "model/assessment/TableVlq_CoefficientGeneral.h"
#include "model/assessment/TableVlq_RelationClasseSimulation.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/shared/TableQdr_Professeur.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace as = model::assessment;
using shared::CascadeParArticle;
using shared::kSupprimer;

namespace {
as::TXiSimulation& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiSimulation(); }
}  // namespace

TServiceSimulation::TResultat TServiceSimulation::CreerSurModele(const mc::TypeSimulation& ASimulation,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<as::TypeSimulation>(ASimulation));
  return {};
}

TServiceSimulation::TResultat TServiceSimulation::Creer(Cardinal ANumeroProfesseur, const core::String& ALibelle,
                                                        Cardinal& ANumeroCree) {
  BaseVlq(FBaseXiVlq).XiProfesseur()->VerifierReference(ANumeroProfesseur, true);
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](as::TypeSimulation& s) {
    s.NumeroProfesseur = ANumeroProfesseur;
    s.Libelle = ALibelle;
  });
  return {};
}

TServiceSimulation::TResultat TServiceSimulation::ModifierLibelle(Cardinal ANumeroSimulation,
                                                                  const core::String& ALibelle) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroSimulation, [&](as::TypeSimulation& s) { s.Libelle = ALibelle; });
  return {};
}

TServiceSimulation::TResultat TServiceSimulation::Supprimer(Cardinal ANumeroSimulation) {
  as::TXiSimulation& t = Table(FBaseXiVlq);
  t.VerifierReference(ANumeroSimulation, false);
  const model::queries::TBaseXiVlq& base = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, t, ANumeroSimulation, [&] {
    CascadeParArticle<mc::IServiceCoefficientGeneral>(
        *FListeProxies, base.XiCoefficientGeneral()->NumerosArticlesDeSimulationNumero(ANumeroSimulation), kSupprimer);
    CascadeParArticle<mc::IServiceRelationClasseSimulation>(
        *FListeProxies, base.XiRelationClasseSimulation()->NumerosArticlesDeSimulationNumero(ANumeroSimulation),
        kSupprimer);
  });
  return {};
}

TServiceSimulation::TResultat TServiceSimulation::SupprimerTableau(const core::TCardinalDynArray& ATableauSimulations,
                                                                   TOption AOption) {
  return shared::OperationTableau(shared::TypeResultatTableau::Suppression, &Table(FBaseXiVlq), ATableauSimulations,
                                  AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
