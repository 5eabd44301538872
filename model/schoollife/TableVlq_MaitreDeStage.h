#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the company function, whose
// deletion it refuses. Its other fields, indexes, references and lookups
// come with that work.
#include "objectdb/ConventionTable.h"
#include "model/shared/TableQdr_FonctionEntreprise.h"

namespace model::schoollife {
class TXiEntreprise;
}  // namespace model::schoollife
namespace model::shared {
class TXiCivilite;
}  // namespace model::shared

namespace model::schoollife {

struct TypeMaitreDeStage {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroFonctionEntreprise = 0;  // 0 for none
  // Set on the rows received from the server; never stored.
  bool EstExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeMaitreDeStage, Ident, NumeroFonctionEntreprise, EstExtrait)

class TXiMaitreDeStage : public objectdb::TXiProvisoire<TypeMaitreDeStage> {
 public:
  TXiMaitreDeStage(model::shared::TXiCivilite* /*ATableCivilite*/,
                   model::schoollife::TXiEntreprise* /*ATableEntreprise*/,
                   model::shared::TXiFonctionEntreprise* ATableFonctionEntreprise)
      : FTableFonctionEntreprise(ATableFonctionEntreprise) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    if (FTableFonctionEntreprise) DeclarerReference(u"NumeroFonctionEntreprise", FTableFonctionEntreprise, true);
  }

 private:
  objectdb::TXiClientServeur_* FTableFonctionEntreprise;  // not owned
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeMaitreDeStage);
