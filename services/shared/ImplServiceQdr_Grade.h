#pragma once
// The teachers' grades' service. A built-in grade cannot go; deleting another
// first gives its teachers no grade through the teacher service.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceGrade : public TServiceMarvixDe<mc::IServiceGrade> {
 public:
  using TServiceMarvixDe<mc::IServiceGrade>::TServiceDe;
  void CreerSurModele(const mc::TypeGrade& AGrade, Cardinal& ANumeroCree) override;
  void Creer(const core::String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroGrade, const core::String& ALibelle) override;
  void Supprimer(Cardinal ANumeroGrade) override;
};

}  // namespace services::shared
