#pragma once
// The students' visits to the infirmary. Every setter joins the caller's
// transaction; the companion, the symptom and the medical act are checked
// before they are set (0 clears them). A visit is deleted alone: nothing
// refers to it.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServicePassageInfirmerie : public TServiceVlqDe<mc::IServicePassageInfirmerie> {
 public:
  using TServiceVlqDe<mc::IServicePassageInfirmerie>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypePassageInfirmerie& APassageInfirmerie, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierHeureDepart(Cardinal ANumeroPassageInfirmerie, core::TDateTime AHeureDepart) override;
  [[nodiscard]] TResultat ModifierHeureRetour(Cardinal ANumeroPassageInfirmerie, core::TDateTime AHeureRetour) override;
  [[nodiscard]] TResultat ModifierAccompagnateur(Cardinal ANumeroPassageInfirmerie, Cardinal ANumeroAccompagnateur) override;
  [[nodiscard]] TResultat ModifierCommentaire(Cardinal ANumeroPassageInfirmerie, const core::String& ACommentaire) override;
  [[nodiscard]] TResultat ModifierHorsCours(Cardinal ANumeroPassageInfirmerie, bool AHorsCours) override;
  [[nodiscard]] TResultat ModifierSymptomeMedical(Cardinal ANumeroPassageInfirmerie, Cardinal ANumeroSymptomeMedical) override;
  [[nodiscard]] TResultat ModifierActeMedical(Cardinal ANumeroPassageInfirmerie, Cardinal ANumeroActeMedical) override;
  [[nodiscard]] TResultat ModifierTypeIntervention(Cardinal ANumeroPassageInfirmerie,
                                                   mc::TypeTypeInterventionInfirmerie ATypeIntervention) override;
  [[nodiscard]] TResultat ModifierIssueIntervention(Cardinal ANumeroPassageInfirmerie,
                                                    mc::TypeIssueInterventionInfirmerie AIssueIntervention) override;
  // The visit must exist.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroPassageInfirmerie) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauPassagesInfirmerie, TOption AOption) override;
};

}  // namespace services::product
