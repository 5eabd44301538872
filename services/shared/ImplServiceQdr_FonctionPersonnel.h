#pragma once
// The staff functions' service. A deletion is the table's alone: a built-in
// function, or one a staff member still holds, is refused by the table,
// and nothing cascades.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceFonctionPersonnel : public TServiceMarvixDe<mc::IServiceFonctionPersonnel> {
 public:
  using TServiceMarvixDe<mc::IServiceFonctionPersonnel>::TServiceDe;
  using TRes = core::TRef<core::IResultat>;
  using TOption = objectdb::TypeOptionOperationTableau;

  [[nodiscard]] TRes CreerSurModele(const mc::TypeFonctionPersonnel& AFonctionPersonnel, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes Creer(const core::String& ANom, mc::TypeGenreFonctionPersonnel AGenreFonction, Cardinal& ANumeroCree) override;
  [[nodiscard]] TRes ModifierNom(Cardinal ANumeroFonctionPersonnel, const core::String& ANom) override;
  [[nodiscard]] TRes ModifierGenre(Cardinal ANumeroFonctionPersonnel, mc::TypeGenreFonctionPersonnel AGenreFonction) override;
  [[nodiscard]] TRes Supprimer(Cardinal ANumeroFonctionPersonnel) override;
  [[nodiscard]] TRes SupprimerTableau(const core::TCardinalDynArray& ATableauFonctionPersonnels, TOption AOption) override;
};

}  // namespace services::shared
