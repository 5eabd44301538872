#pragma once
// The tests of a national exam: each includes a meta-subject, at most once
// per exam, with its rank, code, coefficient and flags. Rows may be
// modified but are never deleted by a caller that asks first.
#include "model/assessment/TableVlq_Commun.h"
#include "model/shared/TableQdr_ExamenScolaire.h"
#include "model/shared/TableQdr_MetaMatiere.h"

namespace model::assessment {

using model::shared::TypeChaineCourte3;

struct TypeRelationExamenScolaireMetaMatiere {
  Cardinal Ident = 0;
  Cardinal NumeroExamenScolaire = 0;  // TXiExamenScolaire, required
  Cardinal NumeroMetaMatiere = 0;     // TXiMetaMatiere, required
  Cardinal Ordre = 0;                 // rank of the test in the exam
  TypeChaineCourte3 CodeEpreuve;
  core::Word Coefficient = 0;  // grade value form: 256 stands for 1
  bool Facultatif = false;
  bool NonCalculee = false;  // the test does not count
};
QUORVEL_DECRIRE_RECORD(TypeRelationExamenScolaireMetaMatiere, Ident, NumeroExamenScolaire, NumeroMetaMatiere, Ordre,
                       CodeEpreuve, Coefficient, Facultatif, NonCalculee)

class TXiRelationExamenScolaireMetaMatiere_Base : public TXiConvention<TypeRelationExamenScolaireMetaMatiere> {
 public:
  TXiRelationExamenScolaireMetaMatiere_Base(model::shared::TXiExamenScolaire* ATableExamenScolaire,
                                            model::shared::TXiMetaMatiere* ATableMetaMatiere)
      : FTableExamenScolaire(ATableExamenScolaire), FTableMetaMatiere(ATableMetaMatiere) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroExamenScolaire", FTableExamenScolaire, false},
                        {u"NumeroMetaMatiere", FTableMetaMatiere, false}});
  }

  Cardinal NumeroArticleDExamenScolaireEtMetaMatiere(Cardinal ANumeroExamenScolaire, Cardinal ANumeroMetaMatiere) {
    return NumeroArticleDe(FIndexParExamenScolaireEtMetaMatiere, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire,
                           ANumeroExamenScolaire, &TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere,
                           ANumeroMetaMatiere);
  }
  // By rank of the test (index 3).
  TCardinalDynArray NumerosArticlesDExamenScolaireNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParExamenScolaireEtOrdre, &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire,
                             ANumero);
  }
  // In article-number order (no index).
  TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere, ANumero);
  }
  // By meta-subject (index 2).
  TCardinalDynArray NumerosMetaMatieresDExamenScolaireNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationExamenScolaireMetaMatiere::NumeroMetaMatiere,
                     NumerosArticlesDe(FIndexParExamenScolaireEtMetaMatiere,
                                       &TypeRelationExamenScolaireMetaMatiere::NumeroExamenScolaire, ANumero));
  }

  TIndex IndexParExamenScolaireEtMetaMatiere() const { return FIndexParExamenScolaireEtMetaMatiere; }
  TIndex IndexParExamenScolaireEtOrdre() const { return FIndexParExamenScolaireEtOrdre; }

 protected:
  model::shared::TXiExamenScolaire* FTableExamenScolaire;  // not owned
  model::shared::TXiMetaMatiere* FTableMetaMatiere;        // not owned

  TIndex FIndexParExamenScolaireEtMetaMatiere =
      CreerIndexSuivant(Unique, {u"NumeroExamenScolaire", u"NumeroMetaMatiere"});  // 2
  TIndex FIndexParExamenScolaireEtOrdre = CreerIndexSuivant(NonUnique, {u"NumeroExamenScolaire", u"Ordre"});  // 3
};

class TXiRelationExamenScolaireMetaMatiere : public TXiRelationExamenScolaireMetaMatiere_Base {
 public:
  using TXiRelationExamenScolaireMetaMatiere_Base::TXiRelationExamenScolaireMetaMatiere_Base;

  // Advice to the data services: a test is changed, never removed.
  bool EstModifiable(Cardinal) override { return true; }
  bool EstSupprimable(Cardinal) override { return false; }

  // The exams that include the meta-subject, by exam (a walk of index 2).
  TCardinalDynArray NumerosExamensScolairesDeMetaMatiereNumero(Cardinal ANumero);
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationExamenScolaireMetaMatiere);
