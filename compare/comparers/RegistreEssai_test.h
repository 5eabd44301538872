#pragma once
// The tests' own registry of table comparers: the shared tables' comparers
// over a pair of bases.
#include <gtest/gtest.h>

#include "compare/comparers/ComparateursQdr.h"

namespace compare::essai {

class TComparateursEssai : public TComparateurBasesQdr {
 public:
  TComparateursEssai(TBaseXiQdr& ASrc, TBaseXiQdr& ADest) : TComparateurBasesQdr(ASrc, ADest) {}
  void AfterConstruction() override {
    TComparateurBasesQdr::AfterConstruction();
    CreerComparateursQdr(*this, FTables);
  }
  bool GetComparateurTable(TClasseTable AClasse, TRef<IComparateurTable>& AComparateur) override {
    const auto it = FTables.find(AClasse);
    if (it == FTables.end()) return false;
    AComparateur = InterfaceComparateur(*it->second);
    return true;
  }
  // The comparer of a table class; fails the test when there is none.
  template <class X>
  TRef<IComparateurTable> De() {
    TRef<IComparateurTable> c;
    EXPECT_TRUE(GetComparateurTable(typeid(X), c)) << typeid(X).name();
    return c;
  }
  TComparateursTables FTables;
};

// The messages of a result tree, depth first, one per line, each indented by its depth.
inline String Arbre(const TRef<IErreur>& AErreur, const String& AMarge = {}) {
  if (!AErreur) return {};
  String r = AMarge + AErreur->GetMessage() + u"\n";
  for (const auto& f : AErreur->Fils())
    if (auto e = core::Interroger<IErreur>(f)) r += Arbre(e, AMarge + u"  ");
  return r;
}

// The destination row found for a source row, 0 when none.
inline Cardinal Partenaire(const TRef<IComparateurTable>& AComparateur, Cardinal ANumeroSrc) {
  Cardinal d = 0;
  return AComparateur && AComparateur->RechercheDepuisNumero(ANumeroSrc, d, false) ? d : 0;
}

}  // namespace compare::essai
