#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds the specialty and the option of each relation,
// with the index its walks use. Its references and lookups come with that
// work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::schoollife {
class TXiSpecialite;
}  // namespace model::schoollife
namespace model::shared {
class TXiOption;
}  // namespace model::shared

namespace model::schoollife {

struct TypeRelationSpecialiteOption {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroSpecialite = 0;
  core::Cardinal NumeroOption = 0;
};
QUORVEL_DECRIRE_RECORD(TypeRelationSpecialiteOption, Ident, NumeroSpecialite, NumeroOption)

class TXiRelationSpecialiteOption : public objectdb::TXiProvisoire<TypeRelationSpecialiteOption> {
 public:
  TXiRelationSpecialiteOption(model::shared::TXiOption* /*ATableOption*/,
                              model::schoollife::TXiSpecialite* /*ATableSpecialite*/) {}
  TIndex IndexParSpecialiteEtOption() const { return FIndexParSpecialiteEtOption; }

 protected:
  TIndex FIndexParSpecialiteEtOption = CreerIndexSuivant(NonUnique, {u"NumeroSpecialite", u"NumeroOption"});  // 2
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeRelationSpecialiteOption);
