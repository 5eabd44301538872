#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds rows with their idents only. Its fields,
// indexes, references and lookups come with that work.
#include "objectdb/ConventionTable.h"

namespace model::shared {
class TXiAlternance;
class TXiCalendrier;
class TXiPeriodeCalendrier;
}  // namespace model::shared

namespace model::shared {

struct TypeRelationAlternancePeriodeCalendrierCalendrier {
  core::Cardinal Ident = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationAlternancePeriodeCalendrierCalendrier, Ident)

class TXiRelationAlternancePeriodeCalendrierCalendrier : public objectdb::TXiProvisoire<TypeRelationAlternancePeriodeCalendrierCalendrier> {
 public:
  TXiRelationAlternancePeriodeCalendrierCalendrier(model::shared::TXiAlternance* /*ATableAlternance*/,
                                                   model::shared::TXiCalendrier* /*ATableCalendrier*/,
                                                   model::shared::TXiPeriodeCalendrier* /*ATablePeriodeCalendrier*/) {}
};

}  // namespace model::shared
