#pragma once
// Kinds of establishment (college, lycée...); the empty kind and the
// built-in ones carry an origin and are neither changed nor deleted.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeOrigineCreationGenreEtablissement : Byte { OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationGenreEtablissement, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College,
                     OCGE_Pre_Lycee)

struct TypeGenreEtablissement {
  Cardinal Ident = 0;
  TypeOrigineCreationGenreEtablissement OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
  TypeChaineCourte25 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeGenreEtablissement, Ident, OrigineCreation, Libelle)

class TXiGenreEtablissement_Base : public TXiAvecOrigineCreation<TypeGenreEtablissement> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte25& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeGenreEtablissement::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                               // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiGenreEtablissement : public TAvecArticlesPreExistants<TXiGenreEtablissement_Base> {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeGenreEtablissement);
