#pragma once
// The places of the disciplinary files and internship follow-ups. Deleting
// one first takes it off the files, punishment sessions, postponements and
// internship follow-ups through their services, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceLieuDossier : public TServiceMarvixDe<mc::IServiceLieuDossier> {
 public:
  using TServiceMarvixDe<mc::IServiceLieuDossier>::TServiceDe;
  using TOption = objectdb::TypeOptionOperationTableau;
  using TRes = core::TRef<core::IResultat>;
  using TNumeros = core::TCardinalDynArray;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeLieuDossier& ALieuDossier, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(mc::TypeGenreLieuDossier AGenreLieu, const core::String& ANom, Cardinal& ANumeroCree) override;
  // The whole record, under the stored Ident.
  [[nodiscard]] TRes ModifierSurModele(Cardinal ANumeroLieuDossier, const mc::TypeLieuDossier& ALieuDossier) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroLieuDossier, const core::String& ANom) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroLieuDossier) override;
  [[nodiscard]] TRes SupprimerTableau(const TNumeros& ATableauLieuxDossier, TOption AOption) override;
};

}  // namespace services::shared
