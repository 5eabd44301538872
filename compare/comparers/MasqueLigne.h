#pragma once
// A scratch copy of a row of a table, given back whatever happens: the key
// rows of the comparers' and the importers' searches are made in one.
#include "objectdb/XiClientServeur.h"

namespace compare {

class TMasque {
 public:
  TMasque(objectdb::TXiClientServeur_& ATable, const void* ALigne)
      : FTable(ATable), FTampon(ATable.AllouerBufferTemporaire()) {
    ATable.GestionContenu().FProcCopie(ALigne, FTampon);
  }
  ~TMasque() { FTable.LibererBufferTemporaire(FTampon); }
  TMasque(const TMasque&) = delete;
  TMasque& operator=(const TMasque&) = delete;
  void* Get() const { return FTampon; }

 private:
  objectdb::TXiClientServeur_& FTable;
  void* FTampon;
};

}  // namespace compare
