#pragma once
// Sent letters as the shared layer reads them: kinds and category as
// enumerations, and the recipient and the target tied to the table of
// their kind (the base's association for TypeGenreIndividuMessage; a kind
// with no table, such as a council's president, takes any number). Both
// may be 0: a deleted person's letters keep the names as written.
#include "model/shared/TableCP_LettreEnvoyee.h"

namespace model::shared {

class TXiLettreEnvoyeeQDR : public TXiLettreEnvoyee {
 public:
  using TXiLettreEnvoyee::TXiLettreEnvoyee;
  void InitialiserReferencement() override;

  // The root folder of the sent-letter documents (kind 3), as configured: a
  // path is made from it only through the external files' safe helper.
  // Empty without a configuration.
  String RepertoireRacineLettreEnvoyee() const {
    return FTableFichierExterne ? FTableFichierExterne->GetRepertoireRacinePourGenre(kGenreFichierLettreEnvoyee)
                                : String();
  }
  // Sent from ADateDebut to ADateFin, both included; ascending.
  TCardinalDynArray NumerosArticlesGenreDestinataireEntreDeuxDates(TypeGenreIndividuMessage AGenreDestinataire,
                                                                   TDateTime ADateDebut, TDateTime ADateFin) {
    return NumerosArticlesParGenreDestinataireEntreDeuxDates(GenreIndividuMessageEnEntier(AGenreDestinataire),
                                                             ADateDebut, ADateFin);
  }
  // Sent to / about that person; ascending.
  TCardinalDynArray NumerosArticlesDestinataireNumeroEtGenre(Cardinal ANumeroDestinataire,
                                                             TypeGenreIndividuMessage AGenreDestinataire) {
    return NumerosArticlesParDestinataire(ANumeroDestinataire, GenreIndividuMessageEnEntier(AGenreDestinataire));
  }
  TCardinalDynArray NumerosArticlesCibleNumeroEtGenre(Cardinal ANumeroCible, TypeGenreIndividuMessage AGenreCible) {
    return NumerosArticlesParCible(ANumeroCible, GenreIndividuMessageEnEntier(AGenreCible));
  }
  // The day of the earliest letter to that kind when it is before the
  // default, else the default.
  TDateTime DateMinGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMinDefaut);
  // The day after the latest letter to that kind when it is at or after the
  // default, else the default.
  TDateTime DateMaxGenreDestinataire(TypeGenreIndividuMessage AGenreDestinataire, TDateTime ADateMaxDefaut);

  static TypeCategorieMessage Categorie(const TypeLettreEnvoyee& AArticle) {
    return EntierEnEnumere<TypeCategorieMessage>(AArticle._Categorie);
  }
  static TypeGenreIndividuMessage GenreDestinataire(const TypeLettreEnvoyee& AArticle) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(AArticle._GenreDestinataire);
  }
  static TypeGenreIndividuMessage GenreCible(const TypeLettreEnvoyee& AArticle) {
    return EntierEnEnumere<TypeGenreIndividuMessage>(AArticle._GenreCible);
  }
};

}  // namespace model::shared
