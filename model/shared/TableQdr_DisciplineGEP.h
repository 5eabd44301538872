#pragma once
// National disciplines of the import nomenclature (staging table).
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

struct TypeDisciplineGEP {
  Cardinal Ident = 0;
  TypeChaineCourte5 Nom;
  TypeChaineCourte10 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeDisciplineGEP, Ident, Nom, Libelle)

class TXiDisciplineGEP : public TXiConvention<TypeDisciplineGEP> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeDisciplineGEP);
