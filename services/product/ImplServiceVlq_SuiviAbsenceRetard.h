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

  TResultat Creer(const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard, Cardinal& ANumeroCree) override;
  TResultat Modifier(Cardinal ANumeroSuiviAbsenceRetard, const mc::TypeSuiviAbsenceRetard& ASuiviAbsenceRetard) override;
  // The sending's medium, staff member, date and addressee.
  TResultat ModifierMedia(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroMedia) override;
  TResultat ModifierPersonnelSuivi(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  TResultat ModifierDate(Cardinal ANumeroSuiviAbsenceRetard, core::TDateTime ADate) override;
  TResultat ModifierInterlocuteur(Cardinal ANumeroSuiviAbsenceRetard, const String& AInterlocuteur) override;
  // The answer's.
  TResultat ModifierMediaDeReponse(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroMedia) override;
  TResultat ModifierPersonnelSuiviDeReponse(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroPersonnel) override;
  TResultat ModifierDateReponse(Cardinal ANumeroSuiviAbsenceRetard, core::TDateTime ADateReponse) override;
  TResultat ModifierInterlocuteurReponse(Cardinal ANumeroSuiviAbsenceRetard,
                                         const String& AInterlocuteurReponse) override;
  TResultat ModifierCommentaire(Cardinal ANumeroSuiviAbsenceRetard, const String& ACommentaire) override;
  TResultat ModifierDeploiement(Cardinal ANumeroSuiviAbsenceRetard, bool ADeploye) override;
  TResultat ModifierPublicationWeb(Cardinal ANumeroSuiviAbsenceRetard, bool APublicationWeb) override;
  // The template exists or is 0; without a template the letter's file name
  // goes too.
  TResultat ModifierLettreType(Cardinal ANumeroSuiviAbsenceRetard, Cardinal ANumeroLettreType) override;
  TResultat Supprimer(Cardinal ANumeroSuiviAbsenceRetard) override;
  TResultat SupprimerTableau(const core::TCardinalDynArray& ATableauSuivi, TOption AOption) override;
};

}  // namespace services::product
