#pragma once
// The services of a student's results on the parts of a pillar (its
// elements, its sub-items), each inside one of his pillar validations: the
// same operations over their own table, the part named by AChamp. No
// operation opens a transaction; the setters and the deletion refuse a row
// the table keeps from change.
#include "model/contracts/Contrats.h"
#include "services/product/LignesCompetences.h"

namespace services::product {

using core::TRef;

template <class C, class X, X* (model::queries::TBaseXiVlq::*ATable)() const, class TTableau,
          core::Cardinal X::TypeArticle::*AChamp>
class TServiceResultatsPilier : public TServiceVlqDe<C> {
 public:
  using TServiceVlqDe<C>::TServiceVlqDe;
  using TResultat = TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;
  using TEvaluation = model::contracts::TypeEvaluationCompetence;
  using R = typename X::TypeArticle;

  [[nodiscard]] TResultat Creer(Cardinal ANumeroEleve, Cardinal ANumeroPartie, Cardinal ANumeroRelationElevePilier,
                                TEvaluation AEvaluation, core::TDateTime ADate, Cardinal& ANumeroCree) override {
    ANumeroCree = shared::CreerArticle(Table(), [&](R& r) {
      r.NumeroEleve = ANumeroEleve;
      r.*AChamp = ANumeroPartie;
      r.NumeroRelationElevePilier = ANumeroRelationElevePilier;
      r.Evaluation = Valeur(AEvaluation);
      r.Date = ADate;
    });
    return {};
  }
  [[nodiscard]] TResultat CreerListe(const TTableau& ATableau) override {
    CreerLignes(Table(), ATableau);
    return {};
  }
  [[nodiscard]] TResultat ModifierEvaluation(Cardinal ANumero, TEvaluation AEvaluation) override {
    shared::ModifierArticleModifiable(Table(), ANumero, [&](R& r) { r.Evaluation = Valeur(AEvaluation); });
    return {};
  }
  [[nodiscard]] TResultat ModifierEvaluationTableau(const TNumeros& ATableau, TEvaluation AEvaluation,
                                                    TOption AOption) override {
    return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierEvaluation(n, AEvaluation); });
  }
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumero, core::TDateTime ADate) override {
    shared::ModifierArticleModifiable(Table(), ANumero, [&](R& r) { r.Date = ADate; });
    return {};
  }
  [[nodiscard]] TResultat ModifierDateTableau(const TNumeros& ATableau, core::TDateTime ADate, TOption AOption) override {
    return shared::ModifierTableau(Table(), ATableau, AOption, [&](Cardinal n) { return ModifierDate(n, ADate); });
  }
  [[nodiscard]] TResultat Supprimer(Cardinal ANumero) override {
    DetruireSupprimable(Table(), ANumero);
    return {};
  }
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableau, TOption AOption) override {
    return shared::SupprimerTableau(Table(), ATableau, AOption, [&](Cardinal n) { return Supprimer(n); });
  }

 protected:
  X& Table() const { return *(BaseVlq(this->FBaseXiVlq).*ATable)(); }
  static auto Valeur(TEvaluation AEvaluation) { return ValeurEvaluation<decltype(R::Evaluation)>(AEvaluation); }
};

}  // namespace services::product
