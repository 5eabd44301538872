#pragma once
// The teachers' statuses. The built-in ones can be neither changed nor
// deleted; deleting another gives its teachers the built-in definitive
// status through the teacher service, in one transaction.
#include "model/contracts/Contrats.h"
#include "services/shared/ServiceMarvix.h"

namespace services::shared {

namespace mc = model::contracts;

class TServiceStatut : public TServiceMarvixDe<mc::IServiceStatut> {
 public:
  using TServiceMarvixDe<mc::IServiceStatut>::TServiceDe;

  void CreerSurModele(const mc::TypeStatut& AStatut, Cardinal& ANumeroCree) override;
  // The label is cut to 50 characters.
  void Creer(const core::String& ALibelle, mc::TypeStatutProfesseur AStatut,
             mc::TypeOrigineCreationStatutProfesseur AOrigineCreation, Cardinal& ANumeroCree) override;
  void ModifierLibelle(Cardinal ANumeroStatut, const core::String& ALibelle) override;
  void ModifierStatut(Cardinal ANumeroStatut, mc::TypeStatutProfesseur AStatut) override;
  void Supprimer(Cardinal ANumeroStatut) override;
};

}  // namespace services::shared
