#pragma once
// Text-message templates as the shared layer reads them: the recipient kind
// and the category as enumerations.
#include "model/shared/TableCP_SMSType.h"

namespace model::shared {

class TXiSMSTypeQDR : public TXiSMSType {
 public:
  using TXiSMSType::TXiSMSType;
  // In label order.
  TCardinalDynArray NumerosArticlesGenreDestinataireEtCategorie(TypeGenreIndividuMessage AGenreDestinataire,
                                                                TypeCategorieMessage ACategorie) {
    return NumerosArticlesParGenreDestinataireEtCategorie(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                          CategorieMessageEnEntier(ACategorie));
  }
  TCardinalDynArray NumerosArticlesGenreDestinataireEtLibelle(TypeGenreIndividuMessage AGenreDestinataire,
                                                              const String& ALibelle) {
    return NumerosArticlesParGenreDestinataireEtLibelle(GenreIndividuMessageEnEntier(AGenreDestinataire), ALibelle);
  }
  static TypeCategorieMessage Categorie(const TypeSMSType& ASMSType) {
    return EntierEnEnumere<TypeCategorieMessage>(ASMSType._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSType& ASMSType) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(ASMSType._GenreDestinataire);
  }
};

}  // namespace model::shared
