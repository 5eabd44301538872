#pragma once
// The elements of disciplinary files: each attaches one event to a file.
// Publishing an element publishes its file too when the file was not (the
// file alone: its other elements stay as they are); unpublishing one
// leaves its file alone. A deletion joins the caller's transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceElementDossier : public TServiceVlqDe<mc::IServiceElementDossier> {
 public:
  using TServiceVlqDe<mc::IServiceElementDossier>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeElementDossier& AElementDossier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierPublicationWeb(Cardinal ANumeroElementDossier, bool AEstPublie) override;
  [[nodiscard]] TResultat ModifierPublicationWebTableau(const TNumeros& ATableauElementsDossier, bool AEstPublie,
                                                        TOption AOption) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroElementDossier) override;
  [[nodiscard]] TResultat SupprimerTableau(const TNumeros& ATableauElementDossiers, TOption AOption) override;
};

}  // namespace services::product
