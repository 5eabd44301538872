#pragma once
// A student in a marking period: the distinction awarded (required) and a
// comment. A student has at most one row per period.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Mention.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"

namespace model::assessment {

using model::shared::TypeChaineCourte255;

struct TypeRelationPeriodeNotationEleve {
  Cardinal Ident = 0;
  Cardinal NumeroPeriodeNotation = 0;  // TXiPeriodeNotation, required
  Cardinal NumeroEleve = 0;            // TXiEleve, required
  Cardinal NumeroMention = 0;          // TXiMention, required
  TypeChaineCourte255 Commentaire;
};
QUORVEL_DECRIRE_RECORD(TypeRelationPeriodeNotationEleve, Ident, NumeroPeriodeNotation, NumeroEleve, NumeroMention,
                       Commentaire)

class TXiRelationPeriodeNotationEleve_Base : public TXiConvention<TypeRelationPeriodeNotationEleve> {
 public:
  TXiRelationPeriodeNotationEleve_Base(TXiEleve* ATableEleve, TXiMention* ATableMention,
                                       TXiPeriodeNotation* ATablePeriodeNotation)
      : FTableEleve(ATableEleve), FTableMention(ATableMention), FTablePeriodeNotation(ATablePeriodeNotation) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroMention", FTableMention, false},
                        {u"NumeroPeriodeNotation", FTablePeriodeNotation, false}});
  }

  Cardinal NumeroArticleDEleveEtPeriodeNotation(Cardinal ANumeroEleve, Cardinal ANumeroPeriodeNotation) {
    return NumeroArticleDe(FIndexParEleveEtPeriodeNotation, &TypeRelationPeriodeNotationEleve::NumeroEleve,
                           ANumeroEleve, &TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation,
                           ANumeroPeriodeNotation);
  }
  // By period.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtPeriodeNotation, &TypeRelationPeriodeNotationEleve::NumeroEleve, ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDePeriodeNotationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeMentionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationPeriodeNotationEleve::NumeroMention, ANumero);
  }
  TCardinalDynArray NumerosPeriodesNotationDEleveNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationPeriodeNotationEleve::NumeroPeriodeNotation, NumerosArticlesDEleveNumero(ANumero));
  }

  TIndex IndexParEleveEtPeriodeNotation() const { return FIndexParEleveEtPeriodeNotation; }

 protected:
  TXiEleve* FTableEleve;                      // not owned
  TXiMention* FTableMention;                  // not owned
  TXiPeriodeNotation* FTablePeriodeNotation;  // not owned

  TIndex FIndexParEleveEtPeriodeNotation =
      CreerIndexSuivant(Unique, {u"NumeroEleve", u"NumeroPeriodeNotation"});  // 2
};

class TXiRelationPeriodeNotationEleve : public TXiRelationPeriodeNotationEleve_Base {
 public:
  using TXiRelationPeriodeNotationEleve_Base::TXiRelationPeriodeNotationEleve_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationPeriodeNotationEleve);
