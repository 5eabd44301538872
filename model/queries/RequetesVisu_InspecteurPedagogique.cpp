#include "model/queries/RequetesVisu_InspecteurPedagogique.h"

namespace model::queries {

void TRequetesVisuInspecteurPedagogique::ListeStrInspecteurs(TListeTextesEtNumeros& AListe) const {
  AjouterSelonIndex(*FTable->IndexParNomEtPrenom(), AListe);
}

}  // namespace model::queries
