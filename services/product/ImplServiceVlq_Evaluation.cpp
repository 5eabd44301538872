#include "services/product/ImplServiceVlq_Evaluation.h"

#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeEvaluation;

namespace {
as::TXiEvaluation& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiEvaluation(); }
}  // namespace

TServiceEvaluation::TResultat TServiceEvaluation::CreerSurModele(const mc::TypeEvaluation& AEvaluation,
                                                                 Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiVlq), LigneDe<TypeEvaluation>(AEvaluation));
  return {};
}

TServiceEvaluation::TResultat TServiceEvaluation::Creer(Cardinal ANumeroService, const core::String& ALibelle,
                                                        Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeEvaluation& e) {
    e.NumeroService = ANumeroService;
    e.Libelle = ALibelle;
  });
  return {};
}

TServiceEvaluation::TResultat TServiceEvaluation::ModifierLibelle(Cardinal ANumeroEvaluation, const core::String& ALibelle) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroEvaluation, [&](TypeEvaluation& e) { e.Libelle = ALibelle; });
  return {};
}

TServiceEvaluation::TResultat TServiceEvaluation::ModifierDescriptif(Cardinal ANumeroEvaluation,
                                                                     const core::String& ADescriptif) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroEvaluation,
                                    [&](TypeEvaluation& e) { e.Descriptif = ADescriptif; });
  return {};
}

TServiceEvaluation::TResultat TServiceEvaluation::ModifierDateValidation(Cardinal ANumeroEvaluation,
                                                                         core::TDateTime ADateValidation) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroEvaluation,
                                    [&](TypeEvaluation& e) { e.DateValidation = ADateValidation; });
  return {};
}

// Only a switch to true fills in results; switching off leaves them.
TServiceEvaluation::TResultat TServiceEvaluation::ModifierAcquiseParDefaut(Cardinal ANumeroEvaluation,
                                                                           bool AAcquiseParDefaut) {
  bool ancien = false;
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroEvaluation, [&](TypeEvaluation& e) {
    ancien = e.AcquiseParDefaut;
    e.AcquiseParDefaut = AAcquiseParDefaut;
  });
  if (AAcquiseParDefaut && !ancien)
    core::IgnorerResultat(mc::Acceder<mc::IServiceRelationEvaluationSousItem>(*FListeProxies)
                              ->PostTraitementSurAcquisParDefaut(ANumeroEvaluation, 0),
                          u"the default results are a follow-up of the switch");
  return {};
}

// An item whose deletion failed keeps the evaluation referenced: DetruireCS refuses.
TServiceEvaluation::TResultat TServiceEvaluation::Supprimer(Cardinal ANumeroEvaluation) {
  auto& b = BaseVlq(FBaseXiVlq);
  shared::SupprimerArticle(*this, Table(FBaseXiVlq), ANumeroEvaluation, [&] {
    shared::Cascade<mc::IServiceRelationEvaluationSousItem>(
        *FListeProxies, b.XiRelationEvaluationSousItem()->NumerosArticlesDEvaluationNumero(ANumeroEvaluation),
        kSupprimerTableauSansExamen);
  });
  return {};
}

TServiceEvaluation::TResultat TServiceEvaluation::SupprimerTableau(const TNumeros& ATableauEvaluations, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauEvaluations, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
