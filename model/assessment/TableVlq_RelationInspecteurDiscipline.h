#pragma once
// An inspector covers a discipline, at most once per pair.
#include "model/assessment/TableVlq_Commun.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"

namespace model::assessment {

struct TypeRelationInspecteurDiscipline {
  Cardinal Ident = 0;
  Cardinal NumeroInspecteur = 0;  // TXiInspecteurPedagogique, required
  Cardinal NumeroDiscipline = 0;  // TXiDiscipline, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationInspecteurDiscipline, Ident, NumeroInspecteur, NumeroDiscipline)

class TXiRelationInspecteurDiscipline_Base
    : public TXiRelationPaire<TypeRelationInspecteurDiscipline, &TypeRelationInspecteurDiscipline::NumeroInspecteur,
                              &TypeRelationInspecteurDiscipline::NumeroDiscipline> {
 public:
  TXiRelationInspecteurDiscipline_Base(model::shared::TXiDiscipline* ATableDiscipline,
                                       model::shared::TXiInspecteurPedagogique* ATableInspecteurPedagogique)
      : TXiRelationPaire({ATableInspecteurPedagogique, false}, {ATableDiscipline, false}) {}

  Cardinal NumeroArticleDInspecteurEtDiscipline(Cardinal ANumeroInspecteur, Cardinal ANumeroDiscipline) {
    return NumeroArticleDePaire(ANumeroInspecteur, ANumeroDiscipline);
  }
  // By discipline.
  TCardinalDynArray NumerosArticlesDInspecteurNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By inspector.
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  TCardinalDynArray NumerosDisciplinesDInspecteurNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  TCardinalDynArray NumerosInspecteursDeDisciplineNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParInspecteurEtDiscipline() const { return FIndexParAEtB; }
  TIndex IndexParDisciplineEtInspecteur() const { return FIndexParBEtA; }
};

class TXiRelationInspecteurDiscipline : public TXiRelationInspecteurDiscipline_Base {
 public:
  using TXiRelationInspecteurDiscipline_Base::TXiRelationInspecteurDiscipline_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationInspecteurDiscipline);
