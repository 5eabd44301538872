#pragma once
// Text-message templates, in the layer common to the products. The kind of
// recipient and the category are the ordinals of their enumerations in
// 32-bit integers; the shared layer's subclass (TXiSMSTypeQDR) reads and
// searches them as enumerations.
//
// This is the least table its users need, gathered from what they ask of it:
// - the record TypeSMSType: Ident, _OrigineCreation, _GenreDestinataire,
//   _Categorie, Libelle, Texte, ProposeParDefaut, ProduitsUtilisateurs,
//   _OptionsVisibilite;
// - index 2, FIndexParDestinataireEtLibelle (_GenreDestinataire, Libelle;
//   unique): one label per recipient kind, and the lookup by both;
// - index 3, FIndexParDestinataireCategorieEtLibelle (_GenreDestinataire,
//   _Categorie, Libelle; not unique): the templates of a recipient kind and
//   category in label order;
// - NumeroDeArticle: the row of the same recipient kind whose label equals a
//   given row's, ignoring case and accents;
// - AjouterPreExistants: the built-in templates, registered after a load,
//   answer false to EstModifiable and EstSupprimable; Vider forgets them.
// Other tables refer to templates by article number; the stored layouts
// read Libelle.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/Type_Message.h"

namespace model::shared {

struct TypeSMSType {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  Integer _GenreDestinataire = 0;  // a TypeGenreIndividuMessage ordinal
  Integer _Categorie = 0;          // a TypeCategorieMessage ordinal
  String Libelle;
  String Texte;
  bool ProposeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  Cardinal _OptionsVisibilite = 0;
};
QUORVEL_DECRIRE_RECORD(TypeSMSType, Ident, _OrigineCreation, _GenreDestinataire, _Categorie, Libelle, Texte,
                       ProposeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite)

class TXiSMSType_Base : public TXiConvention<TypeSMSType> {
 public:
  // The templates of that recipient kind and category, in label order.
  TCardinalDynArray NumerosArticlesParGenreDestinataireEtCategorie(Integer AGenreDestinataire, Integer ACategorie) {
    TypeSMSType cle{};
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    return FIndexParDestinataireCategorieEtLibelle->TrouverNumeros(cle, 2);
  }
  // The templates of that recipient kind with that label (case ignored).
  TCardinalDynArray NumerosArticlesParGenreDestinataireEtLibelle(Integer AGenreDestinataire, const String& ALibelle) {
    TypeSMSType cle{};
    cle._GenreDestinataire = AGenreDestinataire;
    cle.Libelle = ALibelle;
    return FIndexParDestinataireEtLibelle->TrouverNumeros(cle, 2);
  }
  TIndex IndexParDestinataireEtLibelle() const { return FIndexParDestinataireEtLibelle; }
  TIndex IndexParDestinataireCategorieEtLibelle() const { return FIndexParDestinataireCategorieEtLibelle; }

 protected:
  TIndex FIndexParDestinataireEtLibelle = CreerIndexSuivant(Unique, {u"_GenreDestinataire", u"Libelle"});  // 2
  TIndex FIndexParDestinataireCategorieEtLibelle =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});  // 3
};

class TXiSMSType : public TAvecArticlesPreExistants<TXiSMSType_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
  // The first row, in number order, of AArticle's recipient kind whose label
  // equals AArticle's ignoring case and accents; 0 when none.
  Cardinal NumeroDeArticle(const TypeSMSType& AArticle) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeSMSType);
