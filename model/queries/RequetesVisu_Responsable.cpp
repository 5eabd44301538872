#include "model/queries/RequetesVisu_Responsable.h"

namespace model::queries {

void TRequetesVisuResponsable::ListeStrResponsables(TListeTextesEtNumeros& AListe) const {
  AjouterSelonIndex(*FTable->IndexParNomPrenomCiviliteEtCoordonnees(), AListe);
}

}  // namespace model::queries
