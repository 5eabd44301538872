#pragma once
// Civilities as pages and letters show them. Holds the table, owns nothing.
#include "model/shared/TableQdr_Civilite.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuCivilite : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuCivilite(model::shared::TXiCivilite* ATableCivilite) : FTableCivilite(ATableCivilite) {}

  // The name, trimmed; empty for a missing row.
  core::String StrNom(core::Cardinal ANumero) const;

 private:
  model::shared::TXiCivilite* FTableCivilite;  // not owned
};

}  // namespace model::queries
