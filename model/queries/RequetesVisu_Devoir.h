#pragma once
// Assignments as pages show them. Holds the table, owns nothing.
#include "model/assessment/TableVlq_Devoir.h"
#include "model/shared/TableQdr_Commun.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuDevoir : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuDevoir(model::assessment::TXiDevoir* AXiDevoir) : FTableDevoir(AXiDevoir) {}

  // The comment, trimmed; empty for a missing assignment.
  core::String Commentaire(core::Cardinal ANumero) const {
    const model::assessment::TypeDevoir* d = FTableDevoir->Lire(ANumero);
    return d ? model::shared::Rogner(d->Commentaire.TexteSansControle()) : core::String();
  }

 private:
  model::assessment::TXiDevoir* FTableDevoir;  // not owned
};

}  // namespace model::queries
