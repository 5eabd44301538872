#pragma once
// Homework-book entries whose lesson is cancelled in some weeks. Holds the
// tables and query objects it reads, owns none.
#include "core/Domaine.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

class TRequetesCahierDeTexte : public objectdb::TRequetesXi {
 public:
  TRequetesCahierDeTexte(model::schoollife::TXiCahierDeTexte* AXiCahierDeTexte, model::assessment::TXiCours* AXiCours,
                         TRequetesCours* ARequetesCours, TRequetesPlaces* ARequetesPlaces)
      : FXiCahierDeTexte(AXiCahierDeTexte),
        FXiCours(AXiCours),
        FRequetesCours(ARequetesCours),
        FRequetesPlaces(ARequetesPlaces) {}

  // The entries, in creation order, sharing a week of 1 to 52 with
  // ADomaineRecherche and whose lesson is cancelled over the entry's own
  // weeks.
  objectdb::TCardinalDynArray NumerosCahiersDeTextesSurCoursAnnules(const core::TypeDomaine& ADomaineRecherche) const;

 private:
  model::schoollife::TXiCahierDeTexte* FXiCahierDeTexte;  // not owned
  [[maybe_unused]] model::assessment::TXiCours* FXiCours;  // not owned
  TRequetesCours* FRequetesCours;                         // not owned
  [[maybe_unused]] TRequetesPlaces* FRequetesPlaces;      // not owned
};

}  // namespace model::queries
