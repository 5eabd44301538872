#pragma once
// Sent text messages as the shared layer reads them: kinds as enumerations,
// and the recipient and the target tied to the table of their kind (the
// base's association for TypeGenreIndividuMessage; a kind with no table
// takes any number). Both may be 0: a deleted person's messages keep the
// names and the telephone number as sent.
#include "core/ChaineCourte.h"
#include "model/shared/TableCP_SMSEnvoye.h"

namespace model::shared {

class TXiSMSEnvoyeQDR : public TXiSMSEnvoye {
 public:
  using TXiSMSEnvoye::TXiSMSEnvoye;
  void InitialiserReferencement() override;

  // Sent to / about that person; ascending.
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(Cardinal ANumeroDestinataire,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesParDestinataire(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
  }
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(Cardinal ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    return NumerosArticlesParCible(ANumeroCible, GenreIndividuMessageEnEntier(AGenreCible));
  }
  // 0 when none.
  Cardinal NumeroArticleJQSMID(const core::TypeChaineCourte15& AJQSMID) {
    return NumeroArticleDeJQSMID(AJQSMID.VersChaine());
  }
  // The day of the earliest message when it is before the default, else the default.
  TDateTime DateMin(TDateTime ADateMinDefaut);
  // The day after the latest message when it is at or after the default, else the default.
  TDateTime DateMax(TDateTime ADateMaxDefaut);

  static TypeGenreIndividuMessage GenreDestinataire(const TypeSMSEnvoye& ASMSEnvoye) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(ASMSEnvoye._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeSMSEnvoye& ASMSEnvoye) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(ASMSEnvoye._GenreCible);
  }
};

}  // namespace model::shared
