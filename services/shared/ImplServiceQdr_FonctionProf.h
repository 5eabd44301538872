#pragma once
// The teachers' functions' service. A built-in function cannot go; deleting
// another first gives its teachers no function through the teacher service.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceFonctionProf : public TServiceMarvixDe<mc::IServiceFonctionProf> {
 public:
  using TServiceMarvixDe<mc::IServiceFonctionProf>::TServiceDe;
  void CreerSurModele(const mc::TypeFonctionProf& AFonctionProf, Cardinal& ANumeroCree) override;
  void Creer(mc::TypeOrigineCreationFonctionProf AOrigineCreation, const core::String& ALibelle, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroFonctionProf, const core::String& ALibelle) override;
  void Supprimer(Cardinal ANumeroFonctionProf) override;
};

}  // namespace services::shared
