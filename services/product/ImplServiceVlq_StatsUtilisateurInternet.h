#pragma once
// The days on which each user of a web space connected: one row per space
// and user, made here with rank 0. None of its operations opens a
// transaction.
#include "model/contracts/Contrats.h"
#include "services/product/ServiceVlq.h"

namespace services::product {

namespace mc = model::contracts;

class TServiceStatsUtilisateurInternet : public TServiceVlqDe<mc::IServiceStatsUtilisateurInternet> {
 public:
  using TServiceVlqDe<mc::IServiceStatsUtilisateurInternet>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;

  // The user must be a row (0 refused) of the table the base associates
  // with the space; a space no table serves refuses every number.
  [[nodiscard]] TRes Creer(mc::TypeGenreEspace AEspace, Cardinal ANumeroArticleEspace,
                           const model::shared::TypeTableauFixeDeDomaineJour& AConnexion, Cardinal& ANumeroCree) override;
  // The twelve months replaced at once.
  [[nodiscard]] TRes ModifierConnexion(Cardinal ANumeroStatsUtilisateurInternet,
                                       const model::shared::TypeTableauFixeDeDomaineJour& AConnexion) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroStatsUtilisateurInternet) override;
};

}  // namespace services::product
