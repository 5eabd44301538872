#include "business/people/ServiceVlq_PassageInfirmerie.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool SupprimerPassageInfirmerie(Cardinal ANumero) {
  return model::contracts::EnveloppeBooleenne<model::contracts::IServicePassageInfirmerie>(
      ProxiesBaseCourante(), [&](model::contracts::IServicePassageInfirmerie& s) { return s.Supprimer(ANumero); });
}

}  // namespace business::people
