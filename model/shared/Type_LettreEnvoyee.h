#pragma once
// One sent letter. The kinds of its recipient and target and its category
// are the ordinals of TypeGenreIndividuMessage and TypeCategorieMessage in
// 32-bit integers, as the layer common to the products keeps them. The
// names stay beside the numbers, so that a letter still says whom it
// concerned once that person is deleted (the number then becomes 0).
#include "core/DescriptionTypesMacros.h"
#include "core/Types.h"
#include "model/shared/Type_Message.h"

namespace model::shared {

struct TypeLettreEnvoyee {
  core::Cardinal Ident = 0;
  core::Integer _GenreDestinataire = 0;
  core::String NomDestinataire;
  core::Cardinal NumeroDestinataire = 0;  // in the table of its kind; 0 for none or deleted
  core::Integer _GenreCible = 0;
  core::String NomCible;
  core::String NomClasseCible;
  core::Cardinal NumeroCible = 0;  // in the table of its kind; 0 for none or deleted
  core::Integer _Categorie = 0;
  core::TDateTime DateEnvoi = 0;
  core::Cardinal NumeroFichierExterne = 0;  // the letter's document (external file of kind 3)
  core::String LibelleLettreType;           // the template's label when sent
  core::Cardinal NumeroLettreType = 0;      // 0 for none
  TypeProduitMessage ProduitEnvoyeur{};
};
QUORVEL_DECRIRE_RECORD(TypeLettreEnvoyee, Ident, _GenreDestinataire, NomDestinataire, NumeroDestinataire,
                       _GenreCible, NomCible, NomClasseCible, NumeroCible, _Categorie, DateEnvoi,
                       NumeroFichierExterne, LibelleLettreType, NumeroLettreType, ProduitEnvoyeur)

}  // namespace model::shared
