#pragma once
// The students a homework item is set for, one row per student and item,
// with the day the student did it (0 while none is recorded). A student is
// given an item at most once; an item without rows is for every student of
// its course.
#include "model/assessment/TableVlq_Eleve.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"

namespace model::schoollife {

struct TypeRelationTravailAFaireEleve {
  Cardinal Ident = 0;
  Cardinal NumeroEleve = 0;         // never 0
  Cardinal NumeroTravailAFaire = 0;  // never 0
  TDateTime DateRealisation = 0;    // 0 while not done
};
QUORVEL_DECRIRE_RECORD(TypeRelationTravailAFaireEleve, Ident, NumeroEleve, NumeroTravailAFaire, DateRealisation)

class TXiRelationTravailAFaireEleve_Base : public objectdb::TXiConvention<TypeRelationTravailAFaireEleve> {
 public:
  TXiRelationTravailAFaireEleve_Base(model::assessment::TXiEleve* ATableEleve, TXiTravailAFaire* ATableTravailAFaire)
      : FTableEleve(ATableEleve), FTableTravailAFaire(ATableTravailAFaire) {}

  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReferences({{u"NumeroEleve", FTableEleve, false}, {u"NumeroTravailAFaire", FTableTravailAFaire, false}});
  }

  // The row of that item and student; 0 when none.
  Cardinal NumeroArticleDeTravailAFaireEtEleve(Cardinal ANumeroTravailAFaire, Cardinal ANumeroEleve) {
    return NumeroArticleDe(FIndexParTravailAFaireEtEleve, &TypeRelationTravailAFaireEleve::NumeroTravailAFaire,
                           ANumeroTravailAFaire, &TypeRelationTravailAFaireEleve::NumeroEleve, ANumeroEleve);
  }
  // By student article number.
  TCardinalDynArray NumerosArticlesDeTravailAFaireNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParTravailAFaireEtEleve, &TypeRelationTravailAFaireEleve::NumeroTravailAFaire,
                             ANumero);
  }
  // By item article number, then row number.
  TCardinalDynArray NumerosArticlesDEleveNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParEleveEtTravailAFaire, &TypeRelationTravailAFaireEleve::NumeroEleve, ANumero);
  }
  // The other side of each list above, in its order.
  TCardinalDynArray NumerosElevesDeTravailAFaireNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationTravailAFaireEleve::NumeroEleve, NumerosArticlesDeTravailAFaireNumero(ANumero));
  }
  TCardinalDynArray NumerosTravauxAFaireDEleveNumero(Cardinal ANumero) {
    return ValeursDe(&TypeRelationTravailAFaireEleve::NumeroTravailAFaire, NumerosArticlesDEleveNumero(ANumero));
  }

  TIndex IndexParTravailAFaireEtEleve() const { return FIndexParTravailAFaireEtEleve; }
  TIndex IndexParEleveEtTravailAFaire() const { return FIndexParEleveEtTravailAFaire; }
  TIndex IndexParDateRealisation() const { return FIndexParDateRealisation; }

 protected:
  model::assessment::TXiEleve* FTableEleve;  // not owned
  TXiTravailAFaire* FTableTravailAFaire;     // not owned

  TIndex FIndexParTravailAFaireEtEleve =
      CreerIndexSuivant(Unique, {u"NumeroTravailAFaire", u"NumeroEleve"});  // 2
  TIndex FIndexParEleveEtTravailAFaire =
      CreerIndexSuivant(NonUnique, {u"NumeroEleve", u"NumeroTravailAFaire"});  // 3
  TIndex FIndexParDateRealisation = CreerIndexSuivant(NonUnique, {u"DateRealisation"});  // 4
};

class TXiRelationTravailAFaireEleve : public TXiRelationTravailAFaireEleve_Base {
 public:
  using TXiRelationTravailAFaireEleve_Base::TXiRelationTravailAFaireEleve_Base;
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationTravailAFaireEleve);
