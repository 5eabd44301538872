#pragma once
// The follow-ups of absences and lateness: what was sent to the family,
// what came back, the letter and its file. No operation opens a
// transaction: a follow-up is written inside its caller's (the lateness
// service creates and deletes them in its own).
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceSuiviAbsenceRetard : public TServiceVlqDe<mc::IServiceSuiviAbsenceRetard> {
 public:
  using TServiceVlqDe<mc::IServiceSuiviAbsenceRetard>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using String = core::String;

  [[nodiscard]] TResultat Creer(const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroSuiviAbsenceRetard, const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) override;
  // The sending's medium, staff member, date and addressee.
  [[nodiscard]] TResultat ModifierMedia(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroMedia) override;
  [[nodiscard]] TResultat ModifierPersonnelSuivi(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat ModifierDate(Cardinal ANumeroSuiviAbsenceRetard, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierInterlocuteur(Cardinal ANumeroSuiviAbsenceRetard, const String& AInterlocuteur) override;
  // The answer's.
  [[nodiscard]] TResultat ModifierMediaDeReponse(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroMedia) override;
  [[nodiscard]] TResultat ModifierPersonnelSuiviDeReponse(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  [[nodiscard]] TResultat ModifierDateReponse(Cardinal ANumeroSuiviAbsenceRetard, core::TDateTime ADateReponse) override;
  [[nodiscard]] TResultat ModifierInterlocuteurReponse(Cardinal ANumeroSuiviAbsenceRetard,
                                                       const String& AInterlocuteurReponse) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroSuiviAbsenceRetard, const String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierDeploiement(Cardinal ANumeroSuiviAbsenceRetard, bool ADeploye) override;
  [[nodiscard]] TResultat ModifierPublicationWeb(Cardinal ANumeroSuiviAbsenceRetard, bool APublicationWeb) override;
  // The template exists or is 0; without a template the letter's file name
  // goes too.
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroSuiviAbsenceRetard) override;
  [[nodiscard]] TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSuivi, TOption AOption) override;
};

}  // namespace services::product
