#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {

// The kind of dish of a food, as stored (cheese is numbered after dessert;
// the menu pages show them in another order).
enum class TypeGenrePlat : core::Byte { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };

struct TypeInternetAliment {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeInternetAliment, Ident)

class TXiInternetAliment : public objectdb::TXiProvisoire<TypeInternetAliment> {
};

}  // namespace model::shared
