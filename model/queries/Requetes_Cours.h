#pragma once
// A lesson's class and group, and whether it is cancelled in some weeks.
// Holds the tables it reads, owns none; main thread only.
#include "core/Domaine.h"
#include "model/assessment/TableVlq_AnnulationCours.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationCoursSubstitut.h"
#include "model/params/ParametresQdr_Annee.h"
#include "objectdb/BaseXi.h"

namespace model::queries {

using core::Cardinal;
using core::Integer;

class TRequetesCours : public objectdb::TRequetesXi {
 public:
  TRequetesCours(model::params::TParametresAnnee* AParametresAnnee, model::assessment::TXiClasse* ATableClasse,
                 model::assessment::TXiCours* ATableCours,
                 model::assessment::TXiRelationCoursRessource* ATableRelationCoursRessource,
                 model::assessment::TXiAnnulationCours* ATableAnnulationCours,
                 model::assessment::TXiRelationCoursSubstitut* ATableRelationCoursSubstitut)
      : FParametresAnnee(AParametresAnnee),
        FTableClasse(ATableClasse),
        FTableCours(ATableCours),
        FTableRelationCoursRessource(ATableRelationCoursRessource),
        FTableAnnulationCours(ATableAnnulationCours),
        FTableRelationCoursSubstitut(ATableRelationCoursSubstitut) {}

  // 0 for a missing lesson.
  Cardinal NumeroClasseDeCours(Cardinal ANumeroCours) const;
  Cardinal NumeroGroupeDeCours(Cardinal ANumeroCours) const;
  // Only a normal lesson is ever reported cancelled: by a substitute lesson
  // or by a cancellation over one of the weeks.
  bool CoursEstAnnuleSurDomaine(Cardinal ANumeroCours, const core::TypeDomaine& ADomaine);
  bool CoursEstAnnuleSurSemaine(Cardinal ANumeroCours, Integer ASemaine);

 private:
  model::params::TParametresAnnee* FParametresAnnee;                           // not owned
  model::assessment::TXiClasse* FTableClasse;                                  // not owned
  model::assessment::TXiCours* FTableCours;                                    // not owned
  model::assessment::TXiRelationCoursRessource* FTableRelationCoursRessource;  // not owned
  model::assessment::TXiAnnulationCours* FTableAnnulationCours;                // not owned
  model::assessment::TXiRelationCoursSubstitut* FTableRelationCoursSubstitut;  // not owned
};

}  // namespace model::queries
