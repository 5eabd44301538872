#pragma once
// Countries as pages show them. Holds the table, owns nothing.
#include "model/shared/TableQdr_Pays.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuPays : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuPays(model::shared::TXiPays* ATablePays) : FTablePays(ATablePays) {}

  // The name; empty for a missing row.
  core::String StrLibelle(core::Cardinal ANumero) const {
    const model::shared::TypePays* p = FTablePays->Lire(ANumero);
    return p ? p->Nom.TexteSansControle() : core::String();
  }

 private:
  model::shared::TXiPays* FTablePays;  // not owned
};

}  // namespace model::queries
