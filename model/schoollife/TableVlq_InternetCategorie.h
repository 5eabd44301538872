#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiFichierExterne;
}  // namespace model::shared

namespace model::schoollife {

struct TypeInternetCategorie {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetCategorie, Ident)

class TXiInternetCategorie : public objectdb::TXiProvisoire<TypeInternetCategorie> {
 public:
  explicit TXiInternetCategorie(model::shared::TXiFichierExterne* /*ATableFichierExterne*/) {}
};

}  // namespace model::schoollife
