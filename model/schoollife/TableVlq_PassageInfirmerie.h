#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the reference to the medical act,
// whose deletion clears the visits naming it. Its other fields, indexes and
// lookups come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_ActeMedical.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiSymptomeMedical;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypePassageInfirmerie {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroActeMedical = 0;  // 0 for none
};
QUORVEL_DECRIRE_RECORD(TypePassageInfirmerie, Ident, NumeroActeMedical)

class TXiPassageInfirmerie : public objectdb::TXiProvisoire<TypePassageInfirmerie> {
 public:
  TXiPassageInfirmerie(model::shared::TXiActeMedical* ATableActeMedical,
                       model::assessment::TXiEleve* /*ATableEleve*/,
                       model::schoollife::TXiSymptomeMedical* /*ATableSymptomeMedical*/)
      : FTableActeMedical(ATableActeMedical) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableActeMedical) DeclarerReference(u"NumeroActeMedical", FTableActeMedical, true);
  }
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDActeMedicalNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypePassageInfirmerie::NumeroActeMedical, ANumero);
  }

 private:
  objectdb::TXiClientServeur_* FTableActeMedical;  // not owned
};

}  // namespace model::schoollife
