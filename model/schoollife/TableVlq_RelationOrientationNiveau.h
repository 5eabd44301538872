#pragma once
// The guidance paths open from a level, with the kind of move they mean from it
// (0 for none): a level and a path are linked at most once, whatever the kind.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/schoollife/TableVlq_Nature.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Orientation.h"

namespace model::schoollife {

using core::Cardinal;
using objectdb::TCardinalDynArray;

struct TypeRelationOrientationNiveau {
  Cardinal Ident = 0;
  Cardinal NumeroNiveau = 0;       // TXiNiveau, required
  Cardinal NumeroOrientation = 0;  // TXiOrientation, required
  Cardinal NumeroNature = 0;       // TXiNature, 0 for none; in no index
};
QUORVEL_DECRIRE_RECORD(TypeRelationOrientationNiveau, Ident, NumeroNiveau, NumeroOrientation, NumeroNature)

class TXiRelationOrientationNiveau_Base
    : public model::assessment::TXiRelationPaire<TypeRelationOrientationNiveau,
                                                 &TypeRelationOrientationNiveau::NumeroNiveau,
                                                 &TypeRelationOrientationNiveau::NumeroOrientation> {
 public:
  TXiRelationOrientationNiveau_Base(TXiNature* ATableNature, model::shared::TXiNiveau* ATableNiveau,
                                    model::shared::TXiOrientation* ATableOrientation)
      : TXiRelationPaire({ATableNiveau, false}, {ATableOrientation, false}), FTableNature(ATableNature) {}

  void InitialiserReferencement() override { DeclarerReferencesDeLaPaire({{u"NumeroNature", FTableNature, true}}); }

  // In article-number order.
  TCardinalDynArray NumerosArticlesDeNatureNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationOrientationNiveau::NumeroNature, ANumero);
  }

  Cardinal NumeroArticleDeNiveauEtOrientation(Cardinal ANumeroNiveau, Cardinal ANumeroOrientation) {
    return NumeroArticleDePaire(ANumeroNiveau, ANumeroOrientation);
  }
  // By path.
  TCardinalDynArray NumerosArticlesDeNiveauNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By level, then article number.
  TCardinalDynArray NumerosArticlesDOrientationNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosOrientationsDeNiveauNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosNiveauxDOrientationNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParNiveauEtOrientation() const { return FIndexParAEtB; }
  TIndex IndexParOrientationEtNiveau() const { return FIndexParBEtA; }

 protected:
  TXiNature* FTableNature;  // not owned
};

class TXiRelationOrientationNiveau : public TXiRelationOrientationNiveau_Base {
 public:
  using TXiRelationOrientationNiveau_Base::TXiRelationOrientationNiveau_Base;

  // A new link has neither kind nor level.
  void InitialiserArticle(TypeRelationOrientationNiveau& ARelation) override {
    ViderArticle(ARelation);
    ARelation.NumeroNature = 0;
    ARelation.NumeroNiveau = 0;
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationOrientationNiveau);
