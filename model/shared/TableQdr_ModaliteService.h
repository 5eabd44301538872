#pragma once
// Service modes of the teachers.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationModaliteService : Byte { OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationModaliteService, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage, OCMS_Pre_MiTemps)

struct TypeModaliteService {
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteService OrigineCreation = TypeOrigineCreationModaliteService::OCMS_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeModaliteService, Ident, OrigineCreation, Libelle)

class TXiModaliteService_Base : public TXiListeAvecOrigine<TypeModaliteService> {};

class TXiModaliteService : public TAvecArticlesPreExistants<TXiModaliteService_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeModaliteService);
