#pragma once
// The programmes of study (MEF) a class's students follow: a class is
// linked once to a programme.
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_RelationPaire.h"
#include "model/shared/TableQdr_MEF.h"

namespace model::assessment {

struct TypeRelationClasseMEF {
  Cardinal Ident = 0;
  Cardinal NumeroClasse = 0;  // TXiClasse, required
  Cardinal NumeroMEF = 0;     // TXiMEF, required
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseMEF, Ident, NumeroClasse, NumeroMEF)

class TXiRelationClasseMEF_Base
    : public TXiRelationPaire<TypeRelationClasseMEF, &TypeRelationClasseMEF::NumeroClasse,
                              &TypeRelationClasseMEF::NumeroMEF> {
 public:
  TXiRelationClasseMEF_Base(TXiClasse* ATableClasse, model::shared::TXiMEF* ATableMEF)
      : TXiRelationPaire({ATableClasse, false}, {ATableMEF, false}) {}

  Cardinal NumeroArticleDeClasseEtMEF(Cardinal ANumeroClasse, Cardinal ANumeroMEF) {
    return NumeroArticleDePaire(ANumeroClasse, ANumeroMEF);
  }
  // By programme.
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) { return NumerosArticlesDeA(ANumero); }
  // By class.
  TCardinalDynArray NumerosArticlesDeMEFNumero(Cardinal ANumero) { return NumerosArticlesDeB(ANumero); }
  // The programmes themselves, ascending.
  TCardinalDynArray NumerosMEFsDeClasseNumero(Cardinal ANumero) { return NumerosBDeA(ANumero); }
  // The classes themselves, ascending.
  TCardinalDynArray NumerosClassesDeMEFNumero(Cardinal ANumero) { return NumerosADeB(ANumero); }

  TIndex IndexParClasseEtMEF() const { return FIndexParAEtB; }
  TIndex IndexParMEFEtClasse() const { return FIndexParBEtA; }
};

class TXiRelationClasseMEF : public TXiRelationClasseMEF_Base {
 public:
  using TXiRelationClasseMEF_Base::TXiRelationClasseMEF_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClasseMEF);
