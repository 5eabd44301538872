#pragma once
// Which classes take part in an internship session: a class at most once
// per session.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Commun.h"
#include "model/schoollife/TableVlq_SessionDeStage.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationSessionDeStageClasse {
  Cardinal Ident = 0;
  Cardinal NumeroSessionDeStage = 0;
  Cardinal NumeroClasse = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSessionDeStageClasse, Ident, NumeroSessionDeStage, NumeroClasse)

class TXiRelationSessionDeStageClasse_Base : public objectdb::TXiConvention<TypeRelationSessionDeStageClasse> {
 public:
  using R = TypeRelationSessionDeStageClasse;
  TXiRelationSessionDeStageClasse_Base(model::assessment::TXiClasse* ATableClasse,
                                       TXiSessionDeStage* ATableSessionDeStage)
      : FTableClasse(ATableClasse), FTableSessionDeStage(ATableSessionDeStage) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroClasse", FTableClasse, false}, {u"NumeroSessionDeStage", FTableSessionDeStage, false}});
  }

  Cardinal NumeroArticleDeSessionDeStageEtClasse(Cardinal ANumeroSessionDeStage, Cardinal ANumeroClasse) {
    return NumeroArticleDe(FIndexParSessionDeStageEtClasse, &R::NumeroSessionDeStage, ANumeroSessionDeStage,
                           &R::NumeroClasse, ANumeroClasse);
  }
  // In order of class number.
  TCardinalDynArray NumerosArticlesDeSessionDeStageNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSessionDeStageEtClasse, &R::NumeroSessionDeStage, ANumero);
  }
  // In order of session number.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClasseEtSessionDeStage, &R::NumeroClasse, ANumero);
  }
  TCardinalDynArray NumerosClassesDeSessionDeStageNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroClasse, NumerosArticlesDeSessionDeStageNumero(ANumero));
  }
  TCardinalDynArray NumerosSessionsDeStageDeClasseNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroSessionDeStage, NumerosArticlesDeClasseNumero(ANumero));
  }

  TIndex IndexParSessionDeStageEtClasse() const { return FIndexParSessionDeStageEtClasse; }
  TIndex IndexParClasseEtSessionDeStage() const { return FIndexParClasseEtSessionDeStage; }

 protected:
  model::assessment::TXiClasse* FTableClasse;  // not owned
  TXiSessionDeStage* FTableSessionDeStage;     // not owned

  TIndex FIndexParSessionDeStageEtClasse =
      CreerIndexSuivant(Unique, {u"NumeroSessionDeStage", u"NumeroClasse"});  // 2
  TIndex FIndexParClasseEtSessionDeStage =
      CreerIndexSuivant(NonUnique, {u"NumeroClasse", u"NumeroSessionDeStage"});  // 3
};

class TXiRelationSessionDeStageClasse : public TXiRelationSessionDeStageClasse_Base {
 public:
  using TXiRelationSessionDeStageClasse_Base::TXiRelationSessionDeStageClasse_Base;

  // The class takes part in at least one session.
  bool ExisteSessionDeClasseNumero(Cardinal ANumero) {
    R cle{};
    cle.NumeroClasse = ANumero;
    return FIndexParClasseEtSessionDeStage->TrouverNumero(cle, 1) != 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSessionDeStageClasse);
