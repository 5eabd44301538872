#pragma once
// The queries of the model over the current base's tables, made for the
// length of one call: they hold table pointers only, so building them costs
// nothing and always follows the base installed.
#include "business/assessment/BaseVlqCourante.h"
#include "model/queries/Requetes_Cours.h"
#include "model/queries/Requetes_Eleve.h"
#include "model/queries/Requetes_Groupe.h"

namespace business::assessment::detail {

struct TRequetesCourantes {
  explicit TRequetesCourantes(const TBaseVlq& B)
      : Eleves(Annee(B), B.Eleves, B.Classes, B.Groupes, B.RelationsClasseEleve, B.RelationsGroupeEleve),
        Groupes(Annee(B), B.Classes, B.Groupes, B.RelationsClasseEleve, B.RelationsGroupeEleve, B.Services, nullptr,
                B.Cours, B.RelationsCoursProfesseur),
        Cours(Annee(B), B.Classes, B.Cours, B.RelationsCoursProfesseur, B.AnnulationsCours, B.RelationsCoursSubstitut) {}

  // The queries take the year to read it only.
  static model::params::TParametresAnnee* Annee(const TBaseVlq& B) {
    return const_cast<model::params::TParametresAnnee*>(B.Annee);
  }

  model::queries::TRequetesEleve Eleves;
  model::queries::TRequetesGroupe Groupes;
  model::queries::TRequetesCours Cours;
};

// The school year's dates; both 0 without a year.
inline TDateTime PremiereDateAnnee(const TBaseVlq& B) { return B.Annee ? B.Annee->PremiereDate() : 0; }
inline TDateTime DerniereDateAnnee(const TBaseVlq& B) { return B.Annee ? B.Annee->DerniereDate() : 0; }

}  // namespace business::assessment::detail
