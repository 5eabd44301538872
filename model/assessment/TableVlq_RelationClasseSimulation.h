#pragma once
// The classes a simulation applies to: one link per class and simulation.
#include "model/assessment/TableVlq_Simulation.h"

namespace model::assessment {
class TXiClasse;
}  // namespace model::assessment

namespace model::assessment {

struct TypeRelationClasseSimulation {
  Cardinal Ident = 0;
  Cardinal NumeroSimulation = 0;
  Cardinal NumeroClasse = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationClasseSimulation, Ident, NumeroSimulation, NumeroClasse)

class TXiRelationClasseSimulation_Base : public objectdb::TXiConvention<TypeRelationClasseSimulation> {
  using R = TypeRelationClasseSimulation;

 public:
  TXiRelationClasseSimulation_Base(TXiClasse* ATableClasse, TXiSimulation* ATableSimulation)
      : FTableClasse(ATableClasse), FTableSimulation(ATableSimulation) {}
  void InitialiserReferencement() override;

  Cardinal NumeroArticleDeClasseEtSimulation(Cardinal ANumeroClasse, Cardinal ANumeroSimulation) {
    return NumeroArticleDe(FIndexParClasseEtSimulation, &R::NumeroClasse, ANumeroClasse, &R::NumeroSimulation,
                           ANumeroSimulation);
  }
  // By simulation (index 2).
  TCardinalDynArray NumerosArticlesDeClasseNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParClasseEtSimulation, &R::NumeroClasse, ANumero);
  }
  // By class (index 3).
  TCardinalDynArray NumerosArticlesDeSimulationNumero(Cardinal ANumero) {
    return NumerosArticlesDe(FIndexParSimulationEtClasse, &R::NumeroSimulation, ANumero);
  }
  // Ascending: each index orders its second field within the first.
  std::vector<Cardinal> NumerosSimulationsDeClasseNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroSimulation, NumerosArticlesDeClasseNumero(ANumero));
  }
  std::vector<Cardinal> NumerosClassesDeSimulationNumero(Cardinal ANumero) {
    return ValeursDe(&R::NumeroClasse, NumerosArticlesDeSimulationNumero(ANumero));
  }

  TIndex IndexParClasseEtSimulation() const { return FIndexParClasseEtSimulation; }
  TIndex IndexParSimulationEtClasse() const { return FIndexParSimulationEtClasse; }

 protected:
  // Owned by the base.
  TXiClasse* FTableClasse;
  TXiSimulation* FTableSimulation;

  TIndex FIndexParClasseEtSimulation = CreerIndexSuivant(Unique, {u"NumeroClasse", u"NumeroSimulation"});       // 2
  TIndex FIndexParSimulationEtClasse = CreerIndexSuivant(NonUnique, {u"NumeroSimulation", u"NumeroClasse"});  // 3
};

class TXiRelationClasseSimulation : public TXiRelationClasseSimulation_Base {
 public:
  using TXiRelationClasseSimulation_Base::TXiRelationClasseSimulation_Base;
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeRelationClasseSimulation);
