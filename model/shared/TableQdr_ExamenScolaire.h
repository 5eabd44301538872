#pragma once
// Series of the national exams (brevet...); the built-in series carry a
// non-zero origin and are neither changed nor deleted.
#include "model/params/UtilitaireQdr_DefinitionBrevet.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeExamenScolaire {
  Cardinal Ident = 0;
  // OCES_Utilisateur (0), then one value per national series.
  Byte OrigineCreation = 0;
  TypeChaineCourte20 Abreviation;
  TypeChaineCourte50 LibelleCourt;
  TypeChaineCourte80 LibelleLong;
  TypeChaineCourte50 LibelleOption;
};
QUORVEL_DECRIRE_RECORD(TypeExamenScolaire, Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption)

class TXiExamenScolaire : public TAvecArticlesPreExistants<TXiConvention<TypeExamenScolaire>> {
 public:
  // The exam of a built-in series: the first row whose abbreviation and
  // long label are exactly the series' texts (trailing blanks included);
  // 0 when none.
  Cardinal NumeroArticleDeSerieBrevet(model::params::TypeBrevet ASerie) const {
    const StringView abreviation = model::params::AbreviationsSerieBrevet[ASerie];
    const StringView libelleLong = model::params::LibellesLongsSerieBrevet[ASerie];
    for (Cardinal n : *this) {
      const TypeExamenScolaire& e = *Lire(n);
      if (e.Abreviation.VueSansControle() == abreviation && e.LibelleLong.VueSansControle() == libelleLong) return n;
    }
    return 0;
  }
};

}  // namespace model::shared
