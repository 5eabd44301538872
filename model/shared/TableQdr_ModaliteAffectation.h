#pragma once
// Assignment modes of the teachers.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationModaliteAffectation : Byte { OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationModaliteAffectation, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif, OCMA_Pre_Remplacement)

struct TypeModaliteAffectation {
  Cardinal Ident = 0;
  TypeOrigineCreationModaliteAffectation OrigineCreation = TypeOrigineCreationModaliteAffectation::OCMA_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeModaliteAffectation, Ident, OrigineCreation, Libelle)

class TXiModaliteAffectation_Base : public TXiListeAvecOrigine<TypeModaliteAffectation> {};

class TXiModaliteAffectation : public TAvecArticlesPreExistants<TXiModaliteAffectation_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeModaliteAffectation);
