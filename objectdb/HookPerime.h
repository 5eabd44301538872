#pragma once
// A hook for what is derived from a table's rows and kept aside: every change
// the table tells its hooks of, an emptying and a rollback included, makes it
// out of date.
#include "objectdb/Xi.h"

namespace objectdb {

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
