#pragma once
// The students' absences. A new absence takes its flags and templates from
// its reason when asked (the SMS template only when one of the student's
// guardians takes SMS), or, without a reason, the unknown reason's
// templates; it gets, in the same transaction, its half-days counted when
// the record asks it ($FFFFFFFF), its one follow-up of kind SuiviAbsence and
// the planned absence of the meals it covers. Deleting one takes, in one
// transaction, its disciplinary-file elements, its follow-ups and, when
// asked, its meal marks. Every other single operation is one write inside
// the caller's transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceAbsenceEleve : public TServiceVlqDe<mc::IServiceAbsenceEleve> {
 public:
  using TServiceVlqDe<mc::IServiceAbsenceEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  // A record naming a missing row is refused before anything is written.
  [[nodiscard]] TResultat Creer(const mc::TypeAbsenceEleve& AAbsenceEleve, bool AffecterStatutMotif, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroAbsenceEleve, const mc::TypeAbsenceEleve& AAbsenceEleve) override;
  // The half-days are counted over the extent stored, the new end: whole
  // half-days for an open absence, else as the report cards count them.
  [[nodiscard]] TResultat ModifierPlaceFin(Cardinal ANumeroAbsenceEleve, Cardinal APlaceFin) override;
  // No recount.
  [[nodiscard]] TResultat ModifierPlaceDebut(Cardinal ANumeroAbsenceEleve, Cardinal APlaceDebut) override;
  // A reason hands on its flags and templates (its SMS template without
  // looking at the guardians); an exemption reason counts no half-day. To
  // 0, only the due date is cleared. Regrouping merges the student's
  // absences that then follow each other with one reason.
  [[nodiscard]] TResultat ModifierMotifAbsence(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroMotif, bool AvecRegroupement) override;
  [[nodiscard]] TResultat ModifierMotifTableau(const TNumeros& ATableauAbsences, Cardinal ANumeroMotif, TOption AOption) override;
  [[nodiscard]] TResultat ModifierDJBulletin(Cardinal ANumeroAbsenceEleve, Cardinal ADJBulletin) override;
  // Each absence's whole half-days x 100 (ADJBruteSelect) or its calculated
  // count, whatever its reason.
  [[nodiscard]] TResultat AffecterDJBulletinAbsenceTableau(const TNumeros& ATableauAbsences, bool ADJBruteSelect,
                                                           TOption AOption) override;
  [[nodiscard]] TResultat ModifierCauseSante(Cardinal ANumeroAbsenceEleve, bool ACauseSante) override;
  [[nodiscard]] TResultat ModifierRecevabiliteMotif(Cardinal ANumeroAbsenceEleve, bool AMotifRecevable) override;
  [[nodiscard]] TResultat ModifierRecevabiliteTableau(const TNumeros& ATableauAbsences, bool ARecevable, TOption AOption) override;
  [[nodiscard]] TResultat ModifierHorsEtablissement(Cardinal ANumeroAbsenceEleve, bool AHorsEtablissement) override;
  [[nodiscard]] TResultat ModifierReglement(Cardinal ANumeroAbsenceEleve, bool AReglee) override;
  [[nodiscard]] TResultat ModifierReglementTableau(const TNumeros& ATableauAbsences, bool AReglee, TOption AOption) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierLettreTypeTableau(const TNumeros& ATableauAbsences, Cardinal ANumeroLettreType,
                                                    TOption AOption) override;
  [[nodiscard]] TResultat ModifierLettreTypeEntreprise(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroLettreTypeEntreprise) override;
  [[nodiscard]] TResultat ModifierLettreTypeEntrepriseTableau(const TNumeros& ATableauAbsences, Cardinal ANumeroLettreTypeEntreprise,
                                                              TOption AOption) override;
  [[nodiscard]] TResultat ModifierNumeroProfesseur(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroProfesseur) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierSMSTypeTableau(const TNumeros& ATableauAbsences, Cardinal ANumeroSMSType, TOption AOption) override;
  [[nodiscard]] TResultat ModifierDateEcheance(Cardinal ANumeroAbsenceEleve, core::TDateTime ADateEcheance) override;
  [[nodiscard]] TResultat ModifierDateEcheanceTableau(const TNumeros& ATableauAbsences, core::TDateTime ADateEcheance,
                                                      TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelection(Cardinal ANumeroAbsenceEleve, bool AEstSelectionnee) override;
  [[nodiscard]] TResultat ModifierSelectionTableau(const TNumeros& ATableauAbsences, bool ASelection, TOption AOption) override;
  [[nodiscard]] TResultat ModifierSelectionSMS(Cardinal ANumeroAbsenceEleve, bool AEstSelectionne) override;
  [[nodiscard]] TResultat ModifierSelectionSMSTableau(const TNumeros& ATableauAbsences, bool ASelection, TOption AOption) override;
  // The three fields in one write.
  [[nodiscard]] TResultat ModifierPourPublipostage(Cardinal ANumeroAbsenceEleve, Cardinal ANumeroLettreType,
                                                   core::TDateTime ADateEcheance, bool ASelectionnee) override;
  // Deletes the absences lying on one non-worked day, then moves every
  // other one onto worked days (recounting when asked) and merges each
  // student's. Always nil: what an absence refuses is left as it is.
  [[nodiscard]] TResultat ConvertirAbsencesSuivantJoursOuvresEtFeries(bool ActualiserDJBulletin) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroAbsenceEleve, bool AvecModificationAbsenceRepas) override;
  // Each with its meal marks.
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauAbsences, TOption AOption) override;

};

}  // namespace services::product
