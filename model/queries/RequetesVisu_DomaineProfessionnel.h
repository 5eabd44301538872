#pragma once
// Professional domains as pages and letters show them. Holds the table,
// owns nothing.
#include "model/shared/TableQdr_DomaineProfessionnel.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuDomaineProfessionnel : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuDomaineProfessionnel(model::shared::TXiDomaineProfessionnel* ATableDomaineProfessionnel)
      : FTableDomaineProfessionnel(ATableDomaineProfessionnel) {}

  // The label; empty for a missing row.
  core::String StrLibelle(core::Cardinal ANumero) const {
    const model::shared::TypeDomaineProfessionnel* d =
        ANumero && FTableDomaineProfessionnel ? FTableDomaineProfessionnel->Lire(ANumero) : nullptr;
    return d ? d->Libelle.TexteSansControle() : core::String();
  }

 private:
  model::shared::TXiDomaineProfessionnel* FTableDomaineProfessionnel;  // not owned
};

}  // namespace model::queries
