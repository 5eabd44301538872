#pragma once
// The news items and their questions' answers. A setter changes the one
// field and writes the row back, without transaction or check beyond the
// references it names. Deleting an item traces it in the application's
// journal, then removes its audience rows, its document links and its
// answers before the item, all in one transaction: a failure keeps them
// all, and the journal line.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

// The application's journal: a dated line of text under a category. The
// program installs it; nothing is traced without it (nullptr uninstalls).
using TTraceApplication = void (*)(core::StringView ACategorie, core::StringView ATexte);
void InstallerTraceApplication(TTraceApplication ATrace);

class TServiceInternetInfosDiverses : public TServiceVlqDe<mc::IServiceInternetInfosDiverses> {
 public:
  using TServiceVlqDe<mc::IServiceInternetInfosDiverses>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TGenreReponse = mc::TypeGenreReponseInternetInfosDiverses;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetInfosDiverses& AInternetInfosDiverses,
                                    Cardinal& ANumeroCree) override;
  // The category must exist (0 refused), the answer list too unless 0; the
  // publics stay those of a new row.
  [[nodiscard]] TRes Creer(Cardinal ANumeroCategorie, Cardinal ANumeroEnumere, const core::String& ATitre,
                           const core::String& ATitreQuestion, const core::String& ASignataire,
                           TGenreReponse AGenreReponse, core::TDateTime ADateCreation,
                           core::TDateTime ADateDePublicationDebut, core::TDateTime ADateDePublicationFin,
                           bool AInfoPubliee, const core::String& ATexteQuestion, Cardinal ATailleReponse,
                           Cardinal& ANumeroCree) override;
  // The list must exist unless 0.
  [[nodiscard]] TRes ModifierNumeroEnumere(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEnumere) override;
  [[nodiscard]] TRes ModifierTitre(Cardinal ANumeroInternetInfosDiverses, const core::String& ATitre) override;
  [[nodiscard]] TRes ModifierTitreQuestion(Cardinal ANumeroInternetInfosDiverses,
                                           const core::String& ATitreQuestion) override;
  [[nodiscard]] TRes ModifierTexteQuestion(Cardinal ANumeroInternetInfosDiverses,
                                           const core::String& ATexteQuestion) override;
  [[nodiscard]] TRes ModifierSignataire(Cardinal ANumeroInternetInfosDiverses, const core::String& ASignataire) override;
  [[nodiscard]] TRes ModifierGenreReponse(Cardinal ANumeroInternetInfosDiverses, TGenreReponse AGenreReponse) override;
  [[nodiscard]] TRes ModifierDateDePublicationDebut(Cardinal ANumeroInternetInfosDiverses, core::TDateTime ADate) override;
  [[nodiscard]] TRes ModifierDateDePublicationFin(Cardinal ANumeroInternetInfosDiverses, core::TDateTime ADate) override;
  [[nodiscard]] TRes ModifierInfoPubliee(Cardinal ANumeroInternetInfosDiverses, bool AInfoPubliee) override;
  [[nodiscard]] TRes ModifierTailleReponse(Cardinal ANumeroInternetInfosDiverses, Cardinal ATailleReponse) override;
  // The category must exist (0 refused).
  [[nodiscard]] TRes ModifierNumeroCategorieInternetActualite(Cardinal ANumeroInternetInfosDiverses,
                                                              Cardinal ANumeroCategorie) override;
  [[nodiscard]] TRes ModifierListePublics(Cardinal ANumeroInternetInfosDiverses,
                                          const mc::TypeListeInternetPublics& AListePublics) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetInfosDiverses) override;
};

// The answers given for students. The chosen entries of the item's list
// are the 7 bytes of positions 0 to 55 of the set given, stored as they
// come; a set naming a position beyond 55 is refused before anything is
// written. No check relates an answer to its item's kind of answer.
class TServiceInternetReponseQuest : public TServiceVlqDe<mc::IServiceInternetReponseQuest> {
 public:
  using TServiceVlqDe<mc::IServiceInternetReponseQuest>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeInternetReponseQuest& AInternetReponseQuest,
                                    Cardinal& ANumeroCree) override;
  // The item and the student must exist (0 refused for both).
  [[nodiscard]] TRes Creer(Cardinal ANumeroInternetInfosDiverses, Cardinal ANumeroEleve, core::TDateTime ADateReponse,
                           const mc::TypeDomaineHebdomadaire& AReponseEnumere, const core::String& ATexteReponse,
                           bool AReponseSurInternet, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierTexteReponse(Cardinal ANumeroInternetReponseQuest, const core::String& ATexteReponse) override;
  [[nodiscard]] TRes ModifierReponseSurInternet(Cardinal ANumeroInternetReponseQuest, bool AReponseSurInternet) override;
  [[nodiscard]] TRes ModifierReponseEnumere(Cardinal ANumeroInternetReponseQuest,
                                            const mc::TypeDomaineHebdomadaire& AReponseEnumere) override;
  [[nodiscard]] TRes ModifierDateReponse(Cardinal ANumeroInternetReponseQuest, core::TDateTime ADateReponse) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroInternetReponseQuest) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauReponses,
                                      objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
