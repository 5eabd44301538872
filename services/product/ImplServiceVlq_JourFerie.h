#pragma once
// The holidays' service: single-row writes without transaction, and the
// bringing of every holiday inside the school year once its first or last
// date moved.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceJourFerie : public TServiceVlqDe<mc::IServiceJourFerie> {
 public:
  using TServiceVlqDe<mc::IServiceJourFerie>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeJourFerie& AJourFerie, Cardinal& ANumeroCree) override;
  // Neither label nor check of the dates.
  [[nodiscard]] TResultat Creer(core::TDateTime ADateDebut, core::TDateTime ADateFin, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroJourFerie, const mc::TypeJourFerie& AJourFerie) override;
  [[nodiscard]] TResultat ModifierDateDebut(Cardinal ANumeroJourFerie, core::TDateTime ADateDebut) override;
  [[nodiscard]] TResultat ModifierDateFin(Cardinal ANumeroJourFerie, core::TDateTime ADateFin) override;
  // Cut to 80 characters.
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroJourFerie, const core::String& ALibelle) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroJourFerie) override;
  // In creation order: a holiday wholly before the year's first date or
  // wholly after its last is deleted; one that starts before the year starts
  // on its first date, one that ends after it ends on its last date (both
  // bounds move for one that overlaps the whole year). No transaction of its
  // own: the first failure raises out.
  [[nodiscard]] TResultat VerifierPourAnnee() override;
};

}  // namespace services::product
