#include "business/people/ServiceQdr_SMSEnvoye.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool SupprimerTousSMSEnvoyes() {
  return model::contracts::EnveloppeBooleenne<IServiceSMSEnvoyeQdr>(ProxiesBaseCourante(), [](IServiceSMSEnvoyeQdr& s) {
    return s.SupprimerTous(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
  });
}

}  // namespace business::people
