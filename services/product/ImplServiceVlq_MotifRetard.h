#pragma once
// The reasons of lateness. Deleting a reason leaves its latenesses and its
// imported latenesses without reason (each through its own service), in one
// transaction; an excusing reason recounts nothing.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMotifRetard : public TServiceVlqDe<mc::IServiceMotifRetard> {
 public:
  using TServiceVlqDe<mc::IServiceMotifRetard>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeMotifRetard& AMotifRetard, Cardinal& ANumeroCree) override;
  // The label is cut to 28 characters.
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Modifier(Cardinal ANumeroMotifRetard, const mc::TypeMotifRetard& AMotifRetard) override;
  [[nodiscard]] TResultat ModifierLettreType(Cardinal ANumeroMotifRetard, Cardinal ANumeroLettreType) override;
  [[nodiscard]] TResultat ModifierSMSType(Cardinal ANumeroMotifRetard, Cardinal ANumeroSMSType) override;
  [[nodiscard]] TResultat ModifierDispense(Cardinal ANumeroMotifRetard, bool ADispense) override;
  // The imported latenesses name their reason by genre, so the table would
  // refuse the deletion while one carries it: they lose it too.
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMotifRetard) override;
};

}  // namespace services::product
