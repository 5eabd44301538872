#include "formats/product/NetRegistreVlq.h"

#include "platform/Collation.h"

namespace formats::product {

const std::vector<TTableRegistreVlq>& RegistreTablesVlq() {
  static const std::vector<TTableRegistreVlq> r = [] {
    std::vector<TTableRegistreVlq> tables;
    for (auto tranche : {&TablesVlqTranche1, &TablesVlqTranche2, &TablesVlqTranche3})
      for (TTableRegistreVlq& t : tranche()) tables.push_back(t);
    for (size_t i = 0; i < tables.size(); ++i) tables[i].Position = static_cast<Integer>(i + 1);
    return tables;
  }();
  return r;
}

String NomStockeVlq(const TTableRegistreVlq& ATable) { return platform::EnMajuscules(ATable.Nom); }

}  // namespace formats::product
