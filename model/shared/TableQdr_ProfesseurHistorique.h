#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiCivilite;
}  // namespace model::shared

namespace model::shared {

struct TypeProfesseurHistorique {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeProfesseurHistorique, Ident)

class TXiProfesseurHistorique : public objectdb::TXiProvisoire<TypeProfesseurHistorique> {
 public:
  explicit TXiProfesseurHistorique(model::shared::TXiCivilite* /*ATableCivilite*/) {}
};

}  // namespace model::shared
