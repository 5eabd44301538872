#include "business/people/ServiceVlq_ProgrammationPunition.h"

#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool CreerProgrammationPunitionSurModele(const model::schoollife::TypeProgrammationPunition& AProgrammation) {
  // The contract carries the row as the table declares it.
  const auto& seance = reinterpret_cast<const model::contracts::TypeProgrammationPunition&>(AProgrammation);
  const TBaseXiVlq* b = BaseXiVlqCouranteOuNul();
  return b && b->XiProgrammationPunition() &&
         model::contracts::EnveloppeCreation<model::contracts::IServiceProgrammationPunition>(
             b->ListeProxies(), *b->XiProgrammationPunition(),
             [&](model::contracts::IServiceProgrammationPunition& s, Cardinal& ACree) {
               return s.CreerSurModele(seance, ACree);
             });
}

}  // namespace business::people
