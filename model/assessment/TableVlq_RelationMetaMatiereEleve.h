#pragma once
// A student attached to a meta-subject, through one of the student's
// subjects or through none (NumeroMatiere 0).
#include "model/assessment/TableVlq_Eleve.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"

namespace model::assessment {

struct TypeRelationMetaMatiereEleve {
  Cardinal Ident = 0;
  Cardinal NumeroMetaMatiere = 0;  // TXiMetaMatiere, required
  Cardinal NumeroEleve = 0;        // TXiEleve, required
  Cardinal NumeroMatiere = 0;      // TXiMatiere, 0 for none
};
QUORVEL_DECRIRE_RECORD(TypeRelationMetaMatiereEleve, Ident, NumeroMetaMatiere, NumeroEleve, NumeroMatiere)

class TXiRelationMetaMatiereEleve_Base : public TXiConvention<TypeRelationMetaMatiereEleve> {
 public:
  TXiRelationMetaMatiereEleve_Base(TXiEleve* ATableEleve, model::shared::TXiMatiere* ATableMatiere,
                                   model::shared::TXiMetaMatiere* ATableMetaMatiere)
      : FTableEleve(ATableEleve), FTableMatiere(ATableMatiere), FTableMetaMatiere(ATableMetaMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false},
                        {u"NumeroMatiere", FTableMatiere, true},
                        {u"NumeroMetaMatiere", FTableMetaMatiere, false}});
  }

  Cardinal NumeroArticleDeMetaMatiereParMatiereEtParEleve(Cardinal ANumeroMetaMatiere, Cardinal ANumeroMatiere,
                                                          Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParMetaMatiereParMatiereEtParEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere,
                           ANumeroMetaMatiere, &TypeRelationMetaMatiereEleve::NumeroMatiere, ANumeroMatiere,
                           &TypeRelationMetaMatiereEleve::NumeroEleve, ANumeroEleve);
  }
  // By subject then student.
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParMetaMatiereParMatiereEtParEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere,
                             ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationMetaMatiereEleve::NumeroEleve, ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationMetaMatiereEleve::NumeroMatiere, ANumero);
  }

  TIndex IndexParMetaMatiereParMatiereEtParEleve() const { return FIndexParMetaMatiereParMatiereEtParEleve; }

 protected:
  TXiEleve* FTableEleve;                             // not owned
  model::shared::TXiMatiere* FTableMatiere;          // not owned
  model::shared::TXiMetaMatiere* FTableMetaMatiere;  // not owned

  TIndex FIndexParMetaMatiereParMatiereEtParEleve =
      CreerIndexSuivant(Unique, {u"NumeroMetaMatiere", u"NumeroMatiere", u"NumeroEleve"});  // 2
};

class TXiRelationMetaMatiereEleve : public TXiRelationMetaMatiereEleve_Base {
 public:
  using TXiRelationMetaMatiereEleve_Base::TXiRelationMetaMatiereEleve_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationMetaMatiereEleve);
