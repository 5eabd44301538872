#pragma once
// A group takes students of a class, at most once per pair.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_RelationPaire.h"

namespace model::assessment {

struct TypeRelationGroupeClasse {
  Cardinal Ident = 0;
  Cardinal NumeroGroupe = 0;  // TXiGroupe, required
  Cardinal NumeroClasse = 0;  // TXiClasse, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationGroupeClasse, Ident, NumeroGroupe, NumeroClasse)

class TXiRelationGroupeClasse_Base
    : public TXiRelationPaire<TypeRelationGroupeClasse, &TypeRelationGroupeClasse::NumeroGroupe,
                              &TypeRelationGroupeClasse::NumeroClasse> {
 public:
  TXiRelationGroupeClasse_Base(TXiClasse* ATableClasse, TXiGroupe* ATableGroupe)
      : TXiRelationPaire({ATableGroupe, false}, {ATableClasse, false}) {}

  Cardinal NumeroArticleDeGroupeEtClasse(Cardinal ANumeroGroupe, Cardinal ANumeroClasse) {
    return NumeroArticleDePaire(ANumeroGroupe, ANumeroClasse);
  }
  // By class.
  TCardinalDynArray NumerosArticlesDeGroupeNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By group.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosClassesDeGroupeNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosGroupesDeClasseNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParGroupeEtClasse() const { return FIndexParAEtB; }
  TIndex IndexParClasseEtGroupe() const { return FIndexParBEtA; }
};

class TXiRelationGroupeClasse : public TXiRelationGroupeClasse_Base {
 public:
  using TXiRelationGroupeClasse_Base::TXiRelationGroupeClasse_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationGroupeClasse);
