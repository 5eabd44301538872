#include "services/product/ImplServiceVlq_RelationEleveSousItem.h"

#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

namespace mc = model::contracts;
namespace as = model::assessment;
using R = as::TypeRelationEleveSousItem;
using TS = TServiceRelationEleveSousItem;

namespace {
as::TXiRelationEleveSousItem& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiRelationEleveSousItem(); }
auto Valeur(mc::TypeEvaluationCompetence A) { return ValeurEvaluation<as::TypeEvaluationCompetence>(A); }
}  // namespace

TS::TResultat TS::Creer(Cardinal ANumeroEleve, Cardinal ANumeroSousItem, Cardinal ANumeroRelationElevePilier, TEvaluation AEvaluation,
                        core::TDateTime ADate, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerArticle(Table(FBaseXiVlq), [&](R& r) {
    r.NumeroEleve = ANumeroEleve;
    r.NumeroSousItem = ANumeroSousItem;
    r.NumeroRelationElevePilier = ANumeroRelationElevePilier;
    r.Evaluation = Valeur(AEvaluation);
    r.Date = ADate;
  });
  return {};
}

TS::TResultat TS::CreerListe(const mc::TypeRelationEleveSousItemArray& ATableau) {
  CreerLignes(Table(FBaseXiVlq), ATableau);
  return {};
}

TS::TResultat TS::ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Evaluation = Valeur(AEvaluation); });
  return {};
}

TS::TResultat TS::ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption,
                                 [&](Cardinal n) { return ModifierEvaluation(n, AEvaluation); });
}

TS::TResultat TS::ModifierDate(Cardinal ANumero, core::TDateTime ADate) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumero, [&](R& r) { r.Date = ADate; });
  return {};
}

TS::TResultat TS::ModifierDateTableau(const TNumeros& ATableau, core::TDateTime ADate, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return ModifierDate(n, ADate); });
}

TS::TResultat TS::Supprimer(Cardinal ANumero) {
  DetruireSupprimable(Table(FBaseXiVlq), ANumero);
  return {};
}

TS::TResultat TS::SupprimerTableau(const TNumeros& ATableau, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
