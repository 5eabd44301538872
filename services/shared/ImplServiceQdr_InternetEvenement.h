#pragma once
// The events of the published agenda. A setter changes the one field and
// writes the row back, without transaction; the list of publics kept in the
// event is its own set, the audience rows being written by their service.
// Deleting an event removes its audience rows, then its links to the
// school's documents, then the event, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceInternetEvenement : public TServiceMarvixDe<mc::IServiceInternetEvenement> {
 public:
  using TServiceMarvixDe<mc::IServiceInternetEvenement>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetEvenement& AInternetEvenement, Cardinal& ANumeroCree) override;
  // The title is cut to 50 characters, the comment to 255.
  [[nodiscard]] TRes Creer(const String& ATitre, core::TDateTime ADateDeDebut, core::TDateTime ADateDeFin,
                           core::TDateTime AHeureDeDebut, core::TDateTime AHeureDeFin, bool ASansHoraire,
                           core::Integer ACouleur, const String& ACommentaire,
                           const mc::TypeListeInternetPublics& AListePublics, bool APublie,
                           mc::TypeGenreInternetEvenement AGenre, Cardinal AIdentZKTSession,
                           Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierTitre(Cardinal ANumeroInternetEvenement, const String& ATitre) override;
  [[nodiscard]] TRes ModifierDateDeDebut(Cardinal ANumeroInternetEvenement, core::TDateTime ADateDeDebut) override;
  [[nodiscard]] TRes ModifierDateDeFin(Cardinal ANumeroInternetEvenement, core::TDateTime ADateDeFin) override;
  [[nodiscard]] TRes ModifierHeureDeDebut(Cardinal ANumeroInternetEvenement, core::TDateTime AHeureDeDebut) override;
  [[nodiscard]] TRes ModifierHeureDeFin(Cardinal ANumeroInternetEvenement, core::TDateTime AHeureDeFin) override;
  [[nodiscard]] TRes ModifierSansHoraire(Cardinal ANumeroInternetEvenement, bool ASansHoraire) override;
  [[nodiscard]] TRes ModifierCouleur(Cardinal ANumeroInternetEvenement, core::Integer ACouleur) override;
  [[nodiscard]] TRes ModifierCommentaire(Cardinal ANumeroInternetEvenement, const String& ACommentaire) override;
  [[nodiscard]] TRes ModifierListePublics(Cardinal ANumeroInternetEvenement,
                                          const mc::TypeListeInternetPublics& AListePublics) override;
  [[nodiscard]] TRes ModifierPublie(Cardinal ANumeroInternetEvenement, bool APublie) override;
  // The event checked first (0 refused); a failed cascade step undoes it all.
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetEvenement) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauInternetEvenements,
                                      objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
