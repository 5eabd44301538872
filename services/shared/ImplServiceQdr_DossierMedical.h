#pragma once
// The students' medical files. Deleting one first deletes its links to
// medical information through the link service and gives its students no
// file through the student service, all in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceDossierMedical : public TServiceMarvixDe<mc::IServiceDossierMedical> {
 public:
  using TServiceMarvixDe<mc::IServiceDossierMedical>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeDossierMedical& ADossierMedical, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ANomMedecin, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNomMedecin(Cardinal ANumeroDossierMedical, const core::String& ANomMedecin) override;
  [[nodiscard]] TRes ModifierTelephoneMedecin(Cardinal ANumeroDossierMedical, const core::String& ATelephoneMedecin) override;
  [[nodiscard]] TRes ModifierHospitalisationAutorise(Cardinal ANumeroDossierMedical, bool AHospitatlisationAutorise) override;
  [[nodiscard]] TRes ModifierCommentaire(Cardinal ANumeroDossierMedical, const core::String& ACommentaire) override;
  [[nodiscard]] TRes ModifierCommentaireParent(Cardinal ANumeroDossierMedical, const core::String& ACommentaireParent) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroDossierMedical) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauDossiersMedicals, TOption AOption) override;
};

}  // namespace services::shared
