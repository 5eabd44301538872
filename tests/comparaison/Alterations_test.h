#pragma once
// Changes a demo-school test makes to one copy, undone after it.
#include <gtest/gtest.h>

#include <utility>

#include "core/Types.h"
#include "objectdb/LigneNeuve.h"

namespace tests::comparaison {

using core::Cardinal;

// A row of one base changed for the test, put back after it.
template <class X>
class TAlteration {
 public:
  template <class F>
  TAlteration(X& ATable, Cardinal ANumero, F AModifier)
      : FTable(ATable), FNumero(ANumero), FAvant(ATable.Get(ANumero)) {
    auto ligne = FAvant;
    AModifier(ligne);
    EXPECT_TRUE(FTable.ModifierArticle(FNumero, ligne));
  }
  ~TAlteration() { EXPECT_TRUE(FTable.ModifierArticle(FNumero, FAvant)); }
  TAlteration(const TAlteration&) = delete;
  TAlteration& operator=(const TAlteration&) = delete;

 private:
  X& FTable;
  Cardinal FNumero;
  decltype(std::declval<X&>().Get(0)) FAvant;
};

// A row made for the test, removed after it.
template <class X>
class TLigneAjoutee {
 public:
  template <class F>
  TLigneAjoutee(X& ATable, F ARemplir) : FTable(ATable), FNumero(objectdb::CreerLigneNeuve(ATable, ARemplir)) {
    EXPECT_NE(FNumero, 0u);
  }
  ~TLigneAjoutee() { EXPECT_TRUE(FTable.DetruireArticle(FNumero)); }
  TLigneAjoutee(const TLigneAjoutee&) = delete;
  TLigneAjoutee& operator=(const TLigneAjoutee&) = delete;
  Cardinal Numero() const { return FNumero; }

 private:
  X& FTable;
  Cardinal FNumero;
};

}  // namespace tests::comparaison
