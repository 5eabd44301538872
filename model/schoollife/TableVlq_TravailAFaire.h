#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiCahierDeTexte;
}  // namespace model::schoollife

namespace model::schoollife {

struct TypeTravailAFaire {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeTravailAFaire, Ident)

class TXiTravailAFaire : public objectdb::TXiProvisoire<TypeTravailAFaire> {
 public:
  explicit TXiTravailAFaire(model::schoollife::TXiCahierDeTexte* /*ATableCahierDeTexte*/) {}
};

}  // namespace model::schoollife
