#pragma once
// The media of contacts with families. A built-in medium can be neither
// relabelled, recoded nor deleted; deleting another leaves the contacts and
// the follow-ups (sending or answer) that used it without medium, all in
// one transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceMedia : public TServiceVlqDe<mc::IServiceMedia> {
 public:
  using TServiceVlqDe<mc::IServiceMedia>::TServiceDe;
  using TResultat = core::TRef<core::IResultat>;

  [[nodiscard]] TResultat CreerSurModele(const mc::TypeMedia& AMedia, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat Creer(const core::String& ALibelle, bool AEnvoi, Cardinal& ANumeroCree) override;
  [[nodiscard]] TResultat ModifierLibelle(Cardinal ANumeroMedia, const core::String& ALibelle) override;
  [[nodiscard]] TResultat ModifierCode(Cardinal ANumeroMedia, const core::String& ACode) override;
  [[nodiscard]] TResultat Supprimer(Cardinal ANumeroMedia) override;
};

}  // namespace services::product
