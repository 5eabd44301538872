#pragma once
// The log of the bases exchanged with the single-teacher edition: a row per
// teacher and generation, with what was taken in per direction. No
// operation opens a transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceBasesProfesseurs : public TServiceVlqDe<mc::IServiceBasesProfesseurs> {
 public:
  using TServiceVlqDe<mc::IServiceBasesProfesseurs>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerBaseBrisquetProfesseurSurModele(const mc::TypeBasesProfesseurs& ABaseBrisquetProfesseur,
                                                               Cardinal& ANumeroCree) override;
  // Only the element of AGenreAction is filled (the executor's name cut to
  // 30 characters); the other keeps its blank value. The contract hands the
  // means of travel by address: none given is no means. An ordinal that
  // names no value is refused (core::EResultat).
  [[nodiscard]] TResultat CreerInfosBaseProf(Cardinal ANumeroProfesseur, Cardinal ANoGeneration, mc::TypeVecteurBaseProfesseur* AVecteur,
                                             mc::TypeGenreImportExport AGenreAction, Cardinal ANbDevoirs, Cardinal ANbNotes,
                                             Cardinal ANbAppreciations, Cardinal ANbOrientationsEleve, const core::String& ANomExecuteur,
                                             core::TDateTime ADate, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierInfosBaseProf(Cardinal ANumeroBasesProfesseurs,
                                                const mc::TypeBasesProfesseurs& ABaseBrisquetProfesseur) override;
  [[nodiscard]] TResultat SupprimerInfosBaseProf(Cardinal ANumeroBasesProfesseurs) override;
  [[nodiscard]] TResultat SupprimerTableauInfosBaseProf(const core::TCardinalDynArray& ATableauBasesProfesseurs,
                                                        objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::product
