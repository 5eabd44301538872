#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the name and the kind of dish of each food. Its
// indexes, references and lookups come with that work.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

// The kind of dish of a food, as stored (cheese is numbered after dessert;
// the menu pages show them in another order).
enum class TypeGenrePlat : core::Byte { Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage };
QUORVEL_DECRIRE_ENUM(TypeGenrePlat, Entree, PlatPrincipal, Accompagnement, Boisson, Dessert, Fromage)

struct TypeInternetAliment {
  core::Cardinal Ident = 0;
  core::TypeChaineCourte100 Nom;
  TypeGenrePlat Plat = TypeGenrePlat::Entree;
};
QUORVEL_DECRIRE_RECORD(TypeInternetAliment, Ident, Nom, Plat)

class TXiInternetAliment : public objectdb::TXiProvisoire<TypeInternetAliment> {
};

}  // namespace model::shared
