#pragma once
// A hook for what is derived from a table's rows and kept aside: every change
// the table tells its hooks of, an emptying and a rollback included, makes it
// out of date.
#include "objectdb/Xi.h"

namespace objectdb {

// A hook can follow any table, in a level or not: the rollback of a level
// opened before the hook joined is told to the hook as well.
inline bool HookPeutSuivre(const TXi* ATable) { return ATable != nullptr; }

class THookPerime : public THookXi {
 public:
  void ApresCreation(Cardinal) override { Perimer(); }
  void ApresModification(Cardinal) override { Perimer(); }
  void ApresSuppression(Cardinal) override { Perimer(); }
  void HookVider() override { Perimer(); }
  void HookRollback(TBackupHook*) override { Perimer(); }

 protected:
  virtual void Perimer() = 0;
};

}  // namespace objectdb
