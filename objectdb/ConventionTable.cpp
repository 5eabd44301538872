#include "objectdb/ConventionTable.h"

#include <algorithm>

#include "objectdb/BaseXi.h"

namespace objectdb {

String ListeTablesProvisoires(const TBaseXi& ABase) {
  std::vector<String> noms;
  for (Integer i = 0; i < ABase.NombreTables(); ++i) {
    const TXiClientServeur_* t = ABase.GetTableParIndice(i);
    if (dynamic_cast<const TMarqueTableProvisoire*>(t)) noms.push_back(t->ClassName());
  }
  std::sort(noms.begin(), noms.end());
  String r;
  for (const String& n : noms) r += n + u"\n";
  return r;
}

}  // namespace objectdb
