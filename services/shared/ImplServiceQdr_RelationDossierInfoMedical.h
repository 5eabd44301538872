#pragma once
// The links of a medical file to its pieces of medical information, each
// with a reminder date. An array creation goes on past a missing piece
// when asked to, and names it in its result.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceRelationDossierInfoMedical : public TServiceMarvixDe<mc::IServiceRelationDossierInfoMedical> {
 public:
  using TServiceMarvixDe<mc::IServiceRelationDossierInfoMedical>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeRelationDossierInfoMedical& ARelation, Cardinal& ANumeroCree) override;
  // Both the file and the information must exist.
  [[nodiscard]] TRes Creer(Cardinal ANumeroDossierMedical, Cardinal ANumeroInfoMedicale, Cardinal& ANumeroCree) override;
  // The partial creation result is kept under each information's number.
  [[nodiscard]] TRes CreerTableau(Cardinal ANumeroDossierMedical, const TNumeros& ATableauInfoMedicale, TOption AOption) override;
  [[nodiscard]] TRes ModifierDateRappel(Cardinal ANumeroRelation, core::TDateTime ADateRappel) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroRelation) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauRelations, TOption AOption) override;
};

}  // namespace services::shared
