#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCivilite;
class TXiDomaineProfessionnel;
class TXiFonctionEntreprise;
class TXiPays;
}  // namespace model::shared

namespace model::schoollife {

struct TypeEntreprise {
  core::Cardinal Ident = 0;
  // Set on the rows received from the server; never stored.
  bool EStExtrait = false;
};
QUORVEL_DECRIRE_RECORD(TypeEntreprise, Ident, EStExtrait)

class TXiEntreprise : public objectdb::TXiProvisoire<TypeEntreprise> {
 public:
  TXiEntreprise(model::shared::TXiCivilite* /*ATableCivilite*/,
                model::shared::TXiDomaineProfessionnel* /*ATableDomaineProfessionnel*/,
                model::shared::TXiFonctionEntreprise* /*ATableFonctionEntreprise*/,
                model::shared::TXiPays* /*ATablePays*/) {}
};

}  // namespace model::schoollife
