#pragma once
// The former students that the multi-year history names. Names are stored
// as given (no trimming): they are the key that tells two students apart.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

using core::String;
using core::TRef;
namespace mc = model::contracts;

class TServiceEleveHistorique : public TServiceMarvixDe<mc::IServiceEleveHistorique> {
 public:
  using TServiceMarvixDe<mc::IServiceEleveHistorique>::TServiceDe;

  [[nodiscard]] TRef<core::IResultat> Creer(const String& ANom, const String& APrenom, core::TDateTime ADateDeNaissance,
                                            Cardinal& ANumeroCree) override;
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal ANumeroEleveHistorique) override;
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray& ATableauElevesHistoriques,
                                                       objectdb::TypeOptionOperationTableau AOption) override;
};

}  // namespace services::shared
