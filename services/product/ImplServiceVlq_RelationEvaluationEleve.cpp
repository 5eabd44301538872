#include "services/product/ImplServiceVlq_RelationEvaluationEleve.h"

#include "model/assessment/TableVlq_RelationEvaluationEleve.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using as::TypeRelationEvaluationEleve;
using TS = TServiceRelationEvaluationEleve;

namespace {
as::TXiRelationEvaluationEleve& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationEvaluationEleve(); }
auto Valeur(mc::TypeEvaluationCompetence A) { return ValeurEvaluation<as::TypeEvaluationCompetence>(A); }
}  // namespace

TS::TResultat TS::Creer(Cardinal ANumeroRelationEvaluationSousItem, Cardinal ANumeroEleve, TEvaluation AEvaluation,
                        core::TDateTime ADateEvaluation, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](TypeRelationEvaluationEleve& r) {
    r.NumeroRelationEvaluationSousItem = ANumeroRelationEvaluationSousItem;
    r.NumeroEleve = ANumeroEleve;
    r.Evaluation = Valeur(AEvaluation);
    r.DateEvaluation = ADateEvaluation;
  });
  return {};
}

TS::TResultat TS::CreerListe(const mc::TypeRelationEvaluationEleveArray& ATableau) {
  CreerLignes(Table(FBaseXiVlq), ATableau);
  return {};
}

TS::TResultat TS::ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero,
                                    [&](TypeRelationEvaluationEleve& r) { r.Evaluation = Valeur(AEvaluation); });
  return {};
}

TS::TResultat TS::ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierEvaluation(n, AEvaluation); });
}

TS::TResultat TS::ModifierDateEvaluation(Cardinal ANumero, core::TDateTime ADateEvaluation) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero,
                                    [&](TypeRelationEvaluationEleve& r) { r.DateEvaluation = ADateEvaluation; });
  return {};
}

TS::TResultat TS::ModifierDateEvaluationTableau(const TNumeros& ATableau, core::TDateTime ADateEvaluation,
                                                TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierDateEvaluation(n, ADateEvaluation); });
}

TS::TResultat TS::ModifierObservation(Cardinal ANumero, const core::String& AObservation) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero,
                                    [&](TypeRelationEvaluationEleve& r) { r.Observation = AObservation; });
  return {};
}

TS::TResultat TS::ModifierObservationTableau(const TNumeros& ATableau, const core::String& AObservation,
                                             TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierObservation(n, AObservation); });
}

TS::TResultat TS::Supprimer(Cardinal ANumero) {
  DetruireSupprimable(Table(FBaseXiVlq), ANumero);
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
