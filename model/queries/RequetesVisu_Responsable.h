#pragma once
// Guardians as pages, letters and messages name them.
#include "model/queries/RequetesVisu_Individu.h"
#include "model/shared/TableQdr_Responsable.h"

namespace model::queries {

class TRequetesVisuResponsable
    : public TRequetesVisuIndividu<model::shared::TXiResponsable, &model::shared::TypeResponsable::Prenoms> {
 public:
  using TRequetesVisuIndividu::TRequetesVisuIndividu;

  // Appends every guardian, in the order of the index over name, first
  // names, civility and contact, as "civility name first names".
  void ListeStrResponsables(TListeTextesEtNumeros& AListe) const;
};

}  // namespace model::queries
