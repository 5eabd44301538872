#pragma once
// Series of the national exams (brevet...); the built-in series carry a
// non-zero origin and are neither changed nor deleted.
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

class TXiExamenScolaire : public TAvecArticlesPreExistants<TXiConvention<TypeExamenScolaire>> {};

}  // namespace model::shared
