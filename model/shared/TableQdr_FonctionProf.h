#pragma once
// Teachers' functions.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationFonctionProf : Byte { OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationFonctionProf, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction, OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

struct TypeFonctionProf {
  Cardinal Ident = 0;
  TypeOrigineCreationFonctionProf OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeFonctionProf, Ident, OrigineCreation, Libelle)

class TXiFonctionProf_Base : public TXiListeAvecOrigine<TypeFonctionProf> {};

class TXiFonctionProf : public TAvecArticlesPreExistants<TXiFonctionProf_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeFonctionProf);
