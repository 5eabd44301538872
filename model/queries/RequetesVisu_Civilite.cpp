#include "model/queries/RequetesVisu_Civilite.h"

namespace model::queries {

core::String TRequetesVisuCivilite::StrNom(core::Cardinal ANumero) const {
  const model::shared::TypeCivilite* c = FTableCivilite->Lire(ANumero);
  return c ? model::shared::Rogner(c->Nom) : core::String();
}

}  // namespace model::queries
