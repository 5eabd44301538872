#pragma once
// Which situations go with which profession: one row per pair.
#include "model/shared/TableQdr_Profession.h"
#include "model/shared/TableQdr_Situation.h"

namespace model::shared {

struct TypeRelationProfessionSituation {
  Cardinal Ident = 0;
  Cardinal NumeroProfession = 0;
  Cardinal NumeroSituation = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationProfessionSituation, Ident, NumeroProfession, NumeroSituation)

class TXiRelationProfessionSituation_Base : public TXiConvention<TypeRelationProfessionSituation> {
 public:
  using T = TypeRelationProfessionSituation;
  TXiRelationProfessionSituation_Base(TXiProfession* ATableProfession, TXiSituation* ATableSituation)
      : FTableProfession(ATableProfession), FTableSituation(ATableSituation) {}
  void InitialiserReferencement() override {
    TXiConvention::InitialiserReferencement();
    DeclarerReference(u"NumeroProfession", FTableProfession, false);
    DeclarerReference(u"NumeroSituation", FTableSituation, false);
  }

  Cardinal NumeroArticleDeProfessionEtSituation(Cardinal ANumeroProfession, Cardinal ANumeroSituation) {
    return NumeroArticleDe(FIndexParProfessionEtSituation, &T::NumeroProfession, ANumeroProfession,
                           &T::NumeroSituation, ANumeroSituation);
  }
  // The pairs of a profession, by situation number (index 2).
  TCardinalDynArray NumerosArticlesDeProfessionNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&T::NumeroProfession, ANumero);
  }
  // The pairs of a situation, by profession number (index 3).
  TCardinalDynArray NumerosArticlesDeSituationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(&T::NumeroSituation, ANumero);
  }
  // The other side of the pairs, in ascending number.
  TCardinalDynArray NumerosSituationsDeProfessionNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroSituation, NumerosArticlesDeProfessionNumero(ANumero));
  }
  TCardinalDynArray NumerosProfessionsDeSituationNumero(Cardinal ANumero) {
    return ValeursDe(&T::NumeroProfession, NumerosArticlesDeSituationNumero(ANumero));
  }
  TIndex IndexParProfessionEtSituation() const { return FIndexParProfessionEtSituation; }
  TIndex IndexParSituationEtProfession() const { return FIndexParSituationEtProfession; }

 protected:
  TXiProfession* FTableProfession;  // not owned
  TXiSituation* FTableSituation;    // not owned
  TIndex FIndexParProfessionEtSituation =
      CreerIndexSuivant(Unique, {u"NumeroProfession", u"NumeroSituation"});  // 2
  TIndex FIndexParSituationEtProfession =
      CreerIndexSuivant(NonUnique, {u"NumeroSituation", u"NumeroProfession"});  // 3
};

class TXiRelationProfessionSituation : public TXiRelationProfessionSituation_Base {
 public:
  using TXiRelationProfessionSituation_Base::TXiRelationProfessionSituation_Base;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeRelationProfessionSituation);
