#pragma once
// Departments as pages show them. Holds the table, owns nothing.
#include "model/shared/TableQdr_Departement.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuDepartement : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuDepartement(model::shared::TXiDepartement* ATableDepartement)
      : FTableDepartement(ATableDepartement) {}

  // The label; empty for a missing row.
  core::String StrLibelle(core::Cardinal ANumero) const {
    const model::shared::TypeDepartement* d = FTableDepartement->Lire(ANumero);
    return d ? d->Libelle.TexteSansControle() : core::String();
  }

 private:
  model::shared::TXiDepartement* FTableDepartement;  // not owned
};

}  // namespace model::queries
