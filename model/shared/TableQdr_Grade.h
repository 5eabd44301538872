#pragma once
// Teachers' grades.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationGrade : Byte { OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationGrade, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)

struct TypeGrade {
  Cardinal Ident = 0;
  TypeOrigineCreationGrade OrigineCreation = TypeOrigineCreationGrade::OCG_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeGrade, Ident, OrigineCreation, Libelle)

class TXiGrade_Base : public TXiListeAvecOrigine<TypeGrade> {};

class TXiGrade : public TAvecArticlesPreExistants<TXiGrade_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeGrade);
