#pragma once
// Inspectors as pages, letters and messages name them.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_InspecteurPedagogique.h"

namespace model::queries {

class TRequetesVisuInspecteurPedagogique
    : public TRequetesVisuIndividu<model::shared::TXiInspecteurPedagogique,
                                   &model::shared::TypeInspecteurPedagogique::Prenom> {
 public:
  using TRequetesVisuIndividu::TRequetesVisuIndividu;

  // Appends every inspector, by name and first name, as "civility name first name".
  void ListeStrInspecteurs(TListeTextesEtNumeros& AListe) const;
};

}  // namespace model::queries
