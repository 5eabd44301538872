#pragma once
// Civilities (forms of address). The built-in ones carry an origin; old
// bases recognise theirs from the name (RechercherOrigineCreationCiviliteAvantMarvix).
#include "model/shared/TableQdr_Commun.h"
#include "objectdb/NetFormatter.h"

namespace model::shared {

enum class TypeOrigineCreationCivilite : Byte {
  OCC_Utilisateur,
  OCC_Pre_Monsieur,
  OCC_Pre_Mademoiselle,
  OCC_Pre_Madame,
  OCC_Pre_MonsieurMadame
};
QUORVEL_DECRIRE_ENUM(TypeOrigineCreationCivilite, OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle,
                     OCC_Pre_Madame, OCC_Pre_MonsieurMadame)

struct TypeCivilite {
  Cardinal Ident = 0;
  TypeOrigineCreationCivilite OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
  String Nom;
};
QUORVEL_DECRIRE_RECORD(TypeCivilite, Ident, OrigineCreation, Nom)

class TXiCivilite_Base : public TXiAvecOrigineCreation<TypeCivilite> {
 public:
  Cardinal NumeroArticleDeNom(const String& ANom) { return NumeroArticleDe(FIndexParNom, &TypeCivilite::Nom, ANom); }
  TIndex IndexParNom() const { return FIndexParNom; }

 protected:
  TIndex FIndexParOrigineCreationSaufUtilisateur = CreerIndexParOrigineCreationSaufUtilisateur();  // 2
  TIndex FIndexParNom = CreerIndexSuivant(NonUnique, {u"Nom"});                                    // 3
};

class TXiCivilite : public TAvecArticlesPreExistants<TXiCivilite_Base> {
 public:
  // The origin a name stood for before origins were stored: the trimmed name
  // compared ignoring case with "M.", "Mlle", "Mme" (1 to 3) and with the
  // couple's form of the product that wrote the base ("M. et Mme", or the
  // list form "M,Mme" of the timetabling product) (4); anything else 0.
  static TypeOrigineCreationCivilite RechercherOrigineCreationCiviliteAvantMarvix(StringView ANom,
                                                                                 objectdb::TypeProduitQuorvel AProduit);
  Cardinal TrouverNumeroDeNom(const String& ANom) { return NumeroArticleDeNom(ANom); }
  // The row exists and its trimmed name is not empty.
  bool LaCiviliteNeCorrespondPasALaCiviliteVide(Cardinal ANumero) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeCivilite);
