#pragma once
// The students' punishments. A punishment is created with its kind's letter
// and SMS templates, its first session and, when its motive requires one,
// its disciplinary file, all in one transaction; a change of motive moves,
// deletes or creates its files; a deletion takes its sessions and the file
// elements (and the files it alone made) with it. The sessions and files
// are written through their own services of the list.
//
// The creation, the change of motive, the change of length, the removal
// of the student and the deletion are whole or nothing; the other single
// operations write one row in the caller's transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServicePunition : public TServiceVlqDe<mc::IServicePunition> {
 public:
  using TServiceVlqDe<mc::IServicePunition>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  // The record's templates give way to its kind's; with
  // AffecterDureeSelonCours a course exclusion takes the subject, the
  // requester and the length of the student's lesson at its place.
  [[nodiscard]] TResultat CreerSurModele(const mc::TypePunition& APunition, bool AffecterDureeSelonCours,
                                         Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroPunition, const mc::TypePunition& APunition) override;
  // The templates stay.
  [[nodiscard]] TResultat ModifierNature(Cardinal ANumeroPunition, Cardinal ANumeroNaturePunition) override;
  [[nodiscard]] TResultat ModifierObjetDossier(Cardinal ANumeroPunition, Cardinal ANumeroObjetDossier) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroPunition, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroPunition, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauPunitions, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauPunitions, Cardinal ANumeroSMSType,
                                                 TOption AOption) override;
  // A course exclusion is filled in again from the lesson at its new place.
  [[nodiscard]] TResultat ModifierPlaceExclusion(Cardinal ANumeroPunition, Cardinal APlace) override;
  // A single detention's only session lasts as long (minutes to days).
  [[nodiscard]] TResultat ModifierDuree(Cardinal ANumeroPunition, Cardinal ADuree) override;
  // Both as given, no filling in.
  [[nodiscard]] TResultat ModifierPlaceEtDureeExclusion(Cardinal ANumeroPunition, Cardinal APlace, Cardinal ADuree) override;
  // The exclusion keeps its place in the day, on the new date's day.
  [[nodiscard]] TResultat ModifierDateDemande(Cardinal ANumeroPunition, core::TDateTime ADate) override;
  [[nodiscard]] TResultat ModifierCommentaireDemande(Cardinal ANumeroPunition, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierCirconstance(Cardinal ANumeroPunition, const core::String& ACirconstance) override;
  [[nodiscard]] TResultat ModifierRetenueMultiple(Cardinal ANumeroPunition, bool ARetenueMultiple) override;
  // Both numbers are checked before the punishment is read; the subject
  // follows the new requesters.
  [[nodiscard]] TResultat ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                                             Cardinal ANumeroProfesseurDemandeur) override;
  [[nodiscard]] TResultat ModifierEtatLettreEnvoyee(Cardinal ANumeroPunition, bool ALettreEnvoyee) override;
  [[nodiscard]] TResultat ModifierEtatLettreEnvoyeeDuTableau(const TNumeros& ATableauPunitions, bool ALettreEnvoyee,
                                                             TOption AOption) override;
  [[nodiscard]] TResultat ModifierEtatSMSEnvoye(Cardinal ANumeroPunition, bool ASMSEnvoye) override;
  [[nodiscard]] TResultat ModifierEtatSMSEnvoyeDuTableau(const TNumeros& ATableauPunitions, bool ASMSEnvoye,
                                                         TOption AOption) override;
  // One transaction for the whole array, whatever AOption: one failure
  // leaves every punishment as it was.
  [[nodiscard]] TResultat DepersonnaliserTableau(const TNumeros& ATableauPunitions, TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroPunition) override;
  [[nodiscard]] TResultat SupprimerToutes(TOption AOption) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauPunitions, TOption AOption) override;

 private:
  // Deletes the punishment's file elements, then the files of its own
  // motive that held it alone; inside the caller's transaction.
  void RetirerDesDossiers(Cardinal ANumeroPunition);
  // A file of the punishment's motive, holding it.
  void CreerDossier(Cardinal ANumeroPunition, Cardinal ANumeroObjetDossier);
};

}  // namespace services::product
