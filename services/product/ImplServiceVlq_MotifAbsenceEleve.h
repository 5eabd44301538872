#pragma once
// The reasons of student absences. Deleting a reason leaves its absences,
// imported absences and boarding absences without reason (each through its
// own service, the rows kept), all in one transaction; making a reason an
// exemption, or no longer one, recounts the half-days of its absences.
#include "model/contracts/Contrats.h"
#include "model/queries/BaseXiVlq.h"
#include "model/schoollife/Type_GenreAbsence.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMotifAbsenceEleve : public TServiceVlqDe<mc::IServiceMotifAbsenceEleve> {
 public:
  using TServiceVlqDe<mc::IServiceMotifAbsenceEleve>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeMotifAbsenceEleve& AMotifAbsenceEleve, Cardinal& ANumeroCree) override;
  // The label is cut to 28 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroMotifAbsenceEleve, const mc::TypeMotifAbsenceEleve& AMotifAbsenceEleve) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroMotifAbsenceEleve, Cardinal ANumeroLettreType) override;
  // The reason is stored first: each of its absences is then counted anew
  // (0 under an exemption) through the absence service.
  [[nodiscard]] TResultat ModifierDispense(Cardinal ANumeroMotifAbsenceEleve, bool ADispense) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroMotifAbsenceEleve, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMotifAbsenceEleve) override;
};

// The imported absences (or latenesses) of that genre lose the reason
// AMotif, each through the imported-absence service; both reason services
// call it inside their deletion's transaction.
void RetirerMotifDesAbsencesFormatGEP(model::queries::TBaseXiVlq& ABase,
                                      const objectdb::TListeProxiesServicesInvocables& AListe, Cardinal AMotif,
                                      model::schoollife::TypeGenreAbsence AGenre);

}  // namespace services::product
