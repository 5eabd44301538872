#pragma once
// Sites of the school (the main building, annexes). One is built in, the
// main site, found or made after a load and remembered as
// NumeroSitePrincipal: it may be renamed but not deleted.
#include "model/shared/NumerosRetenus.h"
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeOrigineCreationSite : Byte { OCS_Utilisateur, OCS_Pre_Principal };
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationSite, OCS_Utilisateur, OCS_Pre_Principal)

struct TypeSite {
  Cardinal Ident = 0;
  TypeOrigineCreationSite OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
  TypeChaineCourte30 Nom;
  TColor Couleur = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSite, Ident, OrigineCreation, Nom, Couleur)

class TXiSite_Base : public TXiAvecOrigineCreation<TypeSite> {
 public:
  // The name is cut to 30 units, as stored.
  Cardinal NumeroArticleDeNom(const String& ANom) {
    return NumeroArticleDe(FIndexParNom, &TypeSite::Nom, TypeChaineCourte30(ANom));
  }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParNom = CreerIndexSuivant(Unique, {u"Nom"});                                        // 2
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 3
};

class TXiSite : public TAvecNumerosRetenus<TXiSite_Base, 1> {
 public:
  // Name and colour of the main site when the base has to make it.
  static constexpr const char16_t* NomSitePrincipal() { return u"Principal"; }
  static constexpr TColor CouleurSitePrincipal = 0xC0C0C0;

  Cardinal NumeroSitePrincipal() const { return NumeroRetenu(0); }
  void SetNumeroSitePrincipal(Cardinal ANumero) { RetenirNumero(0, ANumero); }

  bool EstModifiable(Cardinal) override { return true; }
  bool EstSupprimable(Cardinal ANumero) override { return !EstRetenu(ANumero); }
  void InitialiserArticle(TypeSite& ASite) override {
    ViderArticle(ASite);
    ASite.OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
  }
  // The main site is unique; a user's site stays out.
  TypeModeIndexation FiltreOrigineCreationSaufUtilisateur(const TypeSite& AArticle) const override {
    return AArticle.OrigineCreation == TypeOrigineCreationSite::OCS_Pre_Principal ? TypeModeIndexation::modeUnique
                                                                                   : TypeModeIndexation::modeNonIndexe;
  }
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSite);
