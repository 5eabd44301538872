#include "business/people/ServiceVlq_Communication.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool SupprimerToutesLesCommunications() {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServiceCommunication>(
      ProxiesBaseCourante(), [](model::contracts::IServiceCommunication& s) {
        return s.SupprimerToutes(objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
}

}  // namespace business::people
