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

  TRes CreerSurModele(const mc::TypeDossierMedical& ADossierMedical, Cardinal& ANumeroCree) override;
  TRes Creer(const core::String& ANomMedecin, Cardinal& ANumeroCree) override;
  TRes ModifierNomMedecin(Cardinal ANumeroDossierMedical, const core::String& ANomMedecin) override;
  TRes ModifierTelephoneMedecin(Cardinal ANumeroDossierMedical, const core::String& ATelephoneMedecin) override;
  TRes ModifierHospitalisationAutorise(Cardinal ANumeroDossierMedical, bool AHospitatlisationAutorise) override;
  TRes ModifierCommentaire(Cardinal ANumeroDossierMedical, const core::String& ACommentaire) override;
  TRes ModifierCommentaireParent(Cardinal ANumeroDossierMedical, const core::String& ACommentaireParent) override;
  TRes Supprimer(Cardinal ANumeroDossierMedical) override;
  TRes SupprimerTableau(const TNumeros& ATableauDossiersMedicals, TOption AOption) override;
};

}  // namespace services::shared
