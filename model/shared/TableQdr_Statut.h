#pragma once
// Teachers' statuses; NumeroStatutDefinitif is the built-in definitive status, which a new teacher takes.
#include "model/shared/TableQdr_ListesPersonnel.h"

namespace model::shared {

enum class TypeOrigineCreationStatutProfesseur : Byte { OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)

enum class TypeStatutProfesseur : Byte { STP_Definitif, STP_Provisoire, STP_Aucun };
QUORVEL_DECRIRE_ENUM(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

struct TypeStatut {
  Cardinal Ident = 0;
  TypeOrigineCreationStatutProfesseur OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
  TypeChaineCourte50 Libelle;
  TypeStatutProfesseur Statut = TypeStatutProfesseur::STP_Definitif;
};
QUORVEL_DECRIRE_RECORD(TypeStatut, Ident, OrigineCreation, Libelle, Statut)

class TXiStatut_Base : public TXiListeAvecOrigine<TypeStatut> {};

class TXiStatut : public TAvecArticlesPreExistants<TXiStatut_Base> {
 public:
  // 0 when the table has none.
  Cardinal NumeroStatutDefinitif() {
    return NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif);
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeStatut);
