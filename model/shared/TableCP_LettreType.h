#pragma once
// Letter templates, in the layer common to the products: one row per
// template, its document an external file of kind 2 (the originals of the
// built-in ones lie in that kind's originals folder). The category, the
// recipient and target kinds and the origin are kept as the ordinals of
// their enumerations in 32-bit integers; the shared layer's subclass
// (TXiLettreTypeQDR) reads and searches them as enumerations.
//
// This is the least table its users need, gathered from what they ask of it:
// - the record TypeLettreType: Ident, _OrigineCreation, Libelle, _Categorie,
//   IdentLettreTypeSuivante, DelaiLettreTypeSuivante, NumeroFichierExterne,
//   DateCreation, _GenreDestinataire, _GenreCible, ProposeeParDefaut,
//   ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, EstExtrait;
// - it keeps the external-file table (FTableFichierExterne); a template's
//   NumeroFichierExterne is a reference into it, 0 allowed (a template may
//   have no document yet);
// - index 2, FIndexParDestinataireCategorieEtLibelle (_GenreDestinataire,
//   _Categorie, Libelle; not unique): the templates of a recipient kind and
//   category in label order, and those of them proposed by default;
// - index 3, FIndexParLibelleEtDestinataire (Libelle, _GenreDestinataire):
//   not unique, since nothing says two templates may not share label and
//   kind; its lookup answers the first in number order;
// - the templates naming an ident as their follow-up, in creation order;
// - MakePathRelatifFichier: a document's name is its path under the root;
// - NumeroDeArticle: the row whose label equals a given row's, ignoring case
//   and accents;
// - AjouterPreExistants: the built-in templates, registered after a load,
//   answer false to EstModifiable and EstSupprimable; Vider forgets them.
// Other tables refer to templates by article number; the stored layouts
// read Libelle and NumeroFichierExterne.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/Type_Message.h"

namespace model::shared {

// The external-file kinds of letters: templates, and letters sent.
inline constexpr Cardinal kGenreFichierLettreType = 2;
inline constexpr Cardinal kGenreFichierLettreEnvoyee = 3;

struct TypeLettreType {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;  // a TypeOrigineCreationLettreType ordinal
  String Libelle;
  Integer _Categorie = 0;                // a TypeCategorieMessage ordinal
  Cardinal IdentLettreTypeSuivante = 0;  // an ident, 0 for none
  Cardinal DelaiLettreTypeSuivante = 0;
  Cardinal NumeroFichierExterne = 0;  // 0 for none
  TDateTime DateCreation = 0;
  Integer _GenreDestinataire = 0;  // TypeGenreIndividuMessage ordinals
  Integer _GenreCible = 0;
  bool ProposeeParDefaut = false;
  TypeProduitsMessage ProduitsUtilisateurs;
  Cardinal _OptionsVisibilite = 0;
  bool FichierPresent = false;
  bool EstExtrait = false;  // not stored: set on every row read
};
QUORVEL_DECRIRE_RECORD(TypeLettreType, Ident, _OrigineCreation, Libelle, _Categorie, IdentLettreTypeSuivante,
                       DelaiLettreTypeSuivante, NumeroFichierExterne, DateCreation, _GenreDestinataire, _GenreCible,
                       ProposeeParDefaut, ProduitsUtilisateurs, _OptionsVisibilite, FichierPresent, EstExtrait)

class TXiLettreType_Base : public TXiConvention<TypeLettreType> {
 public:
  explicit TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne) : FTableFichierExterne(ATableFichierExterne) {}
  void InitialiserReferencement() override;
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }

  // The templates of that recipient kind and category, in label order.
  TCardinalDynArray NumerosArticlesParGenreDestinataireEtCategorie(Integer AGenreDestinataire, Integer ACategorie) {
    return FIndexParDestinataireCategorieEtLibelle->TrouverNumeros(Cle(AGenreDestinataire, ACategorie), 2);
  }
  // The same list, only the templates whose ProposeeParDefaut is AEstProposeeParDefaut.
  TCardinalDynArray NumerosArticlesParGenreDestinataireCategorieEtEstProposeeParDefaut(Integer AGenreDestinataire,
                                                                                     Integer ACategorie,
                                                                                     bool AEstProposeeParDefaut);
  // The first template of that label and recipient kind, in number order; 0 when none.
  Cardinal NumeroArticleDeLibelleEtGenreDestinataire(const String& ALibelle, Integer AGenreDestinataire) {
    return NumeroArticleDe(FIndexParLibelleEtDestinataire, &TypeLettreType::Libelle, ALibelle,
                           &TypeLettreType::_GenreDestinataire, AGenreDestinataire);
  }
  // The templates naming AIdent as their follow-up, in number order.
  TCardinalDynArray NumerosArticlesDeIdentLettreTypeSuivante(Cardinal AIdent) {
    return NumerosArticlesDe(&TypeLettreType::IdentLettreTypeSuivante, AIdent);
  }
  TIndex IndexParDestinataireCategorieEtLibelle() const { return FIndexParDestinataireCategorieEtLibelle; }
  TIndex IndexParLibelleEtDestinataire() const { return FIndexParLibelleEtDestinataire; }

 protected:
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TIndex FIndexParDestinataireCategorieEtLibelle =
      CreerIndexSuivant(NonUnique, {u"_GenreDestinataire", u"_Categorie", u"Libelle"});  // 2
  TIndex FIndexParLibelleEtDestinataire = CreerIndexSuivant(NonUnique, {u"Libelle", u"_GenreDestinataire"});  // 3

 private:
  static TypeLettreType Cle(Integer AGenreDestinataire, Integer ACategorie) {
    TypeLettreType cle{};
    cle._GenreDestinataire = AGenreDestinataire;
    cle._Categorie = ACategorie;
    return cle;
  }
};

class TXiLettreType : public TAvecArticlesPreExistants<TXiLettreType_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
  // A template's document has no folder of its own inside the kind's.
  static String MakePathRelatifFichier(const String& ANomFichier) { return ANomFichier; }
  // The first row, in number order, whose label equals AArticle's ignoring
  // case and accents; 0 when none.
  Cardinal NumeroDeArticle(const TypeLettreType& AArticle) const;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeLettreType);
