#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiSpecialite;
}  // namespace model::schoollife
namespace model::shared {
class TXiEtablissement;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationSpecialiteEtablissement {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteEtablissement, Ident)

class TXiRelationSpecialiteEtablissement : public objectdb::TXiProvisoire<TypeRelationSpecialiteEtablissement> {
 public:
  TXiRelationSpecialiteEtablissement(model::shared::TXiEtablissement* /*ATableEtablissement*/,
                                     model::schoollife::TXiSpecialite* /*ATableSpecialite*/) {}
};

}  // namespace model::schoollife
