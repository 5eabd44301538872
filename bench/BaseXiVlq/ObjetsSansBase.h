#pragma once
// The product base's objects made by the base's own assembly, in the same
// order and with the same arguments, but owned by plain vectors: no class
// map, no genre entries, no transaction levels attached. What the
// benchmark weighs the base against.
#include <memory>
#include <vector>

#include "model/queries/BaseXiVlq.h"

namespace model::queries {

class TObjetsSansBase : public TBaseXiVlq {
 public:
  TObjetsSansBase();

 protected:
  void RecevoirParametres(std::unique_ptr<objectdb::TParametresBase, core::TLibereur> AParametres) override {
    FParametres.push_back(std::move(AParametres));
  }
  void RecevoirTable(std::unique_ptr<objectdb::TXiClientServeur_> ATable) override {
    FListe.push_back(ATable.get());
    FTables.push_back(std::move(ATable));
  }
  void RecevoirRequete(std::unique_ptr<objectdb::TRequetesXi, core::TLibereur> ARequete) override {
    FRequetes.push_back(std::move(ARequete));
  }
  std::vector<objectdb::TXi*> TablesRecues() const override { return FListe; }

 private:
  // Freed in the base's order: queries, tables, sets.
  std::vector<std::unique_ptr<objectdb::TParametresBase, core::TLibereur>> FParametres;
  std::vector<std::unique_ptr<objectdb::TXiClientServeur_>> FTables;
  std::vector<std::unique_ptr<objectdb::TRequetesXi, core::TLibereur>> FRequetes;
  std::vector<objectdb::TXi*> FListe;
};

}  // namespace model::queries
