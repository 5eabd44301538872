#include "business/people/ServiceQdr_AutorisationProfesseur.h"

#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

bool ModifierSurModeleAutorisationProfesseur(Cardinal ANumero,
                                             const model::shared::TypeAutorisationProfesseur& AAutorisationProfesseur) {
  using model::contracts::IServiceAutorisationProfesseur;
  return model::contracts::EnveloppeBooleenne<IServiceAutorisationProfesseur>(
      BaseXiVlqCourante("ModifierSurModeleAutorisationProfesseur").ListeProxies(),
      [&](IServiceAutorisationProfesseur& s) {
        // The contract carries the profile row as declared by the table.
        return s.ModifierSurModele(ANumero,
                            reinterpret_cast<const model::contracts::TypeAutorisationProfesseur&>(AAutorisationProfesseur));
      });
}

}  // namespace business::people
