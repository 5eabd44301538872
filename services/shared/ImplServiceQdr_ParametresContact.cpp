#include "services/shared/ImplServiceQdr_ParametresContact.h"

#include "model/params/ParametresQdr_Contact.h"
#include "services/shared/CascadesQdr.h"
#include "services/shared/FormesOperations.h"

namespace services::shared {

namespace mc = model::contracts;

void TServiceParametresContact::ModifierIndicatifTelephonique(const core::String& AIndicatifTelephonique,
                                                               bool AMiseAjourDonnees) {
  model::params::TParametresContact& contact = *BaseQdr(FBaseXiQDR).ParametresContact();
  EnTransaction(*this, [&] {
    if (AMiseAjourDonnees) {
      const core::String ancien = contact.IndicatifTelephonique();
      const auto& l = *FListeProxies;
      // An array failure raises under this option; one answered as an error raises too.
      LeverSiErreur(mc::Acceder<mc::IServiceCoordonnees>(l)->MettreAJourIndicatifsTelephonique(
          ancien, AIndicatifTelephonique, kAnnulerSiErreur));
      LeverSiErreur(mc::Acceder<mc::IServiceEleve>(l)->MettreAJourIndicatifsTelephonique(ancien, AIndicatifTelephonique,
                                                                                         kAnnulerSiErreur));
      LeverSiErreur(mc::Acceder<mc::IServiceMaitreDeStage>(l)->MettreAJourIndicatifsTelephonique(
          ancien, AIndicatifTelephonique, kAnnulerSiErreur));
    }
    contact.SetIndicatifTelephonique(AIndicatifTelephonique);
  });
}

}  // namespace services::shared
