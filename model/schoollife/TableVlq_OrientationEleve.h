#pragma once
// Declared ahead of its own work: the base creates it with the objects it
// will read, and it holds its idents and the few fields read so far. Its
// indexes, references and lookups come with that work.
#include "core/DescriptionTypesMacros.h"
#include "objectdb/ConventionTable.h"

namespace model::assessment {
class TXiEleve;
}  // namespace model::assessment
namespace model::schoollife {
class TXiCommentaireOrientation;
class TXiSpecialite;
}  // namespace model::schoollife
namespace model::shared {
class TXiEtablissement;
class TXiOption;
class TXiOrientation;
class TXiZone;
}  // namespace model::shared

namespace model::schoollife {

// The option, the establishment and the zone, read by their deletions, and
// the student, read by the level change of his class, ahead of the rest of
// the row.
struct TypeOrientationEleve {
  core::Cardinal Ident = 0;
  core::Cardinal NumeroOption = 0;
  core::Cardinal NumeroEtablissement = 0;
  core::Cardinal NumeroEleve = 0;
  core::Cardinal NumeroZone = 0;
};
QUORVEL_DECRIRE_RECORD(TypeOrientationEleve, Ident, NumeroOption, NumeroEtablissement, NumeroEleve, NumeroZone)

class TXiOrientationEleve : public objectdb::TXiProvisoire<TypeOrientationEleve> {
 public:
  TXiOrientationEleve(model::schoollife::TXiCommentaireOrientation* /*ATableCommentaireOrientation*/,
                      model::assessment::TXiEleve* /*ATableEleve*/,
                      model::shared::TXiEtablissement* /*ATableEtablissement*/,
                      model::shared::TXiOption* /*ATableOption*/,
                      model::shared::TXiOrientation* /*ATableOrientation*/,
                      model::schoollife::TXiSpecialite* /*ATableSpecialite*/,
                      model::shared::TXiZone* /*ATableZone*/) {}
  // In article-number order (no index yet).
  objectdb::TCardinalDynArray NumerosArticlesDOptionNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroOption, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDEtablissementNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroEtablissement, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDEleveNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroEleve, ANumero);
  }
  objectdb::TCardinalDynArray NumerosArticlesDeZoneNumero(core::Cardinal ANumero) {
    return NumerosArticlesDe(&TypeOrientationEleve::NumeroZone, ANumero);
  }
};

}  // namespace model::schoollife

QUORVEL_TABLE_EXTERNE(model::schoollife::TypeOrientationEleve);
