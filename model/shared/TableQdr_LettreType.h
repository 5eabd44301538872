#pragma once
// Letter templates, declared ahead of their own work with the fields their
// stored layouts and their services write. A template's document is an
// external file of kind 2 (its originals lie in that kind's originals
// folder); the built-in templates are neither changed nor deleted.
//
// Enumerations are kept as the ordinals of their types in 32-bit integers
// (the fields named with an underscore), as the stored rows keep them.
#include "model/shared/TableQdr_Commun.h"
#include "model/shared/TableQdr_FichierExterne.h"
#include "model/shared/Type_Message.h"

namespace model::shared {

inline constexpr Cardinal kGenreFichierLettreType = 2;
inline constexpr Cardinal kGenreFichierLettreEnvoyee = 3;

struct TypeLettreType {
  Cardinal Ident = 0;
  Integer _OrigineCreation = 0;
  String Libelle;
  Integer _Categorie = 0;
  Cardinal IdentLettreTypeSuivante = 0;  // an ident, 0 for none
  Cardinal DelaiLettreTypeSuivante = 0;
  Cardinal NumeroFichierExterne = 0;
  TDateTime DateCreation = 0;
  Integer _GenreDestinataire = 0;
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

class TXiLettreType_Base : public objectdb::TXiProvisoire<TypeLettreType> {
 public:
  explicit TXiLettreType_Base(TXiFichierExterne* ATableFichierExterne) : FTableFichierExterne(ATableFichierExterne) {}
  void InitialiserReferencement() override {
    TXiProvisoire::InitialiserReferencement();
    DeclarerReference(u"NumeroFichierExterne", FTableFichierExterne, true);
  }
  TXiFichierExterne* TableFichierExterne() const { return FTableFichierExterne; }
  // The first template of that label and recipient (label and genre ordering).
  Cardinal NumeroArticleDeLibelleEtGenreDestinataire(const String& ALibelle, Integer AGenreDestinataire) {
    return NumeroArticleDe(FIndexParLibelleEtGenreDestinataire, &TypeLettreType::Libelle, ALibelle,
                           &TypeLettreType::_GenreDestinataire, AGenreDestinataire);
  }
  // The templates naming AIdent as their follow-up, in number order.
  TCardinalDynArray NumerosArticlesDeIdentLettreTypeSuivante(Cardinal AIdent) {
    return NumerosArticlesDe(&TypeLettreType::IdentLettreTypeSuivante, AIdent);
  }
  TIndex IndexParLibelleEtGenreDestinataire() const { return FIndexParLibelleEtGenreDestinataire; }

 protected:
  TXiFichierExterne* FTableFichierExterne;  // not owned
  TIndex FIndexParLibelleEtGenreDestinataire =
      CreerIndexSuivant(NonUnique, {u"Libelle", u"_GenreDestinataire", u"Ident"});  // 2
};

class TXiLettreTypeQDR : public TAvecArticlesPreExistants<TXiLettreType_Base> {
 public:
  using TAvecArticlesPreExistants::TAvecArticlesPreExistants;
  // The folder of the template documents (kind 2); empty without a configuration.
  String RepertoireRacineLettreType() const {
    return FTableFichierExterne ? FTableFichierExterne->GetRepertoireRacinePourGenre(kGenreFichierLettreType) : String();
  }
  // A template's document has no folder of its own inside the kind's.
  static String MakePathRelatifFichier(const String& ANomFichier) { return ANomFichier; }
};

}  // namespace model::shared
