#pragma once
// A scope over which the proxy definitions of many contracts share one map
// of a base's tables by class name (DefinitionProxies.cpp uses it).
#include <memory>

namespace objectdb {
class TBaseXi;
}

namespace services::shared {

// While one lives on a thread, the contracts defined over ABaseXi share one
// map of its tables by class name, made at the first need, instead of one
// per contract: a registry defines some two hundred contracts over a base
// whose tables stay the same meanwhile.
class TTablesParClassePartagees {
 public:
  explicit TTablesParClassePartagees(objectdb::TBaseXi* ABaseXi);
  ~TTablesParClassePartagees();
  TTablesParClassePartagees(const TTablesParClassePartagees&) = delete;
  TTablesParClassePartagees& operator=(const TTablesParClassePartagees&) = delete;
  struct TEtat;

 private:
  std::unique_ptr<TEtat> FEtat;
  TTablesParClassePartagees* FPrecedente;
};

}  // namespace services::shared
