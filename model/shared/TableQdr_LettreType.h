#pragma once
// Letter templates as the shared layer reads them: the kinds, category and
// origin as enumerations, and the folder of the template documents.
#include "model/shared/TableCP_LettreType.h"

namespace model::shared {

class TXiLettreTypeQDR : public TXiLettreType {
 public:
  using TXiLettreType::TXiLettreType;
  // The root folder of the template documents (kind 2), as configured: a
  // path is made from it only through the external files' safe helper.
  // Empty without a configuration.
  String RepertoireRacineLettreType() const {
    return FTableFichierExterne ? FTableFichierExterne->GetRepertoireRacinePourGenre(kGenreFichierLettreType) : String();
  }
  // In label order.
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                TypeCategorieMessage ACategorie) {
    return NumerosArticlesParGenreDestinataireEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                          CategorieMessageEnEntier(ACategorie));
  }
  TCardinalDynArray NumerosArticlesGenreDestinataireCategorieEtEstProposeeParDefaut(
      TypeGenreIndividuMessage AGenreDestinataire, TypeCategorieMessage ACategorie, bool AEstProposeeParDefaut) {
    return NumerosArticlesParGenreDestinataireCategorieEtEstProposeeParDefaut(
        GenreIndividuMessageEnEntier(AGenreDestinataire), CategorieMessageEnEntier(ACategorie), AEstProposeeParDefaut);
  }
  static TypeCategorieMessage Categorie(const TypeLettreType& AArticle) {
    return EntierEnEnumere<TypeCategorieMessage>(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreType& AArticle) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
  }
  static TypeOrigineCreationLettreType OrigineCreation(const TypeLettreType& AArticle) {
    return EntierEnEnumere<TypeOrigineCreationLettreType>(AArticle._OrigineCreation);
  }
};

}  // namespace model::shared
