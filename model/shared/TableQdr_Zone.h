#pragma once
// Zones of origin of the establishments (public or private sector, inside
// or outside the academy); the built-in ones carry an origin.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeOrigineCreationZone : Byte {
  OCZ_Utilisateur,
  OCZ_Pre_PRAcademie,
  OCZ_Pre_Etranger,
  OCZ_Pre_PUAcademie,
  OCZ_Pre_PUHorsAcademie,
  OCZ_Pre_PUHorsSecteur,
  OCZ_Pre_PUSecteur
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationZone, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger,
                     OCZ_Pre_PUAcademie, OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

struct TypeZone {
  Cardinal Ident = 0;
  TypeOrigineCreationZone OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
  Integer Ordre = 0;
  TypeChaineCourte20 Libelle;
};
QUORVEL_DECRIRE_RECORD(TypeZone, Ident, OrigineCreation, Ordre, Libelle)

class TXiZone_Base : public TXiAvecOrigineCreation<TypeZone> {
 public:
  Cardinal NumeroArticleDeLibelle(const TypeChaineCourte20& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeZone::Libelle, ALibelle);
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});                               // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiZone : public TXiZone_Base {};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeZone);
