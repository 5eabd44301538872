#pragma once
// Classes as pages show them. Holds the table, owns nothing.
#include "model/assessment/TableVlq_Classe.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesVisuClasse : public objectdb::TRequetesXi {
 public:
  explicit TRequetesVisuClasse(model::assessment::TXiClasse* AXiClasse) : FXiClasse(AXiClasse) {}

  // Empty for a missing class.
  core::String StrNom(core::Cardinal ANumeroClasse) const {
    const model::assessment::TypeClasse* c = FXiClasse->Lire(ANumeroClasse);
    return c ? StrNom(*c) : core::String();
  }
  static core::String StrNom(const model::assessment::TypeClasse& AClasse) { return AClasse.Nom.TexteSansControle(); }

 private:
  model::assessment::TXiClasse* FXiClasse;  // not owned
};

}  // namespace model::queries
