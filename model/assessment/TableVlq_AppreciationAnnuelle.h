#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the few fields read so far. Its
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
class TXiService;
}  // namespace model::assessment
namespace model::shared {
class TXiMetaMatiere;
class TXiNiveau;
}  // namespace model::shared

namespace model::assessment {

// The fields read by the meta-subject and level deletions, ahead of the
// rest of the row.
struct TypeAppreciationAnnuelle {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroMetaMatiere = 0;
  core::Cardinal NumeroNiveau = 0;
};
QUORVEL_DECRIRE_RECORD(TypeAppreciationAnnuelle, Ident, NumeroMetaMatiere, NumeroNiveau)

class TXiAppreciationAnnuelle : public objectdb::TXiProvisoire<TypeAppreciationAnnuelle> {
 public:
  TXiAppreciationAnnuelle(model::assessment::TXiEleve* /*ATableEleve*/,
                          model::shared::TXiMetaMatiere* /*ATableMetaMatiere*/,
                          model::shared::TXiNiveau* /*ATableNiveau*/,
                          model::assessment::TXiService* /*ATableService*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDeMetaMatiereNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationAnnuelle::NumeroMetaMatiere, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeNiveauNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeAppreciationAnnuelle::NumeroNiveau, ANumero);
  }
};

}  // namespace model::assessment

QUORVEL_TABLE_EXTERNE(model::assessment::TypeAppreciationAnnuelle);
