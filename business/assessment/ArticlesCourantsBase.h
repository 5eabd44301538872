#pragma once
// The current row of every table of the current base, saved and put back
// around a read that may move any of them. The save takes the stored base
// of the current base number and pushes each stored table's current row on
// that table's own save stack; the restore pops them on the same stored
// base. A row deleted in between leaves its table on no row; a window
// edited and not written is read again from the row. Main thread only.
#include "core/Types.h"

namespace objectdb {
class TNetBase;
class TXiClientServeur_;
}  // namespace objectdb

namespace business::assessment {

// The stored base of the current base number, null when none is loaded
// there or the base there is in memory only.
objectdb::TNetBase* BaseStockeeCourante();

// Saves on the stored base of the current base number, which it returns
// (null, and nothing saved, when there is none).
objectdb::TNetBase* SauverArticlesCourantsDeLaBase();
// Pops what the matching save pushed on ABase; nothing for null.
void RestaurerArticlesCourantsDeLaBase(objectdb::TNetBase* ABase);

// The save for a scope: the restore runs on every exit.
class TSauvegardeArticlesCourantsDeLaBase {
 public:
  TSauvegardeArticlesCourantsDeLaBase() : FBase(SauverArticlesCourantsDeLaBase()) {}
  ~TSauvegardeArticlesCourantsDeLaBase() { RestaurerArticlesCourantsDeLaBase(FBase); }
  TSauvegardeArticlesCourantsDeLaBase(const TSauvegardeArticlesCourantsDeLaBase&) = delete;
  TSauvegardeArticlesCourantsDeLaBase& operator=(const TSauvegardeArticlesCourantsDeLaBase&) = delete;

  // True when ATable is a table of the saved base.
  bool Couvre(const objectdb::TXiClientServeur_* ATable) const;

 private:
  objectdb::TNetBase* FBase;
};

}  // namespace business::assessment
