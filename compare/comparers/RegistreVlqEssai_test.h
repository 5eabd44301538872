#pragma once
// The tests' own registry of table comparers over two product bases: the
// shared tables' comparers and the product ones described here.
#include "compare/comparers/ComparateursVlq.h"
#include "compare/comparers/RegistreEssai_test.h"

namespace compare::essai {

class TComparateursVlqEssai : public TComparateursEssai {
 public:
  TComparateursVlqEssai(TBaseXiVlq& ASrc, TBaseXiVlq& ADest)
      : TComparateursEssai(ASrc, ADest), FSrc(ASrc), FDest(ADest) {}
  void AfterConstruction() override {
    TComparateursEssai::AfterConstruction();
    CreerComparateursVlq(*this, FSrc, FDest, FTables);
  }
  // The product comparer of a table class.
  template <class X>
  TComparateurVlq& Vlq() {
    return dynamic_cast<TComparateurVlq&>(*FTables.at(typeid(X)));
  }

 private:
  TBaseXiVlq& FSrc;
  TBaseXiVlq& FDest;
};

}  // namespace compare::essai
