#pragma once
// Homework-book entries as pages show them: the date of their lesson and
// who put the visa on them. Holds the tables and queries it reads, owns none.
#include "model/assessment/TableVlq_Cours.h"
#include "model/queries/RequetesVisu_Personnel.h"
#include "model/queries/Requetes_Places.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_CategorieCahierDeTexte.h"

namespace model::queries {

class TRequetesVisuCahierDeTexte : public objectdb::TRequetesXi {
 public:
  TRequetesVisuCahierDeTexte(model::schoollife::TXiCahierDeTexte* ATableCahierDeTexte,
                             model::schoollife::TXiCategorieCahierDeTexte* ATableCategorieCahierDeTexte,
                             model::assessment::TXiCours* ATableCours, model::shared::TXiPersonnel* ATablePersonnel,
                             TRequetesPlaces* ARequetesPlaces, TRequetesVisuPersonnel* ARequeteVisuPersonnel)
      : FTableCahierDeTexte(ATableCahierDeTexte),
        FTableCategorieCahierDeTexte(ATableCategorieCahierDeTexte),
        FTableCours(ATableCours),
        FTablePersonnel(ATablePersonnel),
        FRequetesPlaces(ARequetesPlaces),
        FRequeteVisuPersonnel(ARequeteVisuPersonnel) {}

  // The day of the entry's lesson in the entry's first week; 0 when the
  // entry or its lesson is missing, or when the entry holds no week (there
  // is no week 0 to place the lesson in).
  core::TDateTime DateCours(Cardinal ANumeroCDT) const;
  // "civility name" of the staff member of the visa; empty for a missing entry.
  String StrVisaNomPersonnel(Cardinal ANumeroCDT) const;

 private:
  model::schoollife::TXiCahierDeTexte* FTableCahierDeTexte;                    // not owned
  model::schoollife::TXiCategorieCahierDeTexte* FTableCategorieCahierDeTexte;  // not owned
  model::assessment::TXiCours* FTableCours;                                    // not owned
  model::shared::TXiPersonnel* FTablePersonnel;                                // not owned
  TRequetesPlaces* FRequetesPlaces;                                            // not owned
  TRequetesVisuPersonnel* FRequeteVisuPersonnel;                               // not owned
};

}  // namespace model::queries
