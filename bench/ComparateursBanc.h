#pragma once
// What the comparers' benchmarks share: a registry of every table comparer
// over two bases, and the demo school they compare two copies of.
#include <memory>

#include "compare/comparers/ComparateursQdr.h"
#include "compare/comparers/ComparateursVlq.h"
#include "model/queries/Requetes_Personne.h"
#include "model/shared/TableQdr_Responsable.h"
#include "tools/demobase/GenerateurBaseDemo.h"

namespace banc {

class TComparateursBanc : public compare::TComparateurBasesQdr {
 public:
  TComparateursBanc(model::queries::TBaseXiVlq& ASrc, model::queries::TBaseXiVlq& ADest)
      : TComparateurBasesQdr(ASrc, ADest), FSrc(ASrc), FDest(ADest) {}
  void AfterConstruction() override {
    TComparateurBasesQdr::AfterConstruction();
    compare::CreerComparateursQdr(*this, FTables);
    compare::CreerComparateursVlq(*this, FSrc, FDest, FTables);
  }
  bool GetComparateurTable(compare::TClasseTable AClasse, core::TRef<compare::IComparateurTable>& AC) override {
    const auto it = FTables.find(AClasse);
    if (it == FTables.end()) return false;
    AC = compare::InterfaceComparateur(*it->second);
    return true;
  }
  compare::TComparateursTables FTables;

 private:
  model::queries::TBaseXiVlq& FSrc;
  model::queries::TBaseXiVlq& FDest;
};

// The demo school of the default size, generated alike each time.
inline std::unique_ptr<demobase::TBaseDemo> GenererEcoleDemo() {
  demobase::TOptionsDemo o;
  o.Date = demobase::DateDepuisTexte("2026-11-20");
  o.SecretsDeTest = true;
  return demobase::GenererBaseDemo(o);
}

// A guardian's first address line as his comparer's search takes it: cut to 32 characters.
inline core::String Adresse1Responsable(model::queries::TBaseXiVlq& ABase, core::Cardinal ANumero) {
  return core::String(
      model::shared::TypeChaineCourte32(ABase.RequetesPersonne()->InfosAdresseResponsable(ANumero).Adresse1));
}

}  // namespace banc
