#pragma once
// Natures of teaching posts; the teachers point to them. Four are built in
// (BMP, CH, PEPS, SNB), one row per origin, found by origin or label after
// a load.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationNatureSupport : Byte { OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS, OCNS_Pre_SNB };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationNatureSupport, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS,
                     OCNS_Pre_SNB)

struct TypeNatureSupport {
  Cardinal Ident = 0;
  TypeOrigineCreationNatureSupport OrigineCreation = TypeOrigineCreationNatureSupport::OCNS_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeNatureSupport, Ident, OrigineCreation, Libelle)

class TXiNatureSupport : public TXiListeAvecOrigine<TypeNatureSupport> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeNatureSupport);
