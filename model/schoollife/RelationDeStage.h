#pragma once
// The one family of the internship links (tutors, teachers): a row ties an
// internship to one person of another table, at most once (index 2, unique
// (NumeroStage, person)); index 3 (person, NumeroStage) walks a person's
// internships. Both sides refuse 0.
#include "model/assessment/TableVlq_Commun.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

template <class T, Cardinal T::*APersonne>
class TXiRelationDeStage : public objectdb::TXiConvention<T> {
  using C = objectdb::TXiConvention<T>;

 public:
  using typename C::TIndex;
  TXiRelationDeStage(const char16_t* AChampPersonne, objectdb::TXiClientServeur_* ATablePersonne,
                     objectdb::TXiClientServeur_* ATableStage)
      : FChampPersonne(AChampPersonne),
        FTablePersonne(ATablePersonne),
        FTableStage(ATableStage),
        FIndexParStageEtPersonne(this->CreerIndexSuivant(C::Unique, {u"NumeroStage", AChampPersonne})),      // 2
        FIndexParPersonneEtStage(this->CreerIndexSuivant(C::NonUnique, {AChampPersonne, u"NumeroStage"})) {}  // 3

  void InitialiserReferencement() override {
    C::InitialiserReferencement();
    this->DeclarerReferences({{FChampPersonne, FTablePersonne, false}, {u"NumeroStage", FTableStage, false}});
  }

 protected:
  Cardinal NumeroArticleDeStageEtPersonne(Cardinal ANumeroStage, Cardinal ANumeroPersonne) {
    return this->NumeroArticleDe(FIndexParStageEtPersonne, &T::NumeroStage, ANumeroStage, APersonne, ANumeroPersonne);
  }
  // By person number.
  TCardinalDynArray NumerosArticlesDeStage(Cardinal ANumero) {
    return C::NumerosArticlesDe(FIndexParStageEtPersonne, &T::NumeroStage, ANumero);
  }
  // By internship number.
  TCardinalDynArray NumerosArticlesDePersonne(Cardinal ANumero) {
    return C::NumerosArticlesDe(FIndexParPersonneEtStage, APersonne, ANumero);
  }
  TCardinalDynArray NumerosPersonnesDeStage(Cardinal ANumero) {
    return this->ValeursDe(APersonne, NumerosArticlesDeStage(ANumero));
  }
  TCardinalDynArray NumerosStagesDePersonne(Cardinal ANumero) {
    return this->ValeursDe(&T::NumeroStage, NumerosArticlesDePersonne(ANumero));
  }

  const char16_t* FChampPersonne;
  objectdb::TXiClientServeur_* FTablePersonne;  // not owned
  objectdb::TXiClientServeur_* FTableStage;     // not owned
  TIndex FIndexParStageEtPersonne;
  TIndex FIndexParPersonneEtStage;
};

}  // namespace model::schoollife
