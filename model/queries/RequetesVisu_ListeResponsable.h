#pragma once
// The guardians' national lists (family links, professions, situations)
// show the same way: the row's long label, empty for a missing row. One
// template serves the three display objects.
#include "objectdb/BaseXi.h"

namespace model::queries {

template <class TTable>
class TRequetesVisuListeResponsable : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuListeResponsable(TTable* ATable) : FTable(ATable) {}

  core::String StrLibelleLong(core::Cardinal ANumero) const { return FTable->GetLibelleLong(ANumero); }

 private:
  TTable* FTable;  // not owned
};

}  // namespace model::queries
