#pragma once
// The kinds of establishment's service. A built-in kind cannot go; deleting
// another first gives its establishments the kinds table's empty row.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceGenreEtablissement : public TServiceMarvixDe<mc::IServiceGenreEtablissement> {
 public:
  using TServiceMarvixDe<mc::IServiceGenreEtablissement>::TServiceDe;
  void CreerSurModele(const mc::TypeGenreEtablissement& AGenreEtablissement, Cardinal& ANumeroCree) override;
  void Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroGenreEtablissement, const core::String& ALibelle) override;
  void Supprimer(Cardinal ANumeroGenreEtablissement) override;
};

}  // namespace services::shared
